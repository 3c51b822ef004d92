// The suite's tables, as far as payroll uses them.
#pragma once

#include "platform/server/database.h"

namespace zolmar {

// Makes the tables and has `fill` put in their rows, all or nothing. A database that has any table
// already is refused and left as it is.
void CreateSchema(Database& database, const std::function<void()>& fill = {});

// Adds to a database made by an earlier version the tables and, on PostgreSQL, the collation that it
// lacks.
void AddWhatIsMissing(Database& database);

}  // namespace zolmar
