#include "report_dispatch/dialogs/sheet_progress_dialog.h"

#include <QKeyEvent>

#include "report_dispatch/dialogs/dialog_parts.h"

namespace zolmar::vexora {

TFrmProgress::TFrmProgress(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmProgress");
    setWindowTitle("Preparando Reporte .......");
    // Showing it does not wait, but over the modal options form only a modal window takes a click.
    setModal(true);
    lblSubmensaje->setTextFormat(Qt::PlainText);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { gBoCancel = true; });

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblSubmensaje);
    column->addWidget(ProgressBar1);
    column->addLayout(ButtonRow({BitBtn1}));
    resize(499, 120);
}

void TFrmProgress::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) gBoCancel = false;
    QDialog::showEvent(event);
}

void TFrmProgress::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) return BitBtn1->click();
    QDialog::keyPressEvent(event);
}

}  // namespace zolmar::vexora
