// What one contract earns and owes in one fortnight. The rates are Colombia's, much simplified.
#pragma once

#include "platform/server/sample/staff.h"

namespace zolmar::sample {

// Amounts are in the company's money.
struct PayLine {
    ConceptCode code;
    double amount = 0;
    double quantity = 0;
    // What a contribution is a share of, what is owed of a loan before this instalment, or the amount.
    double total = 0;
    int thirdParty = 0;
    int instalment = 0;
    QString remark;
};

std::vector<PayLine> PayLines(const Company& company, const Contract& contract, Fortnight period);

}  // namespace zolmar::sample
