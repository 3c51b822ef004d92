// The window that shows how far the server has come with a process of this session.
#pragma once

#include <QDialog>

#include "mailing/process_poller.h"
#include "platform/suite/application.h"

namespace zolmar::vexora {

class TFrmProgreso : public QDialog {
public:
    explicit TFrmProgreso(Application& application, QWidget* parent = nullptr);

    DateTime gDtHorInic;
    int gInSessionID = 0;
    int gInRecordCount = 0;
    SDCOMConnection* gDCOMCnction = nullptr;

    // Shows the window without waiting and starts polling; a failed poll is told, not thrown.
    void FormShow();
    int Progress() const { return GgePorProc->value(); }

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EstInicializar();
    void EstActualizar();
    void EstFinalizar() { poller_.FinalizarEstado(); }

    Application& application_;
    TEstTimer poller_;
    QProgressBar* GgePorProc = new QProgressBar;
    QLabel* LblNomEmpl = new QLabel;
    QLabel* LblEllapsed = new QLabel;
    QLabel* LblItemActual = new QLabel("0 de 0");
};

}  // namespace zolmar::vexora
