// The shell's frame around a module's window.
#pragma once

#include <QWidget>

#include "platform/suite/loaded_module.h"

namespace zolmar {

// The module's window is embedded as a child. Size and close requests pass from the frame to it,
// and its hiding closes the frame.
class ShellWindow : public QWidget {
public:
    ShellWindow(const QString& libraryPath, const Application& application, const QString& parameters);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Destroyed before the QWidget base, which deletes any children still attached.
    LoadedModule module_;
};

}  // namespace zolmar
