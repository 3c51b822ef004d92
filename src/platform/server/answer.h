// The answer to a query, read by row and column name.
#pragma once

#include <memory>

#include "platform/data/row_set.h"

namespace zolmar {

class Answer {
public:
    explicit Answer(std::shared_ptr<const RowSet> rows) : rows_(std::move(rows)) {}

    int Count() const { return rows_->rowCount; }
    // Null for a row or a column that it lacks.
    Variant Value(QStringView column, int row = 0) const {
        const int index = rows_->IndexOf(column);
        return index < 0 ? Variant::Null() : rows_->columns[index].Value(row);
    }
    // Without its padding.
    QString Text(QStringView column, int row = 0) const { return Value(column, row).AsString().trimmed(); }

private:
    std::shared_ptr<const RowSet> rows_;
};

}  // namespace zolmar
