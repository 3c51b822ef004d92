// Writes a SELECT with its table in front of each column.
#pragma once

#include "sql/parser/select_statement.h"
#include "sql/rewrite/table_dictionary.h"

namespace zolmar::vexora {

// A column belongs to the first of the statement's tables that the dictionary knows to have it, and
// a select field that none has belongs to the main table. From the first sub-select or UNION on,
// the text is left as it is.
QString QualifiedText(TqpSelectSQLStatement& select, const TZDiccTables& dictionary);

}  // namespace zolmar::vexora
