// Finds the position of a name in constant time, ignoring case and without allocating.
#pragma once

#include <QAnyStringView>
#include <QString>
#include <vector>

namespace zolmar {

class NameIndex {
public:
    // The first position given for a name stays.
    void Add(const QString& name, int position);
    // -1 when absent.
    int Find(QAnyStringView name) const;
    void Clear();

private:
    struct Entry {
        std::size_t hash;
        QString name;
        int position;
    };

    void Place(int entry);

    std::vector<Entry> entries_;
    // Open addressing: a power of two of slots, at most half of them taken, each -1 or an entry.
    std::vector<int> slots_;
};

// Equal but for the case of the letters A to Z.
bool SameName(const QString& name, QAnyStringView other);

}  // namespace zolmar
