/*
 * Stores the user's printer and duplex mode in the report engine's settings file and puts them
 * back on a QPrinter. The dialog opens on the stored choice, and a cancelled dialog writes
 * nothing.
 */
#include "platform/report/printer_setup.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>

#include "platform/report/report_engine.h"

namespace zolmar {
namespace {

const QString kPrinterKey = "Printer";
const QString kDuplexKey = "Duplex";

QSettings Settings(Environment& environment) {
    return QSettings(ReportEngine(environment).SettingsFile(), QSettings::IniFormat);
}

}  // namespace

void SetUpPrinter(Environment& environment, QWidget* parent) {
    QPrinter printer;
    ApplyPrinterSetup(environment, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrinterSetupDialog1");
    dialog.setWindowTitle("Configurar impresora");
    dialog.setOptions({});
    // Both lookups may find nothing, and then the button keeps its own text.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText("&Aceptar");
    if (dialog.exec() != QDialog::Accepted) return;

    QSettings settings = Settings(environment);
    settings.setValue(kPrinterKey, printer.printerName());
    settings.setValue(kDuplexKey, printer.duplex());
}

void ApplyPrinterSetup(Environment& environment, QPrinter& printer) {
    const QSettings settings = Settings(environment);
    const QString name = settings.value(kPrinterKey).toString();
    // Without a stored name the printer is left wholly as it came, duplex mode included.
    if (name.isEmpty()) return;
    printer.setPrinterName(name);
    const int duplex = settings.value(kDuplexKey).toInt();
    // The file may hold any number, so it is checked before the cast: 7 is ignored, and a missing
    // value reads as 0, DuplexNone.
    if (duplex >= QPrinter::DuplexNone && duplex <= QPrinter::DuplexShortSide)
        printer.setDuplex(static_cast<QPrinter::DuplexMode>(duplex));
}

}  // namespace zolmar
