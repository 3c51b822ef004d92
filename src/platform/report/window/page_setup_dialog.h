// Asks for a report's paper, orientation and margins.
#pragma once

#include "platform/report/layout.h"

class QWidget;

namespace zolmar {

// The layout on the chosen page, narrowed where that is narrower; nothing when the user cancels.
// The dialog is named "FrmPageSetup".
std::optional<ReportLayout> AskPageSetup(QWidget* parent, ReportLayout layout, const PageSetup& shown);

}  // namespace zolmar
