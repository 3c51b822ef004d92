// Has the server make the social-security report of the screen's current contract, and fetches it.
#pragma once

#include "payroll_data/payroll_data_module.h"

namespace zolmar::vexora {

// Asks where to put the file and tells the outcome in a box with that caption. An existing file is
// replaced only by a complete download.
void ReporteWeb(TDtmNmPreno& data, const QString& caption);

}  // namespace zolmar::vexora
