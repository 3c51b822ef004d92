// The suite's other programs that the screen can start. Only the server knows where they are.
#pragma once

#include <QMenu>

#include "platform/suite/drill_down.h"
#include "platform/suite/master_form.h"
#include "query_screen/record_panel.h"

namespace zolmar::vexora {

class SiblingPrograms : public QObject {
public:
    // Adds a menu to the form, which offers the keyboard what the labels offer the mouse.
    SiblingPrograms(TfrmFormaMaestro& form, RecordPanel& panel, const SClientDataSet& row);

    // Asks the server for the programs behind the panel's labels.
    void BindLabels();
    // Starts the payroll-run program and does not wait for it.
    void LblLinkNominaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList PathsOf(const QString& quotedNames) const;
    void PaintLink(const QPalette& palette) const { panel_.LblLinkNomina->setPalette(palette); }
    void LblLinkNominaMouseEnter() const;
    void LblLinkNominaMouseLeave() const { PaintLink({}); }

    TfrmFormaMaestro& form_;
    RecordPanel& panel_;
    TZInfoAyuda ZInfAyudaPreno;
};

}  // namespace zolmar::vexora
