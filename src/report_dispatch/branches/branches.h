// The branches, by family. Each reads the options and says what is to be done; it may already
// set the catalogue's fields or ask its own question.
#pragma once

#include "report_dispatch/branches/branch.h"

namespace zolmar::vexora::branches {

// payments.cpp
// Decides, for the contracts of the run's selection, who is paid what, how and where: the catalogue's
// payments, which every report that pays or shows an account reads.
void ReckonPayments(const ReportRun& run);
Branch BankListing(const ReportRun& run);
Branch ChequesB(const ReportRun& run);
Branch ChequesA(const ReportRun& run);
Branch PaymentForms(const ReportRun& run);
Branch PaymentFormsByCostCentre(const ReportRun& run);
Branch WithoutAccount(const ReportRun& run);
Branch HighestAndLowest(const ReportRun& run);
Branch NetByBank(const ReportRun& run);

// summaries.cpp
Branch SummaryByCostCentre(const ReportRun& run);
Branch SummaryByConcept(const ReportRun& run);
Branch GeneralSummary(const ReportRun& run);
Branch SummaryByPayrollClass(const ReportRun& run);
Branch SummaryByPosition(const ReportRun& run);
Branch SummaryByEmployee(const ReportRun& run);
Branch SummaryByPositionLevel(const ReportRun& run);

// columnar.cpp
Branch CostCentreAndEmployee(const ReportRun& run);
Branch EarningsByEmployee(const ReportRun& run);
Branch SixMonths(const ReportRun& run);

// controls.cpp
Branch Unsettled(const ReportRun& run);
Branch UnsettledByCostCentre(const ReportRun& run);
Branch SeveralContracts(const ReportRun& run);
Branch UnknownThirdParties(const ReportRun& run);

// employee_listings.cpp
Branch Alphabetical(const ReportRun& run);
Branch ByIdentification(const ReportRun& run);
Branch Hierarchical(const ReportRun& run);
Branch ByLevels(const ReportRun& run);
Branch ByLevelsGrouped(const ReportRun& run);
Branch ByCostCentre(const ReportRun& run);

// sheets.cpp
Branch PlainTextSheet(const ReportRun& run);
Branch TwoColumnSheet(const ReportRun& run);
Branch ByConcept(const ReportRun& run);
Branch ByPeriods(const ReportRun& run);

// slips.cpp
Branch StandardSlip(const ReportRun& run);
Branch SlipWithRemarks(const ReportRun& run);
Branch FullPageSlip(const ReportRun& run);
Branch AffiliationSlip(const ReportRun& run);
// Printed or mailed, that slip has the same rows.
ReportQuery AffiliationSlipQuery();

// server_jobs.cpp
Branch MailedSlips(const ReportRun& run);
Branch SocialSecurityFile(const ReportRun& run);

}  // namespace zolmar::vexora::branches
