// The options form and its dialogs over the sample payroll, without the main form.
#pragma once

#include "payroll_data/payroll_fixture.h"
#include "platform/server/sample/sample_payroll.h"
#include "report_dispatch/dialogs/fixed_concepts_dialog.h"
#include "report_dispatch/dialogs/slip_message_dialog.h"
#include "report_dispatch/options/options_form.h"

namespace zolmar::vexora {

struct OptionsFixture : SampleTest {
    OptionsFixture() {
        data.Connect(screen, trees);
        form.Connect(message, fixedConcepts);
        data.gFecDesd = {2026, 3, 1};
        data.gfecHast = {2026, 3, 31};
        data.QryGnUsuar.Reopen({sample::kAdministratorUser});
        WorkIn(sample::kMainCompany);
    }

    void WorkIn(int company) {
        application.Tag = company;
        data.QryEmpresa.Reopen({company});
        data.QryPeConfi.Reopen({company});
    }

    // Opens the screen's rows as its query by example would.
    void Select(const QString& tail) {
        data.QryNmPreno.SMainTable = "NM_PRENO";
        OpenStatement(data.QryNmPreno, ScreenStatement("NM_PRENO") + " " + tail);
    }

    FakeForms screen{*connection, prompts};
    TDtmGnArbol trees;
    TDtmNmPreno data{application};
    TFrmNmMsjInst message{prompts};
    TFrmComFlex fixedConcepts;
    TFrmRep form{data};
};

}  // namespace zolmar::vexora
