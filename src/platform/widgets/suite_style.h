// The suite's look and language, the same on every desktop.
#pragma once

#include <QApplication>

namespace zolmar {

void ApplySuiteStyle(QApplication& application);

}  // namespace zolmar
