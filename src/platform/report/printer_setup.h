// The printer that reports go to, as the user last set it up. The paper is always the report's own.
#pragma once

#include <QPrinter>
#include <QWidget>

#include "platform/runtime/environment.h"

namespace zolmar {

// Shows the set-up dialog, named "PrinterSetupDialog1", and keeps what the user accepts.
void SetUpPrinter(Environment& environment, QWidget* parent);
void ApplyPrinterSetup(Environment& environment, QPrinter& printer);

}  // namespace zolmar
