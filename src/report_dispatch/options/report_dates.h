// The two date edits of the options form and their pickers.
#pragma once

#include <QObject>

#include "platform/runtime/date_time.h"

class QLineEdit;

namespace zolmar {
class Prompts;
}

namespace zolmar::vexora {

class TDtmNmPreno;
class TFrmRep;

class ReportDates : public QObject {
public:
    ReportDates(TFrmRep& form, TDtmNmPreno& data);

    // Shows the last dates used, else the period of the screen's row, else this month.
    void Propose();
    // Each stores its edit's date in the form, or tells the user that it is unreadable and answers false.
    bool Edit2Exit();
    bool Edit3Exit();

protected:
    bool eventFilter(QObject* edit, QEvent* event) override;

private:
    void Show(DateTime first, DateTime last);
    bool Store(QLineEdit& edit, DateTime& date, const QString& which);
    void FocusMoved(QLineEdit* edit, bool entered);
    void RequireText(QLineEdit& edit, const QString& which);
    void ZsFecha1Click();
    void ZsFecha2Click();
    void RequireOrder(const QString& complaint);

    TFrmRep& form_;
    TDtmNmPreno& data_;
    Prompts& prompts_;
};

}  // namespace zolmar::vexora
