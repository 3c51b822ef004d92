// One office whose payroll holds every awkward case at once, so that every report can be printed on it
// and its totals compared with the tables. A new report, or a new join in one, is tried on it too.
#pragma once

#include "platform/server/sample/sample_payroll.h"
#include "support/test_database.h"

namespace zolmar::awkward {

// The union company's pre-run of March 2026, which homologates, with:
inline constexpr int kCompany = sample::kUnionCompany;
inline constexpr sample::EmployeeCode
    // not in BI_EMPLE;
    kNotOnFile = sample::kForeigner,
    // a contract not in NM_CONTR, paid by cheque;
    kContractNotOnFile = sample::kWithoutAccount,
    // a position that is not in BI_CARGO, and two loans of one concept under sequences 1 and 2;
    kTwoLoans = sample::kClerk,
    // a position whose level is not in AC_NIVEL; a concept that is not in NM_CONCE, a provision and a
    // negative earning;
    kOddConcepts = sample::kManager,
    // rows of a cost centre that is not in GN_CCOST;
    kCentreNotOnFile = sample::kPaidInCash,
    // rows of no cost centre;
    kNoCentre = sample::kPaidBySlip,
    // rows of no first level, and a contract of no payment form;
    kNoLevel = sample::kApprentice,
    // a payment form that the suite doesn't know;
    kUnknownForm = sample::kUnknownThirdParty,
    // a salary homologated to the union's code, transport to a code that is no concept, overtime to a
    // deduction and health to an earning.
    kDelegate = sample::kUnionDelegate;
// kNotOnFile and kTwoLoans have a second contract, kUnpaidContract, without payroll rows.
// kTwoContracts's second contract has a blank payment form. The same employees have rows in every
// other company.

inline constexpr int kMissingConcept = 777, kMissingUnionCode = 888, kMissingCentre = 9999;
inline constexpr double kMissingConceptAmount = 12'345.67;
inline const QString kUnpaidContract = "2";
inline const QString kMissingPosition = "NINGUN", kMissingLevel = "99";

// Turns company kCompany of a sample database into the office.
void Make(TestDatabase& database);

}  // namespace zolmar::awkward
