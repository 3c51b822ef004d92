// The statement from which the screen's export is made: the payroll row with the names of its codes.
#pragma once

#include <QString>

namespace zolmar::vexora {

// Unless `storedEmployeeCode`, a marker stands in the place of the employee column.
QString BaseStatementOver(const QString& table, bool storedEmployeeCode);

// Turns the markers, which are comments, into the employee's document and the signed amount.
QString ExpandExportMarkers(const QString& statement);

}  // namespace zolmar::vexora
