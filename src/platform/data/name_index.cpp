/*
 * Finds names through a hash table: entries_ holds them in the order added, and slots_ holds
 * indices into entries_. Find probes the same way as Place, so names that SameName calls equal
 * must hash alike; that is why both fold letters through Folded.
 */
#include "platform/data/name_index.h"

#include <bit>

namespace zolmar {
namespace {

constexpr std::size_t kFewestSlots = 16;

char16_t Code(QChar c) {
    return c.unicode();
}

char16_t Code(char c) {
    // Without the unsigned step, a byte such as 0xE9 would turn negative where char is signed and
    // become 0xFFE9.
    return static_cast<unsigned char>(c);
}

template <typename Char>
char16_t Folded(Char c) {
    const char16_t code = Code(c);
    return code >= u'a' && code <= u'z' ? code - 32 : code;
}

std::size_t Hash(QAnyStringView name) {
    const std::size_t hash = name.visit([](auto view) {
        std::size_t sum = 0;
        for (const auto c : view) sum = sum * 131 + Folded(c);
        return sum;
    });
    // Spreads the last letters, which differ most among a table's columns, over the slots' bits.
    return (hash ^ (hash >> 29)) * 0x9E3779B97F4A7C15ULL >> 7;
}

}  // namespace

void NameIndex::Add(const QString& name, int position) {
    if (Find(name) >= 0) return;
    entries_.push_back({Hash(name), name, position});
    if (2 * entries_.size() <= slots_.size()) return Place(static_cast<int>(entries_.size()) - 1);
    // The first name makes 16 slots; the ninth would fill more than half, so the table grows to
    // 64, and all entries are placed anew because the mask has changed.
    slots_.assign(std::bit_ceil(std::max(kFewestSlots, 4 * entries_.size())), -1);
    for (int entry = 0; entry < std::ssize(entries_); ++entry) Place(entry);
}

void NameIndex::Place(int entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = entries_[entry].hash & mask;
    while (slots_[slot] >= 0) slot = (slot + 1) & mask;
    slots_[slot] = entry;
}

int NameIndex::Find(QAnyStringView name) const {
    // With no slots the mask would wrap round and the probe would read outside the vector.
    if (entries_.empty()) return -1;
    const std::size_t hash = Hash(name);
    const std::size_t mask = slots_.size() - 1;
    // Ends because at least half the slots are empty.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int entry = slots_[slot];
        if (entry < 0) return -1;
        if (entries_[entry].hash == hash && SameName(entries_[entry].name, name))
            return entries_[entry].position;
    }
}

void NameIndex::Clear() {
    entries_.clear();
    slots_.clear();
}

bool SameName(const QString& name, QAnyStringView other) {
    if (name.size() != other.size()) return false;
    return other.visit([&](auto view) {
        return std::equal(name.begin(), name.end(), view.begin(), view.end(),
                          [](QChar left, auto right) { return Folded(left) == Folded(right); });
    });
}

}  // namespace zolmar
