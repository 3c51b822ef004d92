/*
 * Asks for what a cheque run needs and lets the user confirm only a date and a number that can be
 * parsed. The constructor lays out input widgets that are public members, so a caller can read the
 * answers from them once ExecFor returns. Aceptar leads to accept(), which asks Refusal() for a
 * reason and either shows it or closes; Cancelar closes without a check.
 */
#include "report_dispatch/dialogs/cheque_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <limits>

#include "platform/runtime/formats.h"
#include "platform/runtime/scope_exit.h"
#include "report_dispatch/dialogs/dialog_parts.h"

namespace zolmar::vexora {
namespace {

constexpr const char* kCaption = "- Nómina - Generación de Cheques";

}  // namespace

// ZsFecha1 is declared before prompts_ and so initialised first; it has to take the parameter, not
// the member.
TFrmCheques::TFrmCheques(Prompts& prompts, QWidget* parent)
    : QDialog(parent), ZsFecha1(Named<TZsFecha>("ZsFecha1", prompts)), prompts_(prompts) {
    setObjectName("FrmCheques");
    setWindowTitle(kCaption);
    ZsFecha1->OnClick = [this] {
        // Without a date from the picker, what was typed stays.
        if (ZsFecha1->Fecha() != "Unknown") EdtPago->setText(ZsFecha1->Fecha());
    };

    auto* column = new QVBoxLayout(this);
    column->addWidget(PaymentForms());
    column->addLayout(ChequeFields());
    column->addLayout(Buttons());
    resize(335, 164);
}

int TFrmCheques::ExecFor(const QString& format) {
    setWindowTitle(QString(kCaption) + " Formato " + format);
    const ScopeExit restore([this] { setWindowTitle(kCaption); });
    return exec();
}

void TFrmCheques::accept() {
    if (const QString refusal = Refusal(); !refusal.isEmpty()) return prompts_.ShowError(refusal);
    QDialog::accept();
}

QString TFrmCheques::Refusal() const {
    if (!TryStrToDateTime(EdtPago->text().trimmed()))
        return QString("Fecha de pago inválida: \"%1\" no es una fecha como 05/04/2026.")
            .arg(EdtPago->text());
    // The range test keeps the number within an int: 2147483647 passes, while 0 and 3000000000 are
    // refused.
    const std::optional<qint64> first = TryStrToInt(EdtCheque->text().trimmed());
    if (!first || *first < 1 || *first > std::numeric_limits<int>::max())
        return "Número de cheque inválido: el primer cheque debe tener el número 1 o uno mayor.";
    return {};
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
    // accept is virtual, so the click reaches the override and its check, although the pointer
    // names QDialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return ButtonRow({ok, cancel});
}

}  // namespace zolmar::vexora
