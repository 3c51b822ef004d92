/*
 * Shows the progress of a server process in a small window and drives the poller while that window
 * is visible. The owner sets the session, record count and connection before FormShow, which
 * resets the controls, shows the window and makes the first poll. The timer and the refresh button
 * then repeat it until the window is hidden.
 */
#include "mailing/progress_window.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

namespace zolmar::vexora {

// The window flags ask for a title bar without a close button.
TFrmProgreso::TFrmProgreso(Application& application, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      application_(application),
      poller_(application) {
    setObjectName("FrmProgreso");
    setWindowTitle("Información del Proceso");
    GgePorProc->setObjectName("GgePorProc");
    // A new QProgressBar stands at -1, which Progress would otherwise return before the first run.
    GgePorProc->setValue(0);
    GgePorProc->setMinimumWidth(520);
    LblNomEmpl->setObjectName("LblNomEmpl");
    // Names come from the data, so any markup in them is shown as it stands.
    LblNomEmpl->setTextFormat(Qt::PlainText);
    LblEllapsed->setObjectName("LblEllapsed");
    LblItemActual->setObjectName("LblItemActual");
    LblItemActual->setAlignment(Qt::AlignRight);
    auto* refresh = new QPushButton("&Actualizar");
    refresh->setObjectName("BitBtnActualizar");
    connect(refresh, &QPushButton::clicked, this, Guarded(application.prompts, [this] { EstActualizar(); }));

    auto* group = new QGroupBox;
    auto* form = new QFormLayout(group);
    form->addRow("Último Empleado Procesado:", LblNomEmpl);
    form->addRow("Tiempo Transcurrido:", LblEllapsed);
    form->addRow(GgePorProc);
    form->addRow(LblItemActual);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(group);
    layout->addWidget(refresh, 0, Qt::AlignRight);
}

void TFrmProgreso::FormShow() {
    EstInicializar();
    show();
    // Stands in, should the server not tell its time.
    gDtHorInic = application_.clock.Now();
    Guard(application_.prompts, [this] {
        gDtHorInic = gDCOMCnction->AppServer().BuscarFechaServidor();
        // Needs the window shown first, because EstActualizar does nothing while it is hidden.
        EstActualizar();
    });
}

void TFrmProgreso::EstInicializar() {
    poller_.Inicializar({GgePorProc, LblNomEmpl, LblEllapsed, LblItemActual}, gInRecordCount,
                        TEstTimer::Mode::Remote);
}

void TFrmProgreso::EstActualizar() {
    if (isVisible()) poller_.ActualizarEstado({gDCOMCnction, application_.Tag, gInSessionID, gDtHorInic});
}

void TFrmProgreso::hideEvent(QHideEvent* event) {
    // Spontaneous events come from the window system, as on minimising, and polling goes on
    // through them; only a hide by the program ends it.
    if (!event->spontaneous()) EstFinalizar();
}

// Escape would close the window while the process goes on.
void TFrmProgreso::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) QDialog::keyPressEvent(event);
}

}  // namespace zolmar::vexora
