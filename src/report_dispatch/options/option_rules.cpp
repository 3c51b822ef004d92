#include "report_dispatch/options/option_rules.h"

#include <algorithm>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/text.h"
#include "report_dispatch/dialogs/fixed_concepts_dialog.h"
#include "report_dispatch/dialogs/slip_message_dialog.h"
#include "report_dispatch/options/auxiliary_queries.h"
#include "report_dispatch/options/options_form.h"

namespace zolmar::vexora {
namespace {

using Boxes = std::initializer_list<QCheckBox*>;

bool AnyTicked(Boxes boxes) {
    return std::ranges::any_of(boxes, &QCheckBox::isChecked);
}

void Untick(Boxes boxes) {
    for (QCheckBox* box : boxes) box->setChecked(false);
}

void Enable(bool on, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->setEnabled(on);
}

}  // namespace

OptionRules::OptionRules(TFrmRep& form, AuxiliaryQueries& queries, TDtmNmPreno& data)
    : form_(form), queries_(queries), data_(data) {
    BindReportBoxes();
    BindOptionBoxes();
    form.ZSDBQbe1->OnClick = [this] { AskAboutFixedConcepts(); };
}

void OptionRules::Connect(TFrmNmMsjInst& message, TFrmComFlex& fixedConcepts) {
    message_ = &message;
    fixedConcepts_ = &fixedConcepts;
    message.RequiresMessage = [mailing = QPointer(form_.ChckBxListados9)] {
        return mailing && mailing->isChecked();
    };
}

void OptionRules::BindReportBoxes() {
    QHash<QCheckBox*, Handler> handlers;
    const auto bind = [&](Handler handler, Boxes boxes) {
        for (QCheckBox* box : boxes) handlers[box] = handler;
    };
    bind(&OptionRules::ChckBxListados1Click, {form_.ChckBxListados1});
    bind(&OptionRules::ChckBxListados2Click,
         {form_.ChckBxListados2, form_.ChckBxListados8, form_.ChckBxListados4, form_.ChckBxListados5,
          form_.ChckBxListados6, form_.ChckBxListados7, form_.ChckBxListados9});
    bind(&OptionRules::ChckBxListados3Click, {form_.ChckBxListados3});
    bind(&OptionRules::ChckBxListados10Click, {form_.ChckBxListados10});
    bind(&OptionRules::ChckBxAlfabeticoClick, {form_.ChckBxAlfabetico});
    bind(&OptionRules::ChkJerarquicoClick, {form_.ChkJerarquico});
    bind(&OptionRules::ChbDespHondurasClick, {form_.ChbDespHonduras});
    bind(&OptionRules::ChckBxEmplSinLiquClick, {form_.ChckBxEmplSinLiqu, form_.ChckBxEmplSinLiquCC});
    bind(&OptionRules::ChckBxControl2Click,
         {form_.ChckBxControl2, form_.ChckBxControl3, form_.ChckBxControl6});
    bind(&OptionRules::ChckBxControl4Click, {form_.ChckBxControl4});
    bind(&OptionRules::ChckBxControl5Click, {form_.ChckBxControl5});
    bind(&OptionRules::ChckBxControl9Click, {form_.ChckBxControl9});
    bind(&OptionRules::ChckBxControl10Click, {form_.ChckBxControl10});
    bind(&OptionRules::ChckBxEntidadesClick, {form_.ChckBxEntidades});
    bind(&OptionRules::ChckBxResumen05Click, {form_.ChckBxResumen05, form_.ChckBxResumen07});

    for (QCheckBox* box : form_.gArrCheckBox) {
        const Handler handler = handlers.value(box, &OptionRules::DesActivarChequeo);
        WhenToggled(box, [=, this] { (this->*handler)(*box); });
    }
}

void OptionRules::BindOptionBoxes() {
    const auto excludes = [this](QCheckBox* box, QCheckBox* other) {
        WhenToggled(box, [=] {
            if (box->isChecked()) other->setChecked(false);
        });
    };
    excludes(form_.ChBCuenBan, form_.ChBDcuen);
    excludes(form_.ChBDcuen, form_.ChBCuenBan);
    excludes(form_.ChckBxExporExcelRGN, form_.ChckBxExporExcelRGE);
    excludes(form_.ChckBxExporExcelRGE, form_.ChckBxExporExcelRGN);

    const auto mirrors = [this](QCheckBox* box, bool& flag) {
        flag = box->isChecked();
        WhenToggled(box, [box, &flag] { flag = box->isChecked(); });
    };
    mirrors(form_.ChckBxSalto, data_.gBoIncluyeSalto);
    mirrors(form_.ChckBxFecAnti, data_.gBoFecAnti);
    mirrors(form_.ChckBFirmas, data_.gBoIncluyeFirmas);

    WhenToggled(form_.CBSaldos, [this] { form_.CBSaldosNega->setEnabled(form_.CBSaldos->isChecked()); });
    WhenToggled(form_.ChkComFlex, [this] { ChkComFlexClick(); });
}

void OptionRules::WhenToggled(QCheckBox* box, std::function<void()> work) {
    connect(box, &QCheckBox::toggled, this, Guarded(data_.application.prompts, std::move(work)));
}

void OptionRules::DesActivarChequeo(QCheckBox& sender) {
    if (sender.isChecked() && form_.Previews())
        for (QCheckBox* box : form_.gArrCheckBox)
            if (box != &sender) box->setChecked(false);
    Untick({form_.ChckBxExporExcelRGN, form_.ChckBxExporExcelRGE});
    form_.ChckBxExporExcelRGN->setEnabled(form_.ChckBxResumen03->isChecked());
    form_.ChckBxExporExcelRGE->setEnabled(form_.ChckBxResumen06->isChecked());
}

void OptionRules::ChckBxListados1Click(QCheckBox& sender) {
    Enable(sender.isChecked(), {form_.CBAgruparConceptosIdentificacion, form_.ChkAgrContratos});
    if (sender.isChecked()) {
        AskAboutThirdParty();
        Untick({form_.CBAgruparConceptosIdentificacion, form_.ChkAgrContratos});
        AskAboutFixedConcepts();
    }
    DesActivarChequeo(sender);
}

void OptionRules::ChckBxListados2Click(QCheckBox& sender) {
    if (IsStandardSlipAlone() || form_.ChckBxListados9->isChecked()) AskAboutThirdParty();
    OfferSlipOptions();
    OfferLevels();
    DesActivarChequeo(sender);
    if (AnyTicked({form_.ChckBxListados9, form_.ChckBxListados7})) AskForSlipMessage();
}

void OptionRules::ChckBxListados3Click(QCheckBox& sender) {
    form_.ChckBxSueDia->setChecked(false);
    form_.RgrOrden->SetItemIndex(sender.isChecked() ? 0 : -1);
    Enable(sender.isChecked(), {form_.RgrOrden, form_.ChckBxSueDia});
    form_.ChckBxResolver->setChecked(true);
    OfferLevels();
    DesActivarChequeo(sender);
}

void OptionRules::ChckBxListados10Click(QCheckBox& sender) {
    DesActivarChequeo(sender);
    form_.RgpOrdPeriodos->setEnabled(sender.isChecked());
}

void OptionRules::ChckBxAlfabeticoClick(QCheckBox& sender) {
    queries_.FollowAlphabetical();
    form_.ChkAgrupaConcAlfa->setEnabled(sender.isChecked());
    form_.ChkAgrupaConcAlfa->setChecked(false);
    if (sender.isChecked()) AskAboutThirdParty();
    DesActivarChequeo(sender);
    // Clearing this box must not take the levels from a listing by levels that has just been ticked.
    if (sender.isChecked() || !AnyTicked({form_.ChckBxListados2, form_.ChckBxListados8}))
        form_.RdGrpNivel->setEnabled(false);
}

void OptionRules::ChkJerarquicoClick(QCheckBox& sender) {
    data_.gBoOrdernarJerarquico = true;
    form_.ChkAgrupaConcJerar->setEnabled(sender.isChecked());
    form_.ChkAgrupaConcJerar->setChecked(false);
    if (sender.isChecked()) AskAboutFixedConcepts();
    DesActivarChequeo(sender);
}

void OptionRules::ChbDespHondurasClick(QCheckBox& sender) {
    DesActivarChequeo(sender);
    form_.ChkNroAfilia->setEnabled(sender.isChecked());
}

void OptionRules::ChckBxEmplSinLiquClick(QCheckBox& sender) {
    form_.GrpBxFormas->setVisible(form_.ChckBxControl2->isChecked());
    queries_.FollowUnsettled();
    DesActivarChequeo(sender);
}

void OptionRules::ChckBxControl2Click(QCheckBox& sender) {
    Enable(form_.ChckBxControl2->isChecked(),
           {form_.ChckBxCheques, form_.ChckBxConsigna, form_.ChckBxDesprendible, form_.ChckBxEfectivo});
    DesActivarChequeo(sender);
}

void OptionRules::ChckBxControl4Click(QCheckBox& sender) {
    form_.GrpBxFormas->setVisible(form_.ChckBxControl2->isChecked());
    form_.ChBCuenBan->setVisible(sender.isChecked());
    form_.ChBDcuen->setVisible(sender.isChecked());
    DesActivarChequeo(sender);
}

void OptionRules::ChckBxControl5Click(QCheckBox& sender) {
    form_.GrpBxFormas->setVisible(sender.isChecked());
    DesActivarChequeo(sender);
}

void OptionRules::ChckBxControl9Click(QCheckBox& sender) {
    DesActivarChequeo(sender);
    Enable(sender.isChecked(), {form_.EdtTopAltos, form_.EdtTopBajos});
}

void OptionRules::ChckBxControl10Click(QCheckBox& sender) {
    DesActivarChequeo(sender);
    form_.RgpNetoBancoAgrup->setEnabled(sender.isChecked());
}

void OptionRules::ChckBxEntidadesClick(QCheckBox& sender) {
    queries_.FollowEntities();
    DesActivarChequeo(sender);
}

void OptionRules::ChckBxResumen05Click(QCheckBox& sender) {
    queries_.FollowPositions();
    DesActivarChequeo(sender);
}

void OptionRules::ChkComFlexClick() {
    if (!form_.ChckBxListados9->isChecked() || !fixedConcepts_) return;
    fixedConcepts_->Clear();
    if (form_.ChkComFlex->isChecked()) form_.ShowBeside(*fixedConcepts_);
}

void OptionRules::AskAboutThirdParty() {
    const bool show = data_.application.prompts.Confirm("¿Desea Mostrar El Nombre Del Tercero?");
    if (form_.OnThirdPartyAnswer) form_.OnThirdPartyAnswer(show);
}

void OptionRules::AskAboutFixedConcepts() {
    data_.gBoAlfabeticoCf = data_.application.prompts.Confirm("Desea Incluir Conceptos Fijos En el Reporte?");
}

bool OptionRules::IsStandardSlipAlone() const {
    return form_.ChckBxListados7->isChecked() &&
           !AnyTicked({form_.ChckBxListados2, form_.ChckBxListados8, form_.ChckBxListados4,
                       form_.ChckBxListados5, form_.ChckBxListados6, form_.ChckBxListados9, form_.ChkComFlex,
                       form_.ChkAgruparConceptosMail});
}

void OptionRules::OfferSlipOptions() {
    const bool standard = form_.ChckBxListados7->isChecked();
    Enable(standard, {form_.ChckBXPeriodo, form_.ChckBxListados7Area, form_.CBAgruparConceptosstandar,
                      form_.ChckBxListados7Page, form_.ChckBxListados7Bas});
    Enable(!standard, {form_.ChkAgruparConceptosMail, form_.ChckBxListados9Bas});
    const SClientDataSet& settings = data_.QryPeConfi;
    form_.CBAgruparConceptosstandar->setChecked(standard && Trim(settings["AGR_CONC"].AsString()) == "S" &&
                                                !settings["COD_PROT"].IsNull());
    form_.ChckBxListados7Page->setChecked(false);
    form_.ChckBxResolver->setChecked(true);
}

void OptionRules::OfferLevels() {
    const bool byLevels = AnyTicked({form_.ChckBxListados2, form_.ChckBxListados8});
    form_.RdGrpNivel->setEnabled(byLevels);
    form_.ChckBxListados7Bas->setVisible(!byLevels);
}

void OptionRules::AskForSlipMessage() {
    form_.ChkNroAfilia->setEnabled(form_.ChckBxListados9->isChecked());
    form_.ChkComFlex->setChecked(false);
    if (!message_) return;
    message_->Prepare("Desprendible " + data_.QryNmPreno["FEC_ACUM"].AsString(),
                      !form_.ChckBxListados7->isChecked());
    form_.ShowBeside(*message_);
}

}  // namespace zolmar::vexora
