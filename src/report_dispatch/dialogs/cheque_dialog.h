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

    QCheckBox* const ChckBxCheques = Named<QCheckBox>("ChckBxCheques", "Cheques");
    QCheckBox* const ChckBxDesprendible = Named<QCheckBox>("ChckBxDesprendible", "Desprendible");
    QCheckBox* const ChckBxConsigna = Named<QCheckBox>("ChckBxConsigna", "Consignación");
    QCheckBox* const ChckBxEfectivo = Named<QCheckBox>("ChckBxEfectivo", "Efectivo");
    QLineEdit* const EdtPago = Named<QLineEdit>("EdtPago");
    QLineEdit* const EdtCheque = Named<QLineEdit>("EdtCheque");
    TZsFecha* const ZsFecha1;

private:
    QWidget* PaymentForms();
    QLayout* ChequeFields();
    QLayout* Buttons();
};

}  // namespace zolmar::vexora
