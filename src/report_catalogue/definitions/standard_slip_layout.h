// The bands of the standard pay slip, and what its script must know of them.
#pragma once

#include "platform/report/layout.h"

namespace zolmar::vexora::definitions::standard_slip {

inline constexpr double kHeadsHeight = 5;
// The vertical rules Rule1 to Rule6, which hang from the column heads.
inline constexpr int kRules = 6;

ReportLayout Layout();

}  // namespace zolmar::vexora::definitions::standard_slip
