// Applies a posted or deleted row to its table.
#pragma once

#include "platform/data/app_server.h"
#include "platform/server/database.h"

namespace zolmar {

inline const QString kChangedByAnotherUser =
    "Otro usuario cambió este registro después de que usted lo leyó: su cambio no se guardó y sigue en "
    "pantalla. Cancele la edición y pulse Actualizar (F5) para ver lo que quedó guardado.";

// It hits exactly one row, or changes nothing and fails. Gives the values that it assigned itself.
std::vector<ColumnValue> ApplyRowChange(Database& database, const RowChange& change);

// The name as it is, when it can stand in a statement as a table's or a column's; otherwise an Error.
const QString& CheckedName(const QString& name);

}  // namespace zolmar
