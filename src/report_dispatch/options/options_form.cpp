#include "report_dispatch/options/options_form.h"

#include <QLayout>
#include <QMenuBar>

#include "mailing/progress_window.h"
#include "payroll_data/payroll_data_module.h"
#include "platform/report/printer_setup.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/scope_exit.h"
#include "report_dispatch/approval.h"
#include "report_dispatch/dialogs/signatures_dialog.h"
#include "report_dispatch/options/auxiliary_queries.h"
#include "report_dispatch/options/option_rules.h"
#include "report_dispatch/options/report_dates.h"

namespace zolmar::vexora {
namespace {

constexpr int kCountryPayingByTransfer = 2;
constexpr int kHonduras = 18;

}  // namespace

TFrmRep::TFrmRep(TDtmNmPreno& data, QWidget* parent)
    : QDialog(parent),
      OptionControls(data.application.prompts),
      data_(data),
      dates_(std::make_unique<ReportDates>(*this, data)),
      queries_(std::make_unique<AuxiliaryQueries>(*this, *dates_, data)),
      rules_(std::make_unique<OptionRules>(*this, *queries_, data)) {
    setObjectName("FrmRep");
    setWindowTitle("Zolmar - Reportes - Nómina");
    LayOutOptions(*this, *this);
    AddMenu();
    BindButtons();
}

TFrmRep::~TFrmRep() {
    for (QDialog* guest : guests_)
        if (guest && guest->parent() == this) guest->setParent(nullptr, guest->windowFlags());
}

void TFrmRep::Connect(TFrmNmMsjInst& message, TFrmComFlex& fixedConcepts) {
    rules_->Connect(message, fixedConcepts);
}

void TFrmRep::MostrarProgreso(TFrmProgreso& window) {
    if (data_.gInQryRecordCount <= 1) return;
    window.gInSessionID = data_.application.session.gInSessionID;
    window.gInRecordCount = data_.gInQryRecordCount;
    window.gDCOMCnction = &data_.Screen().Connection();
    window.FormShow();
}

void TFrmRep::OcultarProgreso(TFrmProgreso& window) {
    if (data_.gInQryRecordCount > 1) window.close();
}

void TFrmRep::ShowBeside(QDialog& dialog) {
    // A modal window lets only its own children take input.
    if (dialog.parent() != this) {
        dialog.setParent(this, dialog.windowFlags());
        guests_ << &dialog;
    }
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void TFrmRep::setVisible(bool visible) {
    if (visible && !isVisible()) Guard(data_.application.prompts, [this] { FormShow(); });
    if (!visible)
        for (QDialog* guest : guests_)
            if (guest) guest->hide();
    QDialog::setVisible(visible);
}

bool TFrmRep::GroupsConcepts() const {
    return CBAgruparConceptosstandar->isChecked() || CBAgruparConceptosIdentificacion->isChecked() ||
           ChkAgruparConceptosMail->isChecked() || ChkAgrupaConcJerar->isChecked();
}

void TFrmRep::ShowPaper(const QString& orientation, const QString& size) {
    EdtOrientacion->setText(orientation);
    EdtTamano->setText(size);
}

void TFrmRep::AddMenu() {
    auto* bar = new QMenuBar;
    QMenu* menu = bar->addMenu("&Archivo");
    const auto add = [&](const char* name, const char* caption, std::function<void()> work) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, Guarded(data_.application.prompts, std::move(work)));
    };
    add("PrepararPagina1", "&Preparar Pagina", [this] { SetUpPrinter(data_.application, this); });
    add("Preliminar", "Presentacion Preliminar", [this] { RdGrpSalida->SetItemIndex(kPreviewItem); });
    add("Imprimir", "Imprimir", [this] { RdGrpSalida->SetItemIndex(kPrintItem); });
    menu->addSeparator();
    add("Salir2", "&Salir", [this] { reject(); });
    layout()->setMenuBar(bar);
}

void TFrmRep::BindButtons() {
    const auto bind = [this](QAbstractButton* button, std::function<void()> work) {
        connect(button, &QAbstractButton::clicked, this, Guarded(data_.application.prompts, std::move(work)));
    };
    bind(SpBReporte, [this] { SpBReporteClick(); });
    bind(BitBtn2, [this] { reject(); });
    // So that a click on it leaves the form even while a date is unreadable.
    BitBtn2->setFocusPolicy(Qt::TabFocus);
    bind(SpdBttnFirmas, [this] { SpdBttnFirmasClick(); });
    bind(BtnAprobar, [this] {
        LiberarMemoriaProceso();
        GestionarNomina("A");
    });
    bind(BtnReversar, [this] { GestionarNomina("R"); });
}

void TFrmRep::FormShow() {
    queries_->Reset();
    dates_->Propose();
    PageControl1->setCurrentIndex(0);
    ChckBxSueDia->setEnabled(false);

    const int country = data_.ConsultarPaisEmpr();
    ChbDespHonduras->setVisible(country == kHonduras);
    PnlDespHonduras->setVisible(country == kHonduras);
    // Ticked for another company, it would now run where nobody can see or clear it.
    if (country != kHonduras) ChbDespHonduras->setChecked(false);
    ChckBxEfectivo->setText(country == kCountryPayingByTransfer ? "Transferencia" : "Efectivo");
}

void TFrmRep::SpBReporteClick() {
    gDtFecInic = StrToDateTime(Edit2->text());
    gDtFecFina = StrToDateTime(Edit3->text());
    // A run keeps the windows alive, and reads the ticks and the selection as it goes.
    const auto offer = [this](bool offered) {
        for (QWidget* control : QWidgetList{SpBReporte, BitBtn2, GrbNomina, PageControl1})
            control->setEnabled(offered);
    };
    offer(false);
    const ScopeExit offerAgain([&] { offer(true); });
    if (OnAccept) OnAccept();
}

void TFrmRep::reject() {
    if (SpBReporte->isEnabled()) QDialog::reject();
}

void TFrmRep::SpdBttnFirmasClick() {
    if (data_.gBoIncluyeFirmas) TFmrFirmas(data_.application, data_.gRegReporte, this).exec();
}

void TFrmRep::GestionarNomina(const QString& action) {
    vexora::GestionarNomina(data_, action, MessageCaption ? MessageCaption() : windowTitle(),
                            WithheldRows ? WithheldRows() : 0);
}

}  // namespace zolmar::vexora
