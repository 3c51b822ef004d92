// The payment forms, date and first number of a run of cheques.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include "platform/runtime/named.h"
#include "platform/widgets/date_picker.h"

namespace zolmar::vexora {

class TFrmCheques : public QDialog {
public:
    explicit TFrmCheques(Prompts& prompts, QWidget* parent = nullptr);

    // Shown for the run of that format ("A" or "B"), which the caption names.
    int ExecFor(const QString& format);
    // Closes only on a payment date and a first number that a run can print with; otherwise it says
    // why, and stays open for the correction.
    void accept() override;

    QCheckBox* const ChckBxCheques = Named<QCheckBox>("ChckBxCheques", "Cheques");
    QCheckBox* const ChckBxDesprendible = Named<QCheckBox>("ChckBxDesprendible", "Desprendible");
    QCheckBox* const ChckBxConsigna = Named<QCheckBox>("ChckBxConsigna", "Consignación");
    QCheckBox* const ChckBxEfectivo = Named<QCheckBox>("ChckBxEfectivo", "Efectivo");
    QLineEdit* const EdtPago = Named<QLineEdit>("EdtPago");
    QLineEdit* const EdtCheque = Named<QLineEdit>("EdtCheque");
    TZsFecha* const ZsFecha1;

private:
    // Why the run can't print with what was typed; empty when it can.
    QString Refusal() const;
    QWidget* PaymentForms();
    QLayout* ChequeFields();
    QLayout* Buttons();

    Prompts& prompts_;
};

}  // namespace zolmar::vexora
