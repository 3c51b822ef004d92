// The sample's payroll rows, each month in the table where it belongs.
#pragma once

#include "platform/server/sample/staff.h"

namespace zolmar::sample {

void WritePayRuns(Database& database, const Company& company, const std::vector<Contract>& contracts);

}  // namespace zolmar::sample
