/*
 * Builds the data modules and forms of one load, ties them together and takes them down again. The
 * constructor has CrearFormas create everything first and then connects the main form and its
 * reports to the dialogs. Unload frees the module at once, or leaves that to the event loop when a
 * report or mailing is still on the stack.
 */
#include "host/module.h"

#include <QApplication>
#include <QTimer>

#include "mailing/mail_data_module.h"
#include "mailing/message_dialog.h"
#include "mailing/progress_window.h"
#include "platform/suite/employee_info_form.h"
#include "platform/suite/general_utilities.h"
#include "platform/suite/tree_data_module.h"
#include "query_screen/corrections_view.h"
#include "query_screen/lookup_dialog.h"
#include "report_dispatch/dialogs/cheque_dialog.h"
#include "report_dispatch/dialogs/fixed_concepts_dialog.h"
#include "report_dispatch/dialogs/sheet_progress_dialog.h"
#include "report_dispatch/dialogs/slip_message_dialog.h"

namespace zolmar::vexora {
namespace {

template <typename Object, typename... Arguments>
void Create(std::unique_ptr<Object>& reference, Arguments&&... arguments) {
    reference = std::make_unique<Object>(std::forward<Arguments>(arguments)...);
}

// An unload can't be refused, so the forms are hidden without being asked.
template <typename... Forms>
void CloseAndFree(std::unique_ptr<Forms>&... forms) {
    ((forms->hide(), forms.reset()), ...);
}

}  // namespace

Module::Module(Application& application) {
    // The main form exists before the dialogs, which need it as their parent, so it can't receive
    // them in its constructor and is connected afterwards.
    CrearFormas(application);
    FrmNmPreno->Connect(*Captura, *FrmInfoP50);
    FrmNmPreno->Reports().Connect(*FrmNmMsjInst, *FrmComFlex, *FrmCheques, *FrmProgress);
}

void Module::CrearFormas(Application& application) {
    // The order follows the references: DtmRfpre takes DtmNmPreno, and the main form takes three
    // of the modules. Moving a line above one that it depends on would dereference a null pointer.
    Create(DtmNmPreno, application);
    Create(DtmGnArbol);
    Create(DtmGnLibre);
    Create(DtmGnMailCliente, application.paths);
    Create(DtmRfpre, *DtmNmPreno);
    Create(FrmNmPreno, *DtmNmPreno, *DtmGnArbol, *DtmRfpre);
    // The dialogs open over the main form.
    QWidget* const screen = FrmNmPreno.get();
    Create(FrmNmMsjInst, application.prompts, screen);
    Create(FrmInfoP50, application.prompts, screen);
    Create(FrmComFlex, screen);
    Create(FrmCheques, application.prompts, screen);
    Create(FrmMensaje, application.prompts, screen);
    Create(FrmNmInlog, *DtmNmPreno, screen);
    Create(FrmProgress, screen);
    Create(FrmProgreso, application, screen);
    Create(Captura, application, screen);
}

void Module::Unload(std::unique_ptr<Module> module) {
    ReportDesk& reports = module->FrmNmPreno->Reports();
    // When no run is in progress, returning is enough: the parameter owns the module and frees it
    // here.
    if (!reports.InUse()) return;
    // The host may now destroy the frame that held the window.
    module->FrmNmPreno->setParent(nullptr);
    // Ownership passes from the smart pointer to the callback. The timer of zero milliseconds puts
    // the deletion off until control is back in the event loop, so no method of the module is
    // still running when it is freed.
    reports.Abandon(
        [doomed = module.release()] { QTimer::singleShot(0, qApp, [doomed] { delete doomed; }); });
}

Module::~Module() {
    // The dialogs go before the main form because it is their Qt parent, and would delete them
    // itself while these pointers still held them. The data modules come last, as the main form
    // refers to them.
    CloseAndFree(Captura, FrmProgreso, FrmProgress, FrmNmInlog, FrmMensaje, FrmCheques, FrmComFlex,
                 FrmInfoP50, FrmNmMsjInst, FrmNmPreno);
    DtmGnMailCliente.reset();
    DtmRfpre.reset();
    DtmGnLibre.reset();
    DtmGnArbol.reset();
    DtmNmPreno.reset();
}

}  // namespace zolmar::vexora
