// Everything that a run of reports reads, writes or shows.
#pragma once

#include "report_dispatch/dispatch_screen.h"

namespace zolmar::vexora {

class MailingRun;
class TDtmNmPreno;
class TDtmRfpre;
class TFrmCheques;
class TFrmNmMsjInst;
class TFrmProgress;
class TFrmRep;

struct DispatchParts {
    TDtmNmPreno& data;
    TDtmRfpre& catalogue;
    DispatchScreen& screen;
    TFrmRep& form;
    TFrmNmMsjInst& slipMessage;
    TFrmCheques& cheques;
    TFrmProgress& sheetProgress;
    MailingRun& mailing;
};

}  // namespace zolmar::vexora
