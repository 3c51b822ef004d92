// The four pay slips.
#pragma once

#include "platform/report/report.h"

namespace zolmar::vexora::definitions {

// Two to a page, continued on further slips, or one to a page.
ReportDefinition StandardSlip();
// A page for each employee, with each row's remark or with each concept's balance.
ReportDefinition SlipWithRemarks();
ReportDefinition SlipWithBalances();
ReportDefinition LempiraSlip();

}  // namespace zolmar::vexora::definitions
