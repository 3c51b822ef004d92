// The dialog in which the user writes the mail that goes with the pay slips.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/runtime/date_time.h"
#include "platform/runtime/prompts.h"
#include "platform/server/jobs/slip_order.h"
#include "platform/widgets/code_combo.h"
#include "platform/widgets/radio_group.h"

namespace zolmar::vexora {

class TFrmMensaje : public QDialog {
public:
    explicit TFrmMensaje(Prompts& prompts, QWidget* parent = nullptr);

    // Fills in the usual texts for that period.
    void Propose(DateTime from, DateTime to);
    void OfferTrace(bool offered) { ChbTrazaCorreo->setVisible(offered); }
    void RequirePdf();
    // Copies the user's texts and choices into the order.
    void Fill(SlipOrder& order) const;

private:
    void LayOut(Prompts& prompts);
    void BitBtn1Click();
    void RdGrpFormatoClick();
    QString FirstProblem() const;

    QLineEdit* EdtAsunto = new QLineEdit;
    TZsCmbCodigo* ZsCmbCdgSaludo = new TZsCmbCodigo;
    QPlainTextEdit* MemoMensaje = new QPlainTextEdit;
    RadioGroup* RdGrpFormato;
    RadioGroup* RdGrpProteg;
    QCheckBox* ChbTrazaCorreo = new QCheckBox("Activar &Traza Correo");
};

}  // namespace zolmar::vexora
