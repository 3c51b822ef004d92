// A believable Colombian payroll for trying the program out; the same for the same size.
//
// Pay is fortnightly, accumulated on the 15th and on the month's last day: some 20 rows an employee
// a month. NM_PRENO holds March 2026, not yet approved; NM_ACUMU the approved months before it; and
// NM_HACUM the oldest of them when there are at least three months in all. Only that month's periods
// are closed to changes. With the default 8 months those are September 2025 to February 2026, and
// August 2025. Salaries rose on 1 January 2026.
#pragma once

#include "platform/server/database.h"

namespace zolmar {

// Of company 1. Each of the others has the twelve employees named below and at most three months.
struct SampleSize {
    int employees = 200;
    int months = 8;
};
inline constexpr SampleSize kLargestSample{.employees = 1'000'000, .months = 120};

// Makes the schema and fills it. Every user gets the password of that hash.
void CreateSamplePayroll(Database& database, SampleSize size, const QString& passwordHash);

namespace sample {

// ADMIN works in every company and may approve. The clerk works in company 1 only, may not approve
// or delete a selection, and may not touch the rows of kClerk, who is herself.
inline const QString kAdministratorUser = "ADMIN", kClerkUser = "AUXILIAR";

// A company's flags are those of the flag group with its own number.
enum CompanyCode {
    // Country 1, whole pesos, no flags, no approval rule, only earnings and deductions.
    kMainCompany = 1,
    // Countries 4, 5 and 18. Their amounts have cents.
    kChileanCompany,
    kMexicanCompany,
    kHonduranCompany,
    // Z0000008, Z0000017, Z0000191, Z0000224, Z0000241 and Z0000305 "S", Z0000238 "5". It mails only
    // approved rows, and has provisions, which are in the prototype that its reports exclude.
    kFlaggedCompany,
    // Z0000143 "S" and Z0000191 "N"; its slips are filed in a folder.
    kPensionCompany,
    // Z0000070 "S", with the union's own codes; its slips group concepts by a prototype.
    kUnionCompany,
};

// The first employees of every company, though each company knows them by other names. They have
// one contract, number "1", and are paid by deposit into a bank, except as said.
enum EmployeeCode {
    kManager = 19'456'789,            // integral salary, fixed concepts, withholding tax
    kClerk = 41'987'654,              // a loan, a bank's payroll loan, a corrections-log row
    kTwoContracts = 32'654'321,       // "1" and "2", in two cost centres; an apostrophe in the name
    kWithoutAccount = 17'222'333,     // paid by cheque
    kPaidInCash = 24'555'111,         // has an account all the same
    kPaidBySlip = 28'777'444,         // a savings corporation for a bank; no mail address
    kWithoutPayroll = 16'888'222,     // active, but without rows in any table
    kUnknownThirdParty = 39'111'999,  // pays kMissingThirdParty
    kApprentice = 1'001'234'567,      // one row a fortnight; no pension, severance or family fund
    kForeigner = 900'123,             // document "V"; moves to another pension fund in May 2026
    kRetired = 14'333'666,            // left on 31 January 2026
    kUnionDelegate = 43'210'987,      // the longest name; new position on 1 January 2026
};

// Earnings come before deductions, and those before provisions.
enum ConceptCode {
    kSalary = 1,
    kIntegralSalary,
    kBenefitsFactor,
    kApprenticeSupport,
    kTransport = 10,
    kMeals,
    kPhone,
    kTravel,
    kOvertime = 20,
    kNightWork,
    kHolidayWork,
    kBonus = 30,
    kLeaveTaken = 40,
    kLeavePaid,
    kSeverance,
    kSeveranceInterest,
    kIndemnity,
    kHealth = 100,
    kPension,
    kSolidarity,
    kVoluntaryPension,
    kWithholding = 110,
    kLoan = 120,
    kBankLoan,
    kSavings = 130,
    kFuneralPlan,
    kUnionDues,
    kGarnishment = 140,
    kSeveranceProvision = 200,
};

// Not in GN_TERCE.
inline constexpr int kMissingThirdParty = 999'888'777;

}  // namespace sample
}  // namespace zolmar
