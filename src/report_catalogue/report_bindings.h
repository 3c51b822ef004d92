// Gives each report its definition, datasets, handlers and script functions.
#pragma once

namespace zolmar::vexora {

class TDtmRfpre;

void BindReports(TDtmRfpre& catalogue);

}  // namespace zolmar::vexora
