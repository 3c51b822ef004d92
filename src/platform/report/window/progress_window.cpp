/*
 * Shows how far a long job has come and stops it on request. The job calls the handler as it goes;
 * about every 100 ms that call refreshes the bar and lets Qt deliver a click on the cancel button,
 * which just sets a flag.
 */
#include "platform/report/window/progress_window.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

constexpr int kMillisecondsBetweenUpdates = 100;

}  // namespace

ProgressWindow::ProgressWindow(QWidget* parent, const QString& activity)
    : QDialog(parent), bar_(new QProgressBar) {
    setObjectName("frxProgress");
    setWindowTitle("Reporte");
    setModal(true);
    setMinimumWidth(320);
    auto* cancel = new QPushButton("Cancelar");
    cancel->setObjectName("BtnCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(activity));
    column->addWidget(bar_);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    sinceUpdate_.start();
}

ProgressHandler ProgressWindow::Handler() {
    return [this](int done, int total) { Advance(done, total); };
}

// Work that ends before the first update shows no window at all.
void ProgressWindow::Advance(int done, int total) {
    if (sinceUpdate_.hasExpired(kMillisecondsBetweenUpdates)) {
        // The maximum goes first, since the bar ignores a value beyond its range.
        bar_->setMaximum(total);
        bar_->setValue(done);
        show();
        QCoreApplication::processEvents();
        sinceUpdate_.restart();
    }
    // Checked on every call, so a cancelled job cannot go on reporting.
    if (cancelled_) throw Abort();
}

}  // namespace zolmar
