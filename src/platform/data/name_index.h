// Finds the position of a name in constant time, ignoring case and without allocating.
#pragma once

#include <QAnyStringView>
#include <QString>
#include <unordered_map>

namespace zolmar {

class NameIndex {
public:
    // The first position given for a name stays.
    void Add(const QString& name, int position);
    // -1 when absent.
    int Find(QAnyStringView name) const;
    void Clear() { entries_.clear(); }

private:
    std::unordered_multimap<std::size_t, std::pair<QString, int>> entries_;
};

// Equal but for the case of the letters A to Z.
bool SameName(const QString& name, QAnyStringView other);

}  // namespace zolmar
