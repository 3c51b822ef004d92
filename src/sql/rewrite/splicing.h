// Puts the tables and conditions of a join list into the text of a SELECT.
#pragma once

#include "sql/rewrite/join_list.h"

namespace zolmar::vexora {

// With `commaStyle` they go into FROM and WHERE; otherwise they become JOIN clauses.
QString Splice(const QString& select, const TZSQLParserJoinList& joins, bool commaStyle);

}  // namespace zolmar::vexora
