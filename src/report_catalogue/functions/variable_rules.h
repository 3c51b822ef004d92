// The report variables that are worked out when they are asked for.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

class VariableRules : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // The identification to print; it follows the employee last named.
    QString EmployeeCode();
    // Of the row's contract, as texts.
    QString HiringDate() { return ContractDate("FEC_INGR"); }
    QString SeniorityDate() { return ContractDate("FEC_ANTI"); }
    // With the health provider, among the accounts that the pay slip has opened.
    QString AffiliationNumber();
    // The company's or, under flag Z0000008, that of the slip's cost centre.
    QString TaxNumber();

    // These follow QryNmContr. The first two have no value for an unknown type of salary.
    Variant SalaryColumnCaption();
    Variant SalaryTotalCaption();
    // By the contract's terms at the end of the range.
    QString EtiquetaSueldo();

    // The screen's filter in words.
    QString FilterDescription();

private:
    QString ContractDate(const char* column);
};

}  // namespace zolmar::vexora
