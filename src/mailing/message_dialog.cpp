/*
 * Collects the subject, salutation, text, format and protection of a mail and copies them into an
 * order. Propose and RequirePdf preset fields, a change of format resets the protection, and the
 * accept button closes the dialog only when FirstProblem finds nothing. Fill checks nothing
 * itself, so it belongs after an accepted dialog.
 */
#include "mailing/message_dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {

TFrmMensaje::TFrmMensaje(Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      RdGrpFormato(new RadioGroup("RdGrpFormato", "&Formato de envío", {"HTML", "PDF"}, 2)),
      RdGrpProteg(new RadioGroup("RdGrpProteg", "&Protección", {"Sin Proteger", "Protegido"}, 2)) {
    setObjectName("FrmMensaje");
    setWindowTitle("Mensaje Correo Comprobante");
    EdtAsunto->setObjectName("EdtAsunto");
    ZsCmbCdgSaludo->setObjectName("ZsCmbCdgSaludo");
    ZsCmbCdgSaludo->addItems({"Hola:", "Estimado(a):", "Buenos Días", "Buenas Tardes", "Señor(a)"});
    MemoMensaje->setObjectName("MemoMensaje");
    // Tab moves on to the next field instead of being typed into the text.
    MemoMensaje->setTabChangesFocus(true);
    MemoMensaje->setMinimumWidth(440);
    ChbTrazaCorreo->setObjectName("ChbTrazaCorreo");
    RdGrpFormato->OnClick = [this] { RdGrpFormatoClick(); };
    RdGrpFormato->SetItemIndex(SlipOrder::Html);
    LayOut(prompts);
}

void TFrmMensaje::LayOut(Prompts& prompts) {
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("&Aceptar", QDialogButtonBox::AcceptRole)->setObjectName("BitBtn1");
    buttons->addButton("&Cancelar", QDialogButtonBox::RejectRole)->setObjectName("BitBtn2");
    // Goes to BitBtn1Click rather than straight to accept, so that incomplete fields keep the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, Guarded(prompts, [this] { BitBtn1Click(); }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choices = new QHBoxLayout;
    choices->addWidget(RdGrpFormato);
    choices->addWidget(RdGrpProteg);
    auto* form = new QFormLayout(this);
    // The dialog keeps to the size its layout asks for, so it shrinks when OfferTrace hides the
    // check box.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("As&unto", EdtAsunto);
    form->addRow("&Saludo", ZsCmbCdgSaludo);
    form->addRow("&Mensaje", MemoMensaje);
    // addRow makes the labels, so they can be named only after their rows exist.
    form->labelForField(EdtAsunto)->setObjectName("LblAsunto");
    form->labelForField(ZsCmbCdgSaludo)->setObjectName("LblSaludo");
    form->labelForField(MemoMensaje)->setObjectName("LblMensaje");
    form->addRow(choices);
    form->addRow(ChbTrazaCorreo);
    form->addRow(buttons);
}

void TFrmMensaje::Propose(DateTime from, DateTime to) {
    EdtAsunto->setText("Envio Comprobante de Nómina");
    ZsCmbCdgSaludo->setCurrentIndex(0);
    MemoMensaje->setPlainText("Le enviamos comprobante de Nómina correspondiente al periodo de " +
                              DateTimeToStr(from) + " al " + DateTimeToStr(to));
}

void TFrmMensaje::RequirePdf() {
    RdGrpFormato->SetItemIndex(SlipOrder::Pdf);
    RdGrpFormato->setEnabled(false);
}

void TFrmMensaje::Fill(SlipOrder& order) const {
    order.subject = EdtAsunto->text();
    // With no entry of the list selected, the order still gets a salutation.
    order.salutation = ZsCmbCdgSaludo->currentIndex() < 0 ? "Señor(a)" : ZsCmbCdgSaludo->currentText();
    order.body = MemoMensaje->toPlainText();
    order.format = RdGrpFormato->ItemIndex();
    order.protection = RdGrpProteg->ItemIndex();
    order.fullTrace = ChbTrazaCorreo->isChecked();
}

// Protection applies to PDF only: HTML disables the group and selects NotApplicable. Going back to
// PDF starts at Unprotected, so an earlier choice of protection is lost.
void TFrmMensaje::RdGrpFormatoClick() {
    const bool pdf = RdGrpFormato->ItemIndex() == SlipOrder::Pdf;
    RdGrpProteg->setEnabled(pdf);
    RdGrpProteg->SetItemIndex(pdf ? SlipOrder::Unprotected : SlipOrder::NotApplicable);
}

// Tells of the first gap only, in the order of the fields, or gives an empty text when there is
// none. Blanks count as empty: a subject of three spaces with an empty message names just
// 'Asunto'.
QString TFrmMensaje::FirstProblem() const {
    for (const auto& [caption, text] :
         {std::pair("'Asunto'", EdtAsunto->text()), std::pair("'Saludo'", ZsCmbCdgSaludo->currentText()),
          std::pair("'Mensaje'", MemoMensaje->toPlainText())})
        if (Trim(text).isEmpty()) return QString("Debe diligenciar el campo ") + caption;
    return RdGrpFormato->ItemIndex() < 0 ? "No ha seleccionado el formato de envio." : "";
}

void TFrmMensaje::BitBtn1Click() {
    if (const QString problem = FirstProblem(); !problem.isEmpty())
        throw Error("Error al diligenciar el formulario de mensaje de correo. Error: " + problem);
    accept();
}

}  // namespace zolmar::vexora
