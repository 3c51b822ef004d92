/*
 * Holds the options form, the mailing and the dispatcher's parts together. The constructor wires
 * the form's callbacks, Connect supplies the dialogs and fills parts_, and ManejoReporte runs the
 * form modally; accepting it calls back into GenerarReporte, which hands parts_ to the dispatcher.
 * Abandon can come in while that modal call is still on the stack, and leaves it to ManejoReporte
 * to run whenFree_.
 */
#include "report_dispatch/report_desk.h"

#include "mailing/mailing_run.h"
#include "platform/runtime/scope_exit.h"
#include "report_catalogue/report_catalogue.h"
#include "report_dispatch/approval.h"
#include "report_dispatch/dialogs/slip_message_dialog.h"
#include "report_dispatch/dispatcher.h"
#include "report_dispatch/options/options_form.h"

namespace zolmar::vexora {

ReportDesk::ReportDesk(TDtmNmPreno& data, TDtmRfpre& catalogue, DispatchScreen& screen)
    : data_(data),
      catalogue_(catalogue),
      screen_(screen),
      form_(std::make_unique<TFrmRep>(data, &screen.Window())),
      mailing_(std::make_unique<MailingRun>(data)) {
    form_->OnAccept = [this] { GenerarReporte(); };
    form_->OnThirdPartyAnswer = [this](bool shown) { catalogue_.gBlNomTer = shown; };
    form_->MessageCaption = [this] { return screen_.MessageCaption(); };
    form_->WithheldRows = [this] { return screen_.WithheldRows(); };
    data_.Connect(*form_);
    catalogue_.Connect(*form_);
}

ReportDesk::~ReportDesk() = default;

void ReportDesk::Connect(TFrmNmMsjInst& message, TFrmComFlex& fixedConcepts, TFrmCheques& cheques,
                         TFrmProgress& sheetProgress) {
    form_->Connect(message, fixedConcepts);
    catalogue_.Connect(message);
    parts_.emplace(
        DispatchParts{data_, catalogue_, screen_, *form_, message, cheques, sheetProgress, *mailing_});
}

void ReportDesk::ManejoReporte(Output output) {
    inUse_ = true;
    // Declared first so that it runs last, also when the form throws; inUse_ is already false when
    // whenFree_ is called.
    const ScopeExit release([this] {
        inUse_ = false;
        if (whenFree_) whenFree_();
    });
    form_->GrbNomina->setVisible(MayApprove(data_));
    form_->RdGrpSalida->SetItemIndex(output == Output::Preview ? TFrmRep::kPreviewItem : TFrmRep::kPrintItem);
    form_->ChkComFlex->setChecked(false);
    {
        // The pause ends with this block, before First moves the cursor below.
        const ControlsPause pause(data_.QryNmPreno);
        form_->exec();
    }
    data_.QryNmNoved.Close();
    if (data_.QryNmPreno.Active()) data_.QryNmPreno.First();
}

void ReportDesk::GenerarReporte() {
    if (!parts_) throw Error("Los reportes aún no están disponibles");
    DispatchReports(*parts_);
}

void ReportDesk::Abandon(std::function<void()> whenFree) {
    whenFree_ = std::move(whenFree);
    mailing_->Abandon();
    // Hiding a dialog ends its exec(), so the nested ones go first and the form's own loop in
    // ManejoReporte can then return.
    for (QDialog* dialog : form_->findChildren<QDialog*>()) dialog->hide();
    form_->hide();
}

}  // namespace zolmar::vexora
