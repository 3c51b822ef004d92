/*
 * Collects the slip message on one tab and the path of a signature image on the other. Prepare
 * resets both before a showing; while the user types, Memo1Change holds the text to three lines,
 * and the accept button hides the dialog only once a required message is there. The values stay
 * readable afterwards through MessageText and gStImagenFirma.
 */
#include "report_dispatch/dialogs/slip_message_dialog.h"

#include <QGridLayout>
#include <QTextBlock>
#include <QToolButton>

#include "platform/runtime/text.h"
#include "report_dispatch/dialogs/dialog_parts.h"

namespace zolmar::vexora {
namespace {

constexpr int kMessageLines = 3;
// Position in PageControl1, so it depends on the order of the addTab calls.
constexpr int kSignaturePage = 1;

}  // namespace

TFrmNmMsjInst::TFrmNmMsjInst(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName("FrmNmMsjInst");
    setWindowTitle("Mensaje Institucional Desprendible De Nómina");
    PageControl1->addTab(MessagePage(), "Mensaje");
    PageControl1->addTab(SignaturePage(), "Firma Digital");
    auto* accept = Named<QPushButton>("SpBReporte", "&Aceptar");
    connect(accept, &QPushButton::clicked, this, Guarded(prompts, [this] { SpBReporteClick(); }));

    auto* column = new QVBoxLayout(this);
    column->addWidget(PageControl1);
    column->addLayout(ButtonRow({accept}));
    resize(553, 163);
}

void TFrmNmMsjInst::Prepare(const QString& message, bool offerSignature) {
    SetSignatureImage({});
    PageControl1->setCurrentIndex(0);
    PageControl1->setTabVisible(kSignaturePage, offerSignature);
    // Setting the text fires textChanged, so a message with text past its third line is cut here
    // as well.
    Memo1->setPlainText(message);
    Memo1->moveCursor(QTextCursor::End);
    Memo1->setFocus();
}

QWidget* TFrmNmMsjInst::MessagePage() {
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(true);
    connect(Memo1, &QPlainTextEdit::textChanged, this, Guarded(prompts_, [this] { Memo1Change(); }));
    auto* page = Named<QWidget>("TabSheet1");
    auto* column = new QVBoxLayout(page);
    column->addWidget(InBold(Label1));
    column->addWidget(Memo1);
    return page;
}

QWidget* TFrmNmMsjInst::SignaturePage() {
    EdtFirma->setReadOnly(true);
    QPalette grey = EdtFirma->palette();
    grey.setColor(QPalette::Base, QColor(0xE9E9E9));
    EdtFirma->setPalette(grey);
    auto* choose = Named<QToolButton>("SpdBtnFirma");
    choose->setText("...");
    connect(choose, &QToolButton::clicked, this, Guarded(prompts_, [this] { SpdBtnFirmaClick(); }));

    auto* page = Named<QWidget>("TbsFirma");
    auto* grid = new QGridLayout(page);
    grid->addWidget(InBold(new QLabel("Firma Digital Desprendible de Nómina")), 0, 0, 1, 2);
    grid->addWidget(EdtFirma, 1, 0);
    grid->addWidget(choose, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

void TFrmNmMsjInst::SetSignatureImage(const QString& path) {
    gStImagenFirma = path;
    EdtFirma->setText(path);
}

void TFrmNmMsjInst::Memo1Change() {
    const QStringList lines = Lines();
    // Blank lines past the third are let through; only text in them counts as surplus.
    if (lines.mid(kMessageLines).join("").isEmpty()) return;
    // The third line's break stays, so that the next keys land on the emptied line and not on the third.
    QTextCursor surplus(Memo1->document());
    // With lines a, b, c and d, the first three joined are 5 characters, so the selection starts
    // at 6, just past the third break, and takes only d. The removal fires textChanged again, and
    // that nested call returns at the check above.
    surplus.setPosition(static_cast<int>(lines.first(kMessageLines).join(u'\n').size()) + 1);
    surplus.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    surplus.removeSelectedText();
    throw Error("Solo se pueden utilizar 3 renglones.");
}

void TFrmNmMsjInst::SpdBtnFirmaClick() {
    FileRequest request;
    request.filter = "Archivos de imagen jpeg (*.jpeg,*.jpg) (*.jpeg *.jpg)";
    // Leaving the chooser without a file gives an empty path, which drops the image chosen before.
    SetSignatureImage(prompts_.ChooseFileToOpen(request).value_or(QString()));
}

void TFrmNmMsjInst::SpBReporteClick() {
    // RequiresMessage may be unset, and a blank message is then accepted. The throw skips the
    // hiding, so the dialog stays up for correction.
    if (RequiresMessage && RequiresMessage() && Trim(MessageText()).isEmpty())
        throw Error("Debe diligenciar el campo '" + Label1->text() + "'");
    ReturnToOwner(*this);
}

}  // namespace zolmar::vexora
