/*
 * Works the payroll module the way a user would, by setting its controls and clicking its buttons.
 * The constructor logs in and starts watching the application's events; OpenScreen must come next,
 * since it creates the module that Choose and Press work on. Dialogs that open during a click are
 * filled in and accepted by the event filter.
 */
#include "clerk.h"

#include "mailing/message_dialog.h"
#include "platform/runtime/formats.h"
#include "platform/server/sample/sample_payroll.h"
#include "report_dispatch/dialogs/cheque_dialog.h"

namespace zolmar::bench {
namespace {

void OrderEveryCheque(vexora::TFrmCheques& dialog) {
    for (QCheckBox* form : dialog.findChildren<QCheckBox*>()) form->setChecked(true);
    dialog.EdtPago->setText(DateToStr(kLastDay));
    dialog.EdtCheque->setText("1");
    dialog.accept();
}

void OrderProtectedPdfs(vexora::TFrmMensaje& dialog) {
    dialog.RequirePdf();
    // The cast is to a reference, so a widget of another type throws instead of being passed over.
    dynamic_cast<RadioGroup&>(*dialog.findChild<QWidget*>("RdGrpProteg")).SetItemIndex(SlipOrder::Protected);
    dialog.accept();
}

// Does nothing unless the shown object is of the type that the answer takes, so the filter can try
// each answer in turn. The call is queued because the Show event comes while the dialog is still
// being shown; it runs when events are next processed. The dialog is its context, so the call is
// dropped if the dialog is destroyed first.
template <typename Dialog>
void AnswerWith(QObject* shown, void (*answer)(Dialog&)) {
    if (auto* dialog = dynamic_cast<Dialog*>(shown))
        QMetaObject::invokeMethod(
            dialog, [=] { answer(*dialog); }, Qt::QueuedConnection);
}

}  // namespace

Clerk::Clerk(const QString& alias) {
    application.LogIn(alias, sample::kAdministratorUser, kPassword, sample::kMainCompany);
    // On the application object, the filter sees the events of every widget, including dialogs
    // that do not exist yet.
    qApp->installEventFilter(this);
}

void Clerk::OpenScreen() {
    module = std::make_unique<vexora::Module>(application);
    Screen().CambiarTamano(1280, 720);
    Screen().show();
    QCoreApplication::processEvents();
    // A company with more rows than the screen shows unfiltered is shown through a filter on it.
    if (Data().QryNmPreno.IsEmpty()) {
        Screen().DBQbe1->SetCriteria({{{"COD_EMPR", Comparison::Equal, {sample::kMainCompany}}}});
        Screen().DBQbe1->Zquery();
    }
    if (Data().QryNmPreno.IsEmpty()) throw Error("The screen opened without rows");
}

void Clerk::Choose(const QString& boxes) {
    vexora::TFrmRep& form = Options();
    form.show();
    form.RdGrpSalida->SetItemIndex(vexora::TFrmRep::kPrintItem);
    form.Edit2->setText(DateToStr(kFirstDay));
    form.Edit3->setText(DateToStr(kLastDay));
    for (const QString& name : boxes.split(u' ', Qt::SkipEmptyParts)) {
        auto* box = form.findChild<QCheckBox*>(name);
        if (!box) throw Error("The options form has no box " + name);
        box->setChecked(true);
    }
    // Whether a selection is enabled is read only after the boxes have been ticked.
    for (TZSDBQbe* selection : {form.ZSDBQbe1, form.ZSDBQbe2, form.ZSDBQbe3, form.ZSDBQbe4})
        if (selection->isEnabled()) selection->Zquery();
    QCoreApplication::processEvents();
}

Cost Clerk::Press(QAbstractButton& button) {
    const Cost cost = Measure([&] { button.click(); });
    // The list is not emptied here, so an error gathered before this click also throws.
    if (!prompts.errors.isEmpty()) throw Error(prompts.errors.join(u'\n'));
    return cost;
}

bool Clerk::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        AnswerWith(watched, OrderEveryCheque);
        AnswerWith(watched, OrderProtectedPdfs);
    }
    // False lets the event go on to its receiver, so the dialog is shown as usual.
    return false;
}

}  // namespace zolmar::bench
