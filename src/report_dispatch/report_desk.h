// The main form's one door to the reports: it owns the options form, and connects it to the
// dispatcher and to the two data modules.
#pragma once

#include <memory>
#include <optional>

#include "report_dispatch/dispatch_parts.h"

namespace zolmar::vexora {

class TFrmComFlex;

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
    // Whether a call of ManejoReporte is under way, which the desk must outlive.
    bool InUse() const { return inUse_; }
    // For an unload: closes the form and stops waiting for a mailing. `whenFree` runs as that call ends.
    void Abandon(std::function<void()> whenFree);

    TFrmRep& FrmRep() { return *form_; }

private:
    TDtmNmPreno& data_;
    TDtmRfpre& catalogue_;
    DispatchScreen& screen_;
    std::unique_ptr<TFrmRep> form_;
    std::unique_ptr<MailingRun> mailing_;
    std::optional<DispatchParts> parts_;
    bool inUse_ = false;
    std::function<void()> whenFree_;
};

}  // namespace zolmar::vexora
