/*
 * An open-addressing hash table holds positions, not keys: SlotFor asks keyAt_ for a key whenever
 * it compares, so keyAt_ must stay valid, and its answers unchanged, while the index is in use.
 */
#include "platform/data/row_index.h"

#include <QHashFunctions>
#include <algorithm>
#include <bit>

#include "platform/runtime/text.h"

namespace zolmar {
namespace {

// Keys that SameKey finds equal must hash alike, or Find would miss them.
std::size_t Hash(const VariantArray& key) {
    std::size_t hash = 0;
    for (const Variant& value : key)
        hash = value.IsText() ? qHash(TrimRight(value.AsString()), hash) : qHash(value.AsFloat(), hash + 1);
    return hash;
}

bool SameKey(const VariantArray& left, const VariantArray& right) {
    return std::ranges::equal(left, right,
                              [](const Variant& a, const Variant& b) { return Compare(a, b) == 0; });
}

}  // namespace

// Over twice as many slots as rows, in a power of two for the mask: 3 rows get 8, none get 1. So a
// free slot remains to end the probing.
RowIndex::RowIndex(int count, KeyAt keyAt)
    : keyAt_(std::move(keyAt)), slots_(std::bit_ceil(static_cast<std::size_t>(count) * 2 + 1), -1) {
    for (int position = 0; position < count; ++position) {
        int& slot = slots_[SlotFor(keyAt_(position))];
        // Later duplicates are skipped, which leaves the first position.
        if (slot < 0) slot = position;
    }
}

int RowIndex::Find(const VariantArray& key) const {
    return slots_[SlotFor(key)];
}

std::size_t RowIndex::SlotFor(const VariantArray& key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Hash(key) & mask;
    while (slots_[at] >= 0 && !SameKey(keyAt_(slots_[at]), key)) at = (at + 1) & mask;
    return at;
}

}  // namespace zolmar
