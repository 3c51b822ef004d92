// The main form's one door to the reports: it owns the options form and the dispatcher, and
// connects them to each other and to the two data modules.
#pragma once

#include <memory>

#include "report_dispatch/dispatch_screen.h"

namespace zolmar::vexora {

class Dispatcher;
class TDtmNmPreno;
class TDtmRfpre;
class TFrmCheques;
class TFrmComFlex;
class TFrmNmMsjInst;
class TFrmProgress;
class TFrmRep;

class ReportDesk {
public:
    enum class Output { Preview, Print };

    ReportDesk(TDtmNmPreno& data, TDtmRfpre& catalogue, DispatchScreen& screen);
    ReportDesk(const ReportDesk&) = delete;
    ReportDesk& operator=(const ReportDesk&) = delete;
    ~ReportDesk();

    // The dialogs are made after the main form; no report can be asked for until they are here.
    void Connect(TFrmNmMsjInst& message, TFrmComFlex& fixedConcepts, TFrmCheques& cheques,
                 TFrmProgress& sheetProgress);

    // Shows the options form until the user closes it, and leaves the screen on its first row.
    void ManejoReporte(Output output);
    // Runs the ticked reports.
    void GenerarReporte();

    TFrmRep& FrmRep() { return *form_; }

private:
    TDtmNmPreno& data_;
    TDtmRfpre& catalogue_;
    DispatchScreen& screen_;
    std::unique_ptr<TFrmRep> form_;
    std::unique_ptr<Dispatcher> dispatcher_;
};

}  // namespace zolmar::vexora
