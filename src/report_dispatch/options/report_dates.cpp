#include "report_dispatch/options/report_dates.h"

#include <QKeyEvent>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/formats.h"
#include "platform/suite/general_utilities.h"
#include "report_dispatch/options/options_form.h"

namespace zolmar::vexora {
namespace {

bool IsForeignToDates(const QKeyEvent& key) {
    if (key.text().isEmpty() || key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QChar typed = key.text().front();
    const bool digit = typed >= u'0' && typed <= u'9';
    const bool separator = !typed.isLetter() && Formats().shortDateFormat.contains(typed);
    return typed.isPrint() && !digit && !separator;
}

// Not the focus that comes and goes with windows and menus, nor that which the form moves itself.
bool IsUsersMove(const QFocusEvent& focus) {
    return focus.reason() == Qt::MouseFocusReason || focus.reason() == Qt::TabFocusReason ||
           focus.reason() == Qt::BacktabFocusReason || focus.reason() == Qt::ShortcutFocusReason;
}

std::function<QDate()> DateIn(const QLineEdit* edit) {
    return [edit] {
        const auto date = TryStrToDateTime(edit->text());
        return date ? date->Date() : QDate();
    };
}

}  // namespace

ReportDates::ReportDates(TFrmRep& form, TDtmNmPreno& data)
    : form_(form), data_(data), prompts_(data.application.prompts) {
    const DateTime today = data.application.clock.Today();
    Show(today, today);
    form.Edit2->installEventFilter(this);
    form.Edit3->installEventFilter(this);
    form.ZsFecha1->StartDate = DateIn(form.Edit2);
    form.ZsFecha2->StartDate = DateIn(form.Edit3);
    form.ZsFecha1->OnClick = [this] { ZsFecha1Click(); };
    form.ZsFecha2->OnClick = [this] { ZsFecha2Click(); };
}

void ReportDates::Propose() {
    const DateTime today = data_.application.clock.Today();
    const std::pair<DateTime, DateTime> candidates[] = {
        {form_.gDtFecInic, form_.gDtFecFina},
        {data_.QryNmPreno["fec_inic"].AsDateTime(), data_.QryNmPreno["fec_fina"].AsDateTime()},
        {TDtmGnLibre::PrimerDiaDelMes(today), TDtmGnLibre::UltimoDiaDelMes(today)},
    };
    for (const auto& [first, last] : candidates)
        if (first > DateTime() && last > DateTime()) return Show(first, last);
}

bool ReportDates::Edit2Exit() {
    return Store(*form_.Edit2, form_.gDtFecInic, "Inicial");
}

bool ReportDates::Edit3Exit() {
    return Store(*form_.Edit3, form_.gDtFecFina, "Final");
}

bool ReportDates::eventFilter(QObject* edit, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return IsForeignToDates(*static_cast<QKeyEvent*>(event));
    const bool entered = event->type() == QEvent::FocusIn;
    if ((entered || event->type() == QEvent::FocusOut) && IsUsersMove(*static_cast<QFocusEvent*>(event))) {
        // A message box cannot open, nor the focus move, in the middle of a change of focus.
        const auto handler =
            Guarded(prompts_, [=, this] { FocusMoved(static_cast<QLineEdit*>(edit), entered); });
        QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection);
    }
    return false;
}

void ReportDates::Show(DateTime first, DateTime last) {
    form_.Edit2->setText(DateToStr(first));
    form_.Edit3->setText(DateToStr(last));
}

bool ReportDates::Store(QLineEdit& edit, DateTime& date, const QString& which) {
    if (const auto typed = TryStrToDateTime(edit.text())) {
        date = *typed;
        return true;
    }
    edit.setFocus();
    prompts_.ShowError("Fecha " + which + " del Reporte Invalida. Por Favor Verifique!!!!");
    return false;
}

void ReportDates::FocusMoved(QLineEdit* edit, bool entered) {
    if (!form_.isVisible()) return;
    const bool first = edit == form_.Edit2;
    if (!entered)
        first ? Edit2Exit() : Edit3Exit();
    else if (form_.focusWidget() == edit)
        first ? RequireText(*form_.Edit3, "Final") : RequireText(*form_.Edit2, "Inicial");
}

void ReportDates::RequireText(QLineEdit& edit, const QString& which) {
    if (!edit.text().isEmpty()) return;
    edit.setFocus();
    prompts_.ShowError("Fecha " + which + " del Reporte es Nula!!!");
}

void ReportDates::ZsFecha1Click() {
    if (form_.ZsFecha1->Fecha() == "Unknown") return;
    form_.Edit2->setText(form_.ZsFecha1->Fecha());
    form_.gDtFecInic = StrToDateTime(form_.Edit2->text());
    RequireOrder("Fecha final de Reporte Inconsistente con la inicial!!!");
}

void ReportDates::ZsFecha2Click() {
    if (form_.ZsFecha2->Fecha() == "Unknown") return;
    form_.Edit3->setText(form_.ZsFecha2->Fecha());
    RequireOrder("Fecha Final de Reporte Inconsistente con la inicial!!!");
}

void ReportDates::RequireOrder(const QString& complaint) {
    if (StrToDateTime(form_.Edit2->text()) <= StrToDateTime(form_.Edit3->text())) return;
    prompts_.ShowError(complaint);
    form_.Edit3->clear();
    form_.Edit3->setFocus();
}

}  // namespace zolmar::vexora
