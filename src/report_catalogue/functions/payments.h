// The script functions about how and where people are paid.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

// The letters of the payment forms that the user chose: "G", "C", "E" and "D".
QStringList ChosenPaymentForms(const TDtmNmPreno& data);

class Payments : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // Whether the row's contract has a bank or savings account. Leaves the one that pays it in
    // gStCuenta and gStClaCuen, and the contract's payment form in gStForpago.
    bool CalDatoCuenta();
    // Whether anyone in the row's cost centre is paid, in the range, by a form that the user chose.
    bool CalImprCcos();
    // Whether the row's contract has an account with that type of entity.
    bool VerificarEntidad(QString kind);
    // The entity's name for branch 0, else the branch's; empty when there is none.
    QString CalNomEntid(int entity, int branch, QString kind);

    // What the cheque of the row's employee pays: the nets of his contracts that are paid in a chosen
    // form and can be paid; nothing when there are none.
    double ValorCheque();

    // These two serve the bank listing, whose rows are those of QryNmAux01, one for each account.
    // Whether the account row is paid: its contract is deposited into this very account, with more
    // than nothing. Its earnings and deductions go to gDbTotIngr and gDbTotEgre.
    bool CalIngreyEgres();
    // The bank's name; the employee's goes to gStNomEmpl.
    QString CalNomEntidad();
};

}  // namespace zolmar::vexora
