// A client dataset's filter expression, compiled against its fields.
#pragma once

#include <functional>
#include <optional>

#include "platform/data/field.h"

namespace zolmar {

class RowFilter {
public:
    // Gives a field's value in the row being tested.
    using Row = std::function<Variant(const Field&)>;
    // As in SQL, a comparison with a null is neither true nor false.
    using Test = std::function<std::optional<bool>(const Row&)>;

    // An expression that can't be read, or names a field that the dataset lacks, is an Error.
    RowFilter(const QString& expression, const SClientDataSet& dataSet);

    bool Accepts(const Row& row) const { return test_(row).value_or(false); }

private:
    Test test_;
};

}  // namespace zolmar
