// The institutional message printed on pay slips, and the signature image of mailed ones.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <functional>

#include "platform/runtime/named.h"
#include "platform/runtime/prompts.h"
#include "report_catalogue/catalogue_context.h"

namespace zolmar::vexora {

class TFrmNmMsjInst : public QDialog, public SlipMessage {
public:
    explicit TFrmNmMsjInst(Prompts& prompts, QWidget* parent = nullptr);

    QPlainTextEdit* const Memo1 = Named<QPlainTextEdit>("Memo1");
    // The chosen image's path; empty for none.
    QString gStImagenFirma;
    // Whether "Aceptar" refuses a blank message.
    std::function<bool()> RequiresMessage;

    // Starts over with this message and no image.
    void Prepare(const QString& message, bool offerSignature);
    QString MessageText() const override { return Memo1->toPlainText(); }
    QStringList Lines() const { return MessageText().split(u'\n'); }

private:
    QWidget* MessagePage();
    QWidget* SignaturePage();
    void SetSignatureImage(const QString& path);
    void Memo1Change();
    void SpdBtnFirmaClick();
    void SpBReporteClick();

    Prompts& prompts_;
    QTabWidget* const PageControl1 = Named<QTabWidget>("PageControl1");
    QLabel* const Label1 = Named<QLabel>("Label1", "Mensaje Institucional Desprendible");
    QLineEdit* const EdtFirma = Named<QLineEdit>("EdtFirma");
};

}  // namespace zolmar::vexora
