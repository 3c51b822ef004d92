// Approves the payroll rows that the screen selects, or takes that back, in one statement.
#pragma once

#include <QString>

namespace zolmar::vexora {

class TDtmNmPreno;

// Each part begins with its keywords, and is empty when the statement lacks it.
struct StatementTail {
    QString where, groupBy, orderBy;
};
// Quoted values and sub-queries hold no keywords for this purpose.
StatementTail DividirSentenciaSql(const QString& statement);

// Whether the user's row has AUT_PAGO "S".
bool MayApprove(const TDtmNmPreno& data);

// "A" approves, any other action reverses. It asks first, in a box with this caption, unless there is
// nothing to mark: the selection is empty, or the screen withholds that many rows for want of a filter.
void GestionarNomina(TDtmNmPreno& data, const QString& action, const QString& caption, int withheldRows);

// Hands unused memory back to the system and lets the windows repaint.
void LiberarMemoriaProceso();

}  // namespace zolmar::vexora
