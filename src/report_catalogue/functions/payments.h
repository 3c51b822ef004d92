// The script functions about how and where people are paid.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

class Payments : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // Whether the row's contract has a bank account. Leaves gStCuenta, gStClaCuen and gStForpago.
    bool CalDatoCuenta();
    // Whether anyone in the row's cost centre is paid, in the range, by a form that the user chose.
    bool CalImprCcos();
    // Whether the row's contract has an account with that type of entity.
    bool VerificarEntidad(QString kind);
    // The entity's name for branch 0, else the branch's; empty when there is none.
    QString CalNomEntid(int entity, int branch, QString kind);

    // These two serve the bank listing, whose rows are those of QryNmAux01.
    // Whether the contract has payroll rows; their sums go to gDbTotIngr and gDbTotEgre.
    bool CalIngreyEgres();
    // The bank's name; the employee's goes to gStNomEmpl.
    QString CalNomEntidad();

private:
    QStringList ChosenPaymentForms() const;
};

}  // namespace zolmar::vexora
