// Finds the first position whose key equals a given one without reading every row.
#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/variant.h"

namespace zolmar {

class RowIndex {
public:
    using KeyAt = std::function<VariantArray(int position)>;

    RowIndex(int count, KeyAt keyAt);

    // -1 when there is none. The values must be of the key fields' types.
    int Find(const VariantArray& key) const;

private:
    // The slot that holds the key, or the free one where it belongs.
    std::size_t SlotFor(const VariantArray& key) const;

    KeyAt keyAt_;
    std::vector<int> slots_;  // positions; -1 is free
};

}  // namespace zolmar
