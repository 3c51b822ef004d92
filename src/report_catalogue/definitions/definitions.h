// The report definitions, family by family, each under the name of its report component.
#pragma once

#include "platform/report/report.h"

namespace zolmar::vexora::definitions {

struct NamedDefinition {
    const char* name;
    ReportDefinition definition;
};

using Family = std::vector<NamedDefinition>;

Family EmployeeListings();
Family PayrollSheets();
Family Summaries();
Family GeneralSummaries();
Family ColumnarReports();
Family PaySlips();
Family ControlListings();
Family BankPayments();

// Those of every family, and the empty template.
Family All();

}  // namespace zolmar::vexora::definitions
