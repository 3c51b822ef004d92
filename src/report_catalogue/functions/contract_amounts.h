// The script functions that find the salary and the balances of the row's contract.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

class ContractAmounts : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // These two return gDoSueBasi: the salary at the end of the range, with the fixed concepts when
    // the user asked for them. Under flag Z0000191 the first leaves those in gDoConFij1 to 3 instead.
    double CalSueBasi();
    double CalSueBpre();
    // Whether the concept last named has a balance, which goes to gDoSalNove.
    bool SaldoNovedad();

private:
    double PlainSalary();
    double SalaryWithFixedConcepts();
    double FixedConceptsToAdd(const SClientDataSet& source);
    double FixedConceptsOfPrototype(int prototype);
};

}  // namespace zolmar::vexora
