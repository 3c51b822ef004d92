#include "platform/data/name_index.h"

namespace zolmar {
namespace {

char16_t Code(QChar c) {
    return c.unicode();
}

char16_t Code(char c) {
    return static_cast<unsigned char>(c);
}

template <typename Char>
char16_t Folded(Char c) {
    const char16_t code = Code(c);
    return code >= u'a' && code <= u'z' ? code - 32 : code;
}

std::size_t Hash(QAnyStringView name) {
    return name.visit([](auto view) {
        std::size_t hash = 0;
        for (const auto c : view) hash = hash * 131 + Folded(c);
        return hash;
    });
}

}  // namespace

void NameIndex::Add(const QString& name, int position) {
    if (Find(name) < 0) entries_.emplace(Hash(name), std::pair(name, position));
}

int NameIndex::Find(QAnyStringView name) const {
    for (auto [at, end] = entries_.equal_range(Hash(name)); at != end; ++at)
        if (SameName(at->second.first, name)) return at->second.second;
    return -1;
}

bool SameName(const QString& name, QAnyStringView other) {
    return other.visit([&](auto view) {
        return std::equal(name.begin(), name.end(), view.begin(), view.end(),
                          [](QChar left, auto right) { return Folded(left) == Folded(right); });
    });
}

}  // namespace zolmar
