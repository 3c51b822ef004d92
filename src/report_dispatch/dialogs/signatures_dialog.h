// Lets the user choose each report's signature file. Closing it, in whatever way, saves the table.
#pragma once

#include <QDialog>
#include <QListWidget>

#include "payroll_data/report_codes.h"
#include "platform/runtime/environment.h"
#include "platform/runtime/named.h"

namespace zolmar::vexora {

class TFmrFirmas : public QDialog {
public:
    // An unreadable settings file is an Error.
    TFmrFirmas(Environment& environment, const ReportCodes& reports, QWidget* parent = nullptr);

    void done(int result) override;

private:
    void LayOut();
    void FormShow();
    void FormClose();
    void LstBxReportesClick();

    Environment& environment_;
    const ReportCodes& reports_;
    QListWidget* const LstBxReportes = Named<QListWidget>("LstBxReportes");
    QListWidget* const LstBxFirmas = Named<QListWidget>("LstBxFirmas");
};

}  // namespace zolmar::vexora
