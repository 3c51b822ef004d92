#include "shell_window.h"

#include <QCloseEvent>
#include <QScreen>

namespace zolmar {

ShellWindow::ShellWindow(const QString& libraryPath, const Application& application,
                         const QString& parameters)
    : module_(libraryPath, application, parameters) {
    QWidget& embedded = module_.Window();
    setObjectName("FrmShell");
    setWindowTitle(embedded.windowTitle());
    embedded.setParent(this, Qt::Widget);
    embedded.move(0, 0);
    embedded.installEventFilter(this);
    setMinimumSize(embedded.minimumSizeHint());
    resize(QSize(1440, 860).boundedTo(screen()->availableSize()));
}

void ShellWindow::resizeEvent(QResizeEvent* event) {
    module_.Resize(event->size());
}

// The module may have a row in editing, and has the last word.
void ShellWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(module_.Window().isHidden() || module_.Window().close());
}

// When the module closes its own window, the frame goes with it.
bool ShellWindow::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::HideToParent)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return false;
}

}  // namespace zolmar
