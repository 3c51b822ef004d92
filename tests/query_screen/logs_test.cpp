// The corrections log, the audit log and the deletion of a selection.
#include "query_screen/screen_fixture.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

const QString kRefusal = "Usuario no tiene permiso para realizar este movimiento.";

struct Logs : ScreenTest {
    // Builds the text that Count takes, table first: employee 5 gives "nm_preno WHERE cod_empr = 1
    // AND cod_empl = 5".
    QString RowsOf(int employee, const QString& table = "nm_preno") {
        return table + QString(" WHERE cod_empr = 1 AND cod_empl = %1").arg(employee);
    }
    // Moves the screen to the employee as a side effect, so the commands that follow act on that
    // row.
    bool IsMarked(int employee) {
        GoTo(employee);
        return Background("DBECodEmpl") == Qt::red;
    }
    // Queues the Yes before the command, since the question is asked while the command runs.
    void DeleteSelection() {
        prompts.answers = {true};
        Trigger("BorrarSeleccion1");
    }
    // Replaces the table's content with one novelty for each nm_preno row of concept 1, so the
    // tests can count what a deletion takes along.
    void AddSalaryNovelties() {
        database.Execute("DELETE FROM nm_novss");
        database.Execute(
            "INSERT INTO nm_novss (cod_empr, cod_empl, nro_cont, fec_acum, tip_nomi)"
            " SELECT cod_empr, cod_empl, nro_cont, fec_acum, tip_nomi FROM nm_preno WHERE cod_conc = 1");
    }
    // One column of the viewer that the command opens.
    QStringList Viewed(const QString& command, int column) {
        // Filled by the handler while the viewer is open; if the viewer never appears, the list
        // comes back empty.
        QStringList texts;
        WhenShown("FrmLogAuditoria",
                  [&](QDialog& viewer) { texts = ColumnTexts(viewer, "DBGrdAuditoria", column); });
        Trigger(command);
        return texts;
    }
};
ON_BOTH_ENGINES(Logs);

TEST_P(Logs, CorrectionsLogMarksItsEmployeesInTheirCompanyOnly) {
    database.Execute("DELETE FROM nm_inlog");
    // An entry of another company. It must not mark anyone in company 1 and must outlive the
    // clearing of the log at the end.
    database.Execute("INSERT INTO nm_inlog (cod_empr, cod_empl) VALUES (2, 5)");
    Load();
    EXPECT_FALSE(IsMarked(kPaidInCash));
    Click(Form(), "SpdBttnInsertaLog");
    // A second click for the same employee adds no second entry, as the single name in the view
    // below shows.
    Click(Form(), "SpdBttnInsertaLog");
    EXPECT_FALSE(IsMarked(kClerk));
    EXPECT_TRUE(IsMarked(kPaidInCash));
    WhenShown("FrmNmInlog", [&](QDialog& view) {
        EXPECT_THAT(ColumnTexts(view, "DBGrdLog", 3), ElementsAre(Text("DBEdit16")));
    });
    Click(Form(), "SpdBttnConsultaLog");
    EXPECT_TRUE(IsMarked(kPaidInCash));

    ChooseCompany(kChileanCompany);
    EXPECT_FALSE(IsMarked(kPaidInCash));
    ChooseCompany(kMainCompany);
    EXPECT_TRUE(IsMarked(kPaidInCash));
    Click(Form(), "SpdBttnBorrarLog");
    EXPECT_FALSE(IsMarked(kPaidInCash));
    // The entry left is the one of company 2.
    EXPECT_EQ(Count("nm_inlog"), 1);
}

TEST_P(Logs, AuditViewersShowWhoChangedWhichRowAndWhen) {
    Load();
    GoTo(kPaidInCash);
    for (const char* amount : {"100", "250,5"}) {
        Enter("DBEval_tota", amount);
        Trigger("nbPost");
    }
    // Moves the clock so that the deletion is stamped 10:31, apart from the corrections at 10:30.
    clock.Wait(std::chrono::minutes(1));
    GoTo(kPaidBySlip);
    prompts.answers = {true};
    Trigger("nbDelete");

    // Newest first: the deletion, then the two corrections. LogGeneral2 below lists the deletion
    // alone.
    EXPECT_THAT(Viewed("LogGeneral1", 2), ElementsAre("Borrado", "Modificación", "Modificación"));
    EXPECT_THAT(Viewed("LogGeneral2", 0), ElementsAre("31/03/2026 10:31:00"));
    EXPECT_THAT(Viewed("LogGeneral2", 1), ElementsAre("ADMIN"));
    EXPECT_THAT(Viewed("LogGeneral2", 3), ElementsAre("28777444"));
    GoTo(kPaidInCash);
    // Shows the history of the current row only. The latest entry gives old and new value, and the
    // one before it ends in the 100 it started from.
    EXPECT_THAT(Viewed("LogRegistro2", 4), ElementsAre("Valor Total: 100 → 250,5", HasText("→ 100")));
    ChooseCompany(kChileanCompany);
    EXPECT_THAT(Viewed("LogGeneral1", 0), IsEmpty());
}

TEST_P(Logs, ChangeThatCannotBeLoggedIsNotMade) {
    Load();
    // Dropped after loading, so the only thing that fails is writing the audit entry; the change
    // must then be undone with it.
    database.Execute("DROP TABLE gn_logda");
    Enter("DBEobs_erva", "SIN RASTRO");
    Trigger("nbPost");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("log de auditoría")));
    EXPECT_EQ(Count("nm_preno WHERE obs_erva = 'SIN RASTRO'"), 0);
}

TEST_P(Logs, DeletingASelectionAsksLogsAndKeepsTheRowsOwnRule) {
    AddSalaryNovelties();
    Load();
    const int all = Count("nm_preno");
    Select(kPaidInCash);
    const int selected = Rows().RecordCount();
    // No answer is queued, so the question counts as No and nothing may be deleted.
    Trigger("BorrarSeleccion1");
    EXPECT_THAT(prompts.questions, ElementsAre("Realmente Desea Borrar Toda La Selección?"));
    EXPECT_EQ(Count("nm_preno"), all);

    DeleteSelection();
    EXPECT_EQ(Form().TotRegistros(), 0);
    EXPECT_EQ(Count("nm_preno"), all - selected);
    // One audit entry for each deleted row, not one for the whole command.
    EXPECT_EQ(Count("gn_logda"), selected);
    EXPECT_EQ(Count(RowsOf(kPaidInCash, "nm_novss")), 0);

    Select(kPaidBySlip);
    GoTo(kPaidBySlip);
    prompts.answers = {true};
    Trigger("nbDelete");
    // Deleting this single row leaves one novelty of the employee, whereas the deletion of the
    // selection above left none for its own employee.
    EXPECT_EQ(Count(RowsOf(kPaidBySlip, "nm_novss")), 1);
    EXPECT_EQ(Count("gn_logda"), selected + 1);
}

TEST_P(Logs, AFailedDeletionDeletesNothingAndLeavesTheScreenWorking) {
    AddSalaryNovelties();
    Load();
    Select(kPaidInCash);
    const int selected = Rows().RecordCount();
    int allowed = 2;
    application.session.pBeforeDele = [&](SClientDataSet&) {
        // The test comes before the decrement: the first two calls see 2 and 1 and pass, the third
        // sees 0 and throws. Afterwards the counter is negative, so the single deletion further
        // down goes through.
        if (allowed-- == 0) throw Error("Hasta aquí");
    };
    const int novelties = Count("nm_novss");
    DeleteSelection();
    EXPECT_THAT(TakeErrors(), ElementsAre("Hasta aquí"));
    // Two rows had already passed the hook when the third failed, so their deletion, novelties and
    // audit entries must all be rolled back.
    EXPECT_EQ(Count(RowsOf(kPaidInCash)), selected) << "all or nothing";
    EXPECT_EQ(Form().TotRegistros(), selected);
    EXPECT_EQ(Count("nm_novss"), novelties);
    EXPECT_EQ(Count("gn_logda"), 0);

    GoTo(kPaidInCash);
    prompts.answers = {true};
    Trigger("nbDelete");
    EXPECT_EQ(Count("nm_novss"), novelties - 1);
    EXPECT_EQ(Count("gn_logda"), 1);
}

TEST_P(Logs, OwnRecordRuleRefusesASelectionThatHoldsTheUser) {
    Load();
    // Corrections made before the clerk logs in give both employees an audit entry, so the viewers
    // have something to hide and something to show.
    for (const int employee : {kClerk, kPaidInCash}) {
        GoTo(employee);
        Enter("DBEobs_erva", "REVISADO");
        Trigger("nbPost");
    }
    LogIn(kClerkUser, 1);
    Load();
    const int all = Count("nm_preno");
    DeleteSelection();
    for (const char* viewer : {"LogGeneral1", "LogGeneral2", "LogRegistro2"}) Trigger(viewer);
    // One refusal for the deletion and one for each of the three viewers, because the selection
    // still holds the user's own rows.
    EXPECT_EQ(TakeErrors(), QStringList(4, kRefusal));
    EXPECT_EQ(Rows()["COD_EMPL"].AsInteger(), kClerk);

    Select(kPaidInCash);
    DeleteSelection();
    // Without the user's own rows another rule answers: this user has no right to delete at all.
    EXPECT_THAT(prompts.messages, ElementsAre("Usuario No Tiene Permiso De Borrado"));
    EXPECT_EQ(Count("nm_preno"), all);
    EXPECT_THAT(Viewed("LogGeneral1", 3), ElementsAre("24555111"));
    // LogRegistro2 follows the current row, so the corrected one has to be found first.
    ASSERT_TRUE(Rows().Locate("obs_erva", {"REVISADO"}));
    EXPECT_THAT(Viewed("LogRegistro2", 4), ElementsAre(HasText("REVISADO")));
}

TEST_P(Logs, UserCannotHandAnOwnRowToAnotherEmployee) {
    LogIn(kClerkUser, 1);
    Load();
    GoTo(kClerk);
    Trigger("nbEdit");
    // Accepts whichever employee the list stands on; the assertion below makes sure it is not the
    // clerk.
    WhenShown("Captura", [](QDialog& employees) { Click(employees, "BitBtnAceptar"); });
    Click(Form(), "ZPField2");
    ASSERT_NE(Rows()["COD_EMPL"].AsInteger(), kClerk);
    Trigger("nbPost");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("no tiene permiso")));
    // The rule must look at the owner as stored, since the row on screen already names someone
    // else.
    EXPECT_EQ(Stored("cod_empl").AsInteger(), kClerk);
}

}  // namespace
}  // namespace zolmar::vexora
