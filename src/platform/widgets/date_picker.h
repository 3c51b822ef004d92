// A button that drops down a calendar.
#pragma once

#include <QDate>
#include <QToolButton>
#include <functional>

#include "platform/runtime/prompts.h"

namespace zolmar {

class TZsFecha : public QToolButton {
public:
    explicit TZsFecha(Prompts& prompts, QWidget* parent = nullptr);

    // The chosen date as a short date, or "Unknown" while there is none.
    QString Fecha() const;
    // Takes a date as though the user had picked it, and raises OnClick.
    void Pick(QDate date);

    // Raised, guarded, when a date has been picked.
    std::function<void()> OnClick;
    // The day at which the calendar opens; today when it is not set or gives no valid date.
    std::function<QDate()> StartDate;

private:
    void DropDown();

    Prompts& prompts_;
    QDate chosen_;
};

}  // namespace zolmar
