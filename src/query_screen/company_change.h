// What is read anew whenever the current company changes.
#pragma once

#include "report_catalogue/report_catalogue.h"

namespace zolmar::vexora {

// The configuration flags that the main form keeps.
struct ScreenFlags {
    QString gStDigifQVT;  // "S": the company has summaries of its own
    QString gStZ0000305;  // "S": employees are shown by their stored code
};

// The company's row, its periods, concept parameters and trees.
void OpenCompanyLists(TDtmNmPreno& data);
// Its flags, currency and tax number. Needs the lists; a failure leaves in force what came before it.
void ReadCompanySettings(TDtmNmPreno& data, TDtmRfpre& catalogue, ScreenFlags& flags);

}  // namespace zolmar::vexora
