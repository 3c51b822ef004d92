// Applies a posted or deleted row to its table.
#pragma once

#include "platform/data/app_server.h"
#include "platform/server/database.h"

namespace zolmar {

// It hits exactly one row, or changes nothing and fails. Gives the values that it assigned itself.
std::vector<ColumnValue> ApplyRowChange(Database& database, const RowChange& change);

// The name as it is, when it can stand in a statement as a table's or a column's; otherwise an Error.
const QString& CheckedName(const QString& name);

}  // namespace zolmar
