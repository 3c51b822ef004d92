// Runs the reports that are ticked on the options form, over the rows that the screen selects.
#pragma once

#include "report_dispatch/dispatch_parts.h"

namespace zolmar::vexora {

// In their fixed order; a preview normally ends with the first. A failure ends the whole run.
void DispatchReports(const DispatchParts& parts);

}  // namespace zolmar::vexora
