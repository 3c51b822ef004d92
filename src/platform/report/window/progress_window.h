// The window that follows a preparation, a print job or an export and lets the user cancel it.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "platform/report/progress.h"

class QProgressBar;

namespace zolmar {

// It is named "frxProgress" and its button "BtnCancel".
class ProgressWindow final : public QDialog {
public:
    ProgressWindow(QWidget* parent, const QString& activity);

    // Shows the window, keeps it alive, and throws Abort once the user has cancelled.
    ProgressHandler Handler();

private:
    void reject() override { cancelled_ = true; }
    void Advance(int done, int total);

    QProgressBar* bar_;
    QElapsedTimer sinceUpdate_;
    bool cancelled_ = false;
};

}  // namespace zolmar
