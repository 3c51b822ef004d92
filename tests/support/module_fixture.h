// The whole module on a fresh sample database, with a scripted user.
//
//     using Cheques = ModuleTest;
//     ON_BOTH_ENGINES(Cheques);
//     TEST_P(Cheques, ...) {
//         Load("A");
//         WhenShown("FrmRep", [&](QDialog& options) { Click(options, "..."); });
//         Click(Form(), "spbReporte");
//     }
#pragma once

#include <QAction>

#include "host/host_session.h"
#include "host/module.h"
#include "platform/server/sample/sample_payroll.h"
#include "support/matchers.h"
#include "support/test_database.h"
#include "support/window_driver.h"

namespace zolmar::vexora {

struct ModuleTest : SampleTest {
    // Creates the module, after freeing any earlier one, and shows its window. `parameters` are the host's.
    void Load(QString parameters = {}) {
        module.reset();
        application.session.gSlParams.reset();
        if (!parameters.isEmpty()) application.session.gSlParams = ExtraerParametros(parameters);
        module = std::make_unique<Module>(application);
        Form().CambiarTamano(1280, 720);
        Form().show();
        Activate();
    }

    // Gives the focus back to the main form, as a desktop does when a dialog closes.
    void Activate() {
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }

    TFrmNmPreno& Form() { return *module->FrmNmPreno; }
    TDtmNmPreno& Data() { return *module->DtmNmPreno; }
    SClientDataSet& Rows() { return Data().QryNmPreno; }

    // A command of the main form's menus.
    void Trigger(const QString& action) { Find<QAction>(Form(), action).trigger(); }
    void ChooseCompany(int company) { Form().cmbEmpresa->SetCodigo(QString::number(company)); }
    // Narrows the screen's selection as its criteria dialog does.
    void Filter(std::vector<Condition> conditions) {
        Form().DBQbe1->SetCriteria({std::move(conditions)});
        Form().DBQbe1->Zquery();
    }
    void WhenShown(const QString& dialog, DialogDriver::Work work) {
        dialogs.WhenShown(dialog, std::move(work));
    }

    // A test takes the errors that it expects; any left over fail it.
    QStringList TakeErrors() { return std::exchange(prompts.errors, {}); }
    void TearDown() override { EXPECT_THAT(prompts.errors, testing::IsEmpty()); }

    DialogDriver dialogs;
    std::unique_ptr<Module> module;
};

}  // namespace zolmar::vexora
