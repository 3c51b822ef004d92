#include "report_dispatch/dialogs/cheque_dialog.h"

#include <QGridLayout>
#include <QGroupBox>

#include "report_dispatch/dialogs/dialog_parts.h"

namespace zolmar::vexora {

TFrmCheques::TFrmCheques(Prompts& prompts, QWidget* parent)
    : QDialog(parent), ZsFecha1(Named<TZsFecha>("ZsFecha1", prompts)) {
    setObjectName("FrmCheques");
    setWindowTitle("- Nómina - Generación de Cheques");
    ZsFecha1->OnClick = [this] {
        if (ZsFecha1->Fecha() != "Unknown") EdtPago->setText(ZsFecha1->Fecha());
    };

    auto* column = new QVBoxLayout(this);
    column->addWidget(PaymentForms());
    column->addLayout(ChequeFields());
    column->addLayout(Buttons());
    resize(335, 164);
}

QWidget* TFrmCheques::PaymentForms() {
    auto* group = new QGroupBox(" &Formas de Pago");
    auto* grid = new QGridLayout(group);
    grid->addWidget(ChckBxCheques, 0, 0);
    grid->addWidget(ChckBxDesprendible, 0, 1);
    grid->addWidget(ChckBxConsigna, 1, 0);
    grid->addWidget(ChckBxEfectivo, 1, 1);
    return group;
}

QLayout* TFrmCheques::ChequeFields() {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Fecha Pago"), 0, 0);
    grid->addWidget(EdtPago, 0, 1);
    grid->addWidget(ZsFecha1, 0, 2);
    grid->addWidget(new QLabel("NUMERO CHEQUE"), 1, 0);
    grid->addWidget(EdtCheque, 1, 1);
    return grid;
}

QLayout* TFrmCheques::Buttons() {
    auto* ok = Named<QPushButton>("BitBtn1", "&Aceptar");
    auto* cancel = Named<QPushButton>("BitBtn2", "&Cancelar");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return ButtonRow({ok, cancel});
}

}  // namespace zolmar::vexora
