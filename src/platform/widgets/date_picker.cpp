#include "platform/widgets/date_picker.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QWidgetAction>

#include "platform/runtime/formats.h"
#include "platform/widgets/icons.h"

namespace zolmar {

TZsFecha::TZsFecha(Prompts& prompts, QWidget* parent) : QToolButton(parent), prompts_(prompts) {
    setIcon(IconOf(Icon::Calendar));
    connect(this, &QToolButton::clicked, this, Guarded(prompts, [this] { DropDown(); }));
}

QString TZsFecha::Fecha() const {
    return chosen_.isValid() ? DateToStr(chosen_) : "Unknown";
}

void TZsFecha::Pick(QDate date) {
    chosen_ = date;
    if (OnClick) Guard(prompts_, OnClick);
}

void TZsFecha::DropDown() {
    QMenu menu(this);
    auto* calendar = new QCalendarWidget;
    calendar->setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(StartDate ? StartDate() : chosen_);
    auto* holder = new QWidgetAction(&menu);
    holder->setDefaultWidget(calendar);
    menu.addAction(holder);

    QDate picked;
    for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(calendar, signal, &menu, [&](QDate date) {
            picked = date;
            menu.close();
        });
    calendar->setFocus();
    menu.exec(mapToGlobal(rect().bottomLeft()));
    if (picked.isValid()) Pick(picked);
}

}  // namespace zolmar
