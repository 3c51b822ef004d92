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

    // Whether a cheque of `net` can go to the row's employee: one on file, for more than nothing.
    // When not, the employee is noted in the catalogue's leftOut.
    bool VerificarPago(double net);

    // These two serve the bank listing, whose rows are those of QryNmAux01, one for each account.
    // Whether the account row is paid: its contract has payroll rows, whose sums go to gDbTotIngr and
    // gDbTotEgre, it is the account that the contract's pay slip names, and the net is more than
    // nothing. A contract left off for its net, or with more than one account, is noted in leftOut.
    bool CalIngreyEgres();
    // The bank's name; the employee's goes to gStNomEmpl.
    QString CalNomEntidad();

private:
    QStringList ChosenPaymentForms() const;
};

}  // namespace zolmar::vexora
