// Shows the wait cursor while long work runs.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace zolmar {

class [[nodiscard]] WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace zolmar
