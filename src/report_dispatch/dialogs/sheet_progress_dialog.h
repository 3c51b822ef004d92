// How far the plain-text payroll sheet has come, with a button to stop it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/runtime/named.h"

namespace zolmar::vexora {

class TFrmProgress : public QDialog {
public:
    explicit TFrmProgress(QWidget* parent = nullptr);

    QLabel* const lblSubmensaje = Named<QLabel>("lblSubmensaje");
    QProgressBar* const ProgressBar1 = Named<QProgressBar>("ProgressBar1");
    QPushButton* const BitBtn1 = Named<QPushButton>("BitBtn1", "Cancelar");
    // The user asked to stop. Every showing clears it.
    bool gBoCancel = false;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zolmar::vexora
