// What keeps a payroll row from being deleted, alone or with its selection.
#include "query_screen/screen_fixture.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

// Compared whole with the recorded errors, so capitals and punctuation count.
const QString kApproved = "Registro Aprobado, Debe Reversar Su Aprobación Antes de Borrarlo!!!";
const QString kClosed = "Periodo Se Encuentra bloqueado Para Edición de Novedades!!!";

// Each test tries the two ways of deleting, the current row and the whole selection, and then
// counts what is left in the tables. The yes is put in place before the trigger, because the
// question is asked while the action runs. It is assigned, not appended, so an answer left over
// from a refused deletion doesn't pile up.
struct Deleting : ScreenTest {
    // Gives a table name with its condition, ready to follow FROM or to be counted. It also serves
    // an UPDATE once a SET is put in before its WHERE.
    QString RowsOf(int employee, const QString& table = "nm_preno") {
        return table + QString(" WHERE cod_empr = 1 AND cod_empl = %1").arg(employee);
    }
    void DeleteRow() {
        prompts.answers = {true};
        Trigger("nbDelete");
    }
    void DeleteSelection() {
        prompts.answers = {true};
        Trigger("BorrarSeleccion1");
    }
    // Adds one novelty for each concept 1 row of the employee, with the same contract, date and
    // payroll type. Deleting such a row must take its novelty along.
    void AddSalaryNovelties(int employee) {
        database.Execute(
            "INSERT INTO nm_novss (cod_empr, cod_empl, nro_cont, fec_acum, tip_nomi)"
            " SELECT cod_empr, cod_empl, nro_cont, fec_acum, tip_nomi FROM nm_preno"
            " WHERE cod_empr = 1 AND cod_conc = 1 AND cod_empl = :e",
            {employee});
    }
    // As another user does while the screen is open.
    void LockPeriods(const QString& locked) {
        database.Execute("UPDATE nm_perio SET blo_nove = :b WHERE cod_empr = 1", {locked});
    }
};
ON_BOTH_ENGINES(Deleting);

TEST_P(Deleting, AnApprovedRowStaysWithItsSelectionUntilTheApprovalIsReversed) {
    AddSalaryNovelties(kPaidInCash);
    // Only concept 1 is approved; the employee's other rows are not, yet this is enough to keep
    // the whole selection.
    database.Execute(
        "UPDATE nm_preno SET ind_pr12 = 'S', fec_res4 = fec_acum, str_res5 = 'JEFE'"
        " WHERE cod_empr = 1 AND cod_empl = :e AND cod_conc = 1",
        {int{kPaidInCash}});
    const int novelties = Count("nm_novss");
    Load();
    Select(kPaidInCash);
    const int selected = Rows().RecordCount();
    ASSERT_GT(selected, 2);
    GoTo(kPaidInCash);
    DeleteRow();
    EXPECT_THAT(TakeErrors(), ElementsAre(kApproved));
    EXPECT_THAT(prompts.questions, IsEmpty()) << "refused before the question";

    // Starts the deletion from the first row, so the check on IND_PR12 below shows that the
    // refusal itself leaves the cursor on an approved row.
    Trigger("nbFirst");
    DeleteSelection();
    EXPECT_THAT(TakeErrors(), ElementsAre(kApproved));
    EXPECT_THAT(prompts.questions, IsEmpty()) << "refused before the question";
    EXPECT_EQ(Rows()["IND_PR12"].AsString(), "S") << "the row that stays is shown";
    EXPECT_EQ(Count(RowsOf(kPaidInCash)), selected);
    EXPECT_EQ(Count("nm_novss"), novelties);

    database.Execute("UPDATE nm_preno SET ind_pr12 = 'N', fec_res4 = NULL, str_res5 = NULL");
    // Selecting again reads the rows afresh, without the approval that was just removed in the
    // database.
    Select(kPaidInCash);
    DeleteSelection();
    EXPECT_EQ(Count(RowsOf(kPaidInCash)), 0);
    EXPECT_EQ(Count(RowsOf(kPaidInCash, "nm_novss")), 0);
}

TEST_P(Deleting, ARowApprovedAfterTheScreenReadItStaysWithItsSelection) {
    AddSalaryNovelties(kPaidInCash);
    const int novelties = Count("nm_novss");
    Load();
    Select(kPaidInCash);
    const int selected = Rows().RecordCount();
    ASSERT_GT(selected, 2);
    GoTo(kPaidInCash);
    // Changes the table only: the screen still holds the row as unapproved, so the refusal has to
    // come from reading the database again.
    ApproveElsewhere("row_guid = :id", {Rows()["ROW_GUID"].Value()});
    DeleteRow();
    EXPECT_THAT(TakeErrors(), ElementsAre(kApproved));
    EXPECT_EQ(Count(RowsOf(kPaidInCash)), selected);

    database.Execute("UPDATE nm_preno SET ind_pr12 = 'N', fec_res4 = NULL, str_res5 = NULL");
    Select(kPaidInCash);
    const Variant first = Rows().ValueAt(0, Rows()["ROW_GUID"]);
    // The deletion runs from the last row, so this one is met after all the others.
    ApproveElsewhere("row_guid = :id", {first});
    DeleteSelection();
    EXPECT_THAT(TakeErrors(), ElementsAre(kApproved));
    // The other rows were deleted before the approved one was met, so unchanged counts in both
    // tables mean that those deletions were undone.
    EXPECT_EQ(Count(RowsOf(kPaidInCash)), selected) << "all or nothing";
    EXPECT_EQ(Count("nm_novss"), novelties);
    EXPECT_EQ(Rows().RecordCount(), selected) << "the screen shows the rows that stay";
    EXPECT_EQ(Rows()["ROW_GUID"].Value(), first);
    EXPECT_EQ(Rows()["IND_PR12"].AsString(), "S");
}

TEST_P(Deleting, AClosedPeriodKeepsItsRowsInEveryTable) {
    AddSalaryNovelties(kPaidInCash);
    const int novelties = Count("nm_novss");
    Load();
    // The same index picks the table's name here and its entry in the combo box.
    for (const int table : {0, 1, 2}) {
        const QString name = QString(kPayrollTables[table].name).toLower();
        SCOPED_TRACE(name.toStdString());
        // Removes the approvals, so the closed period is the only reason left for a refusal.
        database.Execute("UPDATE " + name + " SET ind_pr12 = 'N' WHERE cod_empr = 1 AND cod_empl = :e",
                         {int{kPaidInCash}});
        LockPeriods("S");
        Form().ComboBox1->setCurrentIndex(table);
        Select(kPaidInCash);
        const int selected = Rows().RecordCount();
        ASSERT_GT(selected, 0);
        DeleteRow();
        DeleteSelection();
        Trigger("nbEdit");
        // One refusal for each of the three actions: deleting the row, deleting the selection and
        // editing.
        EXPECT_THAT(TakeErrors(), ElementsAre(kClosed, kClosed, kClosed));
        EXPECT_EQ(Count(RowsOf(kPaidInCash, name)), selected);
        EXPECT_FALSE(Rows().Editing());
        // Also leaves the periods open after the last pass, for the deletion that follows the
        // loop.
        LockPeriods("N");
    }
    EXPECT_EQ(Count("nm_novss"), novelties);

    Form().ComboBox1->setCurrentIndex(0);
    Select(kPaidInCash);
    const int selected = Rows().RecordCount();
    GoTo(kPaidInCash);
    // Counted before the deletion, because afterwards the current row is another one or none. The
    // date ties novelties to their row, so deleting one row must remove just these; with none of
    // them the last check would prove nothing.
    const int ofTheRow = database
                             .Value(
                                 "SELECT COUNT(*) FROM nm_novss WHERE cod_empr = 1 AND cod_empl = :e"
                                 " AND fec_acum = :d",
                                 {int{kPaidInCash}, Rows()["FEC_ACUM"].Value()})
                             .AsInteger();
    ASSERT_GT(ofTheRow, 0);
    DeleteRow();
    EXPECT_EQ(Count(RowsOf(kPaidInCash)), selected - 1) << "a period opened again is open at once";
    EXPECT_EQ(Count("nm_novss"), novelties - ofTheRow);
}

TEST_P(Deleting, WhatAnotherUserDoesWhileTheQuestionIsOpenHolds) {
    AddSalaryNovelties(kPaidInCash);
    const int novelties = Count("nm_novss");
    Load();
    const struct {
        // The statement run while the question is open, followed by the one that undoes it and the
        // message expected.
        const char* meanwhile;
        QString unlock, refusal;
    } cases[] = {
        {"UPDATE nm_perio SET blo_nove = 'S' WHERE cod_empr = 1",
         "UPDATE nm_perio SET blo_nove = 'N' WHERE cod_empr = 1", kClosed},
        {"UPDATE nm_preno SET ind_pr12 = 'S', fec_res4 = fec_acum, str_res5 = 'JEFE' WHERE cod_empr = 1",
         "UPDATE nm_preno SET ind_pr12 = 'N', fec_res4 = NULL, str_res5 = NULL", kApproved},
    };
    for (const auto& [meanwhile, unlock, refusal] : cases)
        for (const QString road : {"nbDelete", "BorrarSeleccion1"}) {
            SCOPED_TRACE(road.toStdString() + ": " + meanwhile);
            Select(kPaidInCash);
            const int selected = Rows().RecordCount();
            GoTo(kPaidInCash);
            // Runs after the checks that come before the question have passed and before the yes
            // takes effect, so only a check made after the answer can refuse. The single question
            // counted below shows that the first checks did pass.
            prompts.whileAsking = [&](const QString&) { database.Execute(meanwhile); };
            prompts.answers = {true};
            Trigger(road);
            // The callback refers to this pass's variables and must not outlive them.
            prompts.whileAsking = nullptr;
            EXPECT_EQ(prompts.questions.size(), 1);
            // Emptied so that the next of the four passes can again expect exactly one question.
            prompts.questions.clear();
            EXPECT_THAT(TakeErrors(), ElementsAre(refusal));
            EXPECT_EQ(Count(RowsOf(kPaidInCash)), selected);
            EXPECT_EQ(Rows().RecordCount(), selected) << "the screen shows the rows that stay";
            EXPECT_EQ(Count("nm_novss"), novelties);
            // The next pass must start from open periods and unapproved rows, or it would be
            // refused before its question.
            database.Execute(unlock);
        }
}

TEST_P(Deleting, ARowWhoseContractIsGoneKeepsThePeriodOfItsOwnGroup) {
    const QString untold =
        "No se puede saber el periodo del registro, porque su contrato no existe: se trata como un periodo "
        "bloqueado para edición de novedades.";
    const Variant group = database.Value("SELECT MAX(cod_gpro) FROM " + RowsOf(kPaidInCash));
    // With a single group in all the employee's rows, the one saved value is enough to restore
    // them at the end.
    ASSERT_EQ(database.Value("SELECT MIN(cod_gpro) FROM " + RowsOf(kPaidInCash)), group);
    // Without the contract, only the group stored in the row can lead to its period.
    database.Execute("DELETE FROM nm_contr WHERE cod_empr = 1 AND cod_empl = :e", {int{kPaidInCash}});
    Load();
    const struct {
        const char* locked;
        Variant group;
        QString refusal;
    } cases[] = {
        {"S", group, kClosed},
        {"N", 99, untold},  // a group that doesn't exist
        {"N", Variant::Null(), untold},
    };
    for (const auto& [locked, rowGroup, refusal] : cases) {
        SCOPED_TRACE(rowGroup.AsString().toStdString());
        LockPeriods(locked);
        // The text becomes "UPDATE nm_preno SET cod_gpro = :g WHERE cod_empr = 1 AND cod_empl =
        // ...".
        database.Execute("UPDATE " + RowsOf(kPaidInCash).replace(" WHERE", " SET cod_gpro = :g WHERE"),
                         {rowGroup});
        Select(kPaidInCash);
        const int selected = Rows().RecordCount();
        ASSERT_GT(selected, 2);
        GoTo(kPaidInCash);
        DeleteRow();
        DeleteSelection();
        EXPECT_THAT(TakeErrors(), ElementsAre(refusal, refusal));
        EXPECT_EQ(Count(RowsOf(kPaidInCash)), selected);
    }
    // The row's own group, with its period open.
    database.Execute("UPDATE " + RowsOf(kPaidInCash).replace(" WHERE", " SET cod_gpro = :g WHERE"), {group});
    // The contract is still missing here, so its absence alone doesn't stop a deletion when the
    // group leads to an open period.
    Select(kPaidInCash);
    DeleteSelection();
    EXPECT_EQ(Count(RowsOf(kPaidInCash)), 0);
}

TEST_P(Deleting, WithoutTheDeletePermissionNoRowGoes) {
    // Logs in before loading, so the screen opens with this user's permissions.
    LogIn(kClerkUser, 1);
    Load();
    const int all = Count("nm_preno");
    GoTo(kPaidInCash);
    DeleteRow();
    EXPECT_THAT(TakeErrors(), ElementsAre("Usuario No Tiene Permiso De Borrado"));
    EXPECT_THAT(prompts.questions, IsEmpty()) << "refused before the question";
    Select(kPaidInCash);
    DeleteSelection();
    // The selection's refusal arrives as a message, whereas the single row's arrives as an error,
    // so each is looked for in its own list.
    EXPECT_THAT(prompts.messages, ElementsAre("Usuario No Tiene Permiso De Borrado"));
    EXPECT_EQ(Count("nm_preno"), all);
}

}  // namespace
}  // namespace zolmar::vexora
