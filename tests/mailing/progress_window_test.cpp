/*
 * Checks the two ways progress reaches the screen: a window that reads its row from the database
 * when refreshed, and a poller that is told the figures directly.
 */
#include "mailing/progress_window.h"

#include <QPushButton>

#include "support/matchers.h"
#include "support/test_database.h"

namespace zolmar::vexora {
namespace {

using ProgressWindow = BareTest;
ON_BOTH_ENGINES(ProgressWindow);

// Session 4's row is there to be ignored. The total of 2 comes from gInRecordCount, as the row's
// own num_rgpr is 0.
TEST_P(ProgressWindow, ShowsItsOwnSessionsRowAndTurnsFromGreenToRed) {
    database.Execute(
        "INSERT INTO gn_rgpro (cod_empr, rmt_ipro, nro_regi, num_rgpr, cod_empl, nom_empl) VALUES (1, 4, 3, 9, 1, 'OTRO'), (1, 5, 0, 0, 22, 'LUIS')");
    TFrmProgreso window(application);
    window.gInSessionID = 5;
    window.gInRecordCount = 2;
    window.gDCOMCnction = connection.get();
    window.FormShow();
    const auto shown = [&](int done) {
        database.Execute("UPDATE gn_rgpro SET nro_regi = :n WHERE rmt_ipro = 5", {done});
        // The click makes the window read the row just updated, so no timer has to run.
        window.findChild<QPushButton*>("BitBtnActualizar")->click();
        return window.findChild<QLabel*>("LblNomEmpl")->text() + '|' +
               window.findChild<QLabel*>("LblItemActual")->text() + '|' +
               window.findChild<QProgressBar*>("GgePorProc")->palette().color(QPalette::Highlight).name();
    };
    // The first employee is named as soon as the work on them begins; the gauge stays.
    EXPECT_EQ(shown(0), "22 LUIS|0 de 2|#00ff00");
    // Halfway, at 1 of 2, the gauge is yellow: full green and full red together.
    EXPECT_EQ(shown(1), "22 LUIS|1 de 2|#ffff00");
    EXPECT_EQ(shown(2), "22 LUIS|2 de 2|#ff0000");
}

TEST(ProcessPoller, FollowsALocalProcessWithoutAServer) {
    FakeEnvironment fake;
    QProgressBar gauge;
    QLabel employee, elapsed, count, status;
    TEstTimer poller(fake.environment);
    poller.Inicializar({&gauge, &employee, &elapsed, &count, &status}, 10, TEstTimer::Mode::Local);
    // The labels are read straight after this call without any wait, so registering must itself
    // write them. The 4 and 8 given here become "4 de 8".
    poller.RegistrarProceso({.start = fake.clock.Now()}, {22, "LUIS", 4, 8, "Liquidando"});
    EXPECT_EQ(count.text() + '|' + status.text(), "4 de 8|Liquidando");
}

}  // namespace
}  // namespace zolmar::vexora
