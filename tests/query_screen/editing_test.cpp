// Filtering, correcting and exporting rows through the screen's controls.
#include <QAbstractItemModelTester>
#include <QPlainTextEdit>

#include "query_screen/screen_fixture.h"
#include "support/full_disk.h"
#include "support/programs.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Editing = ScreenTest;
// The suite's parameter is the database engine, which GetParam returns; the test on closing
// periods uses it to skip itself on SQLite.
ON_BOTH_ENGINES(Editing);

// Each value holds text that could be read as SQL or as a marker: a lone quote, a condition that
// is true for every row, an ORDER BY, a comment with a parameter name. The filter has to treat
// them as plain data, so exactly the two rows that hold the value may come back.
TEST_P(Editing, FilterValueSelectsExactlyTheRowsThatHoldIt) {
    Load();
    // Watches the grid's model through all the filtering below; in Fatal mode the first
    // inconsistent signal or index aborts the run.
    const QAbstractItemModelTester tester(Form().DBGFrm->model(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const QString value : {"O'HARA", "PLAN. B", "x' OR '1'='1", "A ORDER BY B", "/*IDENEMPLE*/ :P"}) {
        SCOPED_TRACE(value.toStdString());
        // Written behind the loaded form, so the filter can find the value only by asking the
        // database again.
        database.Execute("UPDATE nm_preno SET obs_erva = :v WHERE cod_empl = :e", {value, int{kApprentice}});
        // The handler must be registered before the click that opens the dialog, because the
        // checks right after that click already rely on the criteria it enters.
        WhenShown("FrmQbe", [&](QDialog& criteria) {
            auto& field = Find<QComboBox>(criteria, "Field0");
            field.setCurrentIndex(field.findText("Observaciones"));
            TypeInto(criteria, "Value0", value);
            criteria.accept();
        });
        Click(Form(), "DBQbe1");
        EXPECT_THAT(ColumnTexts(Form(), "DBGFrm", Form().NumCol("obs_erva")), ElementsAre(value, value));
        // The answer to the file prompt is set anew for each pass, and the exported count must
        // agree with the two rows in the grid.
        prompts.files = {home.filePath("filas.xlsx")};
        Trigger("Exportar1");
        EXPECT_THAT(prompts.messages.last(), HasText("Se exportaron 2 registros"));
    }
    EXPECT_EQ(Form().LblFiltro->text(), "Filtrado por Observaciones");
}

TEST_P(Editing, AnExportCutShortOnAFullDiskSaysWhyAndLeavesNoBook) {
    Load();
    const QString path = home.filePath("filas.xlsx");
    prompts.files = {path};
    {
        // The limit lasts only for this block, so the checks below run after it is lifted.
        const FullDisk full(4'096);
        Trigger("Exportar1");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("El archivo supera el tamaño permitido")));
    EXPECT_THAT(prompts.messages, Not(Contains(HasText("Se exportaron"))));
    // The part written before the failure must be gone too, or a truncated book would pass for a
    // finished export.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_P(Editing, RowsComeByDateThenKeyAndARefreshAfterAnEditLeavesThemInPlace) {
    Load();
    // Collects date and key of each row in the order shown. Pairs compare by their first member
    // and then by the second, which is the order the screen promises.
    const auto shown = [&] {
        std::vector<std::pair<qint64, QString>> keys;
        for (int row = 0; row < Rows().RecordCount(); ++row)
            keys.emplace_back(Rows().ValueAt(row, Rows()["FEC_ACUM"]).AsDateTime().Seconds(),
                              Rows().ValueAt(row, Rows()["ROW_GUID"]).AsString());
        return keys;
    };
    const auto before = shown();
    // With no rows or a single one the order check below would pass without proving anything.
    ASSERT_GT(before.size(), 100u);
    // Looks for a neighbour that is greater than or equal to the next one; finding none means
    // strictly ascending, so no duplicates either. The pairs (10, "a"), (10, "b") pass, while (10,
    // "b"), (10, "a") or two equal pairs would be found.
    EXPECT_TRUE(std::ranges::adjacent_find(before, std::greater_equal{}) == before.end());
    // PostgreSQL writes the changed row after all the others.
    Rows().First();
    Rows().Edit();
    // The amount is part of neither sort key, so the list of keys must come out identical after
    // the refresh.
    Rows()["VAL_ACUM"].SetValue(777);
    Rows().Post();
    Trigger("nbRefresh");
    EXPECT_EQ(shown(), before);
    // Shows that the refresh did bring the new amount, and that the edited row is still the first.
    EXPECT_EQ(Rows().ValueAt(0, Rows()["VAL_ACUM"]), 777);
}

TEST_P(Editing, OnlyVisibleRowsAreComputed) {
    Load("A");
    int computed = 0;
    // Wraps the screen's own handler to count its calls. The init capture copies the old handler
    // before the assignment replaces it; without forwarding to it the calculated fields would stay
    // empty.
    Rows().OnCalcFields = [&, compute = Rows().OnCalcFields](SClientDataSet& row) {
        ++computed;
        compute(row);
    };
    Trigger("nbLast");
    Form().DBGFrm->scrollTo(Form().DBGFrm->model()->index(Rows().Position(), Form().NumCol("DtfNomEmpl")));
    // Rendering the form makes the grid ask for the cells it shows, which is what triggers the
    // calculations being counted.
    Form().grab();
    EXPECT_GT(Rows().RecordCount(), 1000);
    // The lower bound rules out a grid that painted nothing; the upper one, against more than 1000
    // loaded rows, rules out computing the whole set.
    EXPECT_THAT(computed, testing::AllOf(testing::Gt(5), testing::Lt(60)));
}

TEST_P(Editing, AmountAndConceptBringTheirCompanions) {
    // A value set just for this test, so a stored 77 can only have been fetched from the concept.
    database.Execute("UPDATE nm_conce SET cod_acum = 77 WHERE cod_conc = :c", {int{kTravel}});
    Load();
    GoTo(kPaidInCash);
    // The decimal comma is read as 1500.5, and the same amount is copied to VAL_REAL, which nobody
    // typed.
    Enter("DBEval_acum", "1500,5");
    EXPECT_EQ(Background("DBEdit16"), kLightGrey);
    EXPECT_EQ(Rows()["VAL_REAL"].Value(), 1500.5);
    // Overwrites the copied amount; the stored 7 below shows that neither the concept nor the post
    // copies val_acum over it again.
    Enter("DBEval_real", "7");
    Enter("DBEcod_conc", QString::number(kTravel));
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((VariantArray{Stored("val_acum"), Stored("val_real"), Stored("cod_acum")}),
                ElementsAre(1500.5, 7, 77));
    EXPECT_TRUE(Form().PageControl1->ChkRegManual->isChecked());
    EXPECT_EQ(Background("DBEdit16"), Qt::white);
}

TEST_P(Editing, ChangingAnApprovedRowTakesItsApprovalAway) {
    // Approves the employee's rows directly in the database before loading, so the screen starts
    // from approved rows.
    database.Execute(
        "UPDATE nm_preno SET ind_pr12 = 'S', fec_res4 = fec_acum, str_res5 = 'JEFE' WHERE cod_empr = 1 AND"
        " cod_empl = :e",
        {int{kPaidInCash}});
    // Table and condition in one text, as Count takes them; it covers every approved row of the
    // company, not only the one edited.
    const QString approved =
        "nm_preno WHERE cod_empr = 1 AND ind_pr12 = 'S' AND fec_res4 IS NOT NULL AND"
        " str_res5 = 'JEFE'";
    const int before = Count(approved);
    Load();
    GoTo(kPaidInCash);
    Enter("DBEval_acum", "1500");
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(
        (VariantArray{Stored("val_acum"), Stored("ind_pr12"), Stored("fec_res4"), Stored("str_res5")}),
        ElementsAre(1500, "N", Variant::Null(), Variant::Null()));
    EXPECT_EQ(Rows()["IND_PR12"].AsString(), "N");
    // Exactly one approval may go: if three rows matched before, two must match now. An update by
    // employee instead of by row would lower the count further if the employee had several.
    EXPECT_EQ(Count(approved), before - 1) << "the other rows keep theirs";
}

// The approval arrives after the edit has begun, so the screen's copy still says N while the table
// says otherwise. A post that wrote only the fields changed on screen would leave the approval
// standing on a new amount.
TEST_P(Editing, AnApprovalGivenWhileTheRowIsBeingChangedEndsWithThePost) {
    Load();
    GoTo(kPaidInCash);
    ASSERT_EQ(Rows()["IND_PR12"].AsString(), "N");
    const Variant row = Rows()["ROW_GUID"].Value();
    Enter("DBEval_acum", "1500");
    // Has to come after the entry above, which opens the edit on the unapproved copy.
    ApproveElsewhere("row_guid = :id", {row});
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(
        (VariantArray{Stored("val_acum"), Stored("ind_pr12"), Stored("fec_res4"), Stored("str_res5")}),
        ElementsAre(1500, "N", Variant::Null(), Variant::Null()));
    EXPECT_FALSE(Rows().Editing());
    // Null date and text are shown as empty edits.
    EXPECT_THAT((QStringList{Text("DBEind_pr12"), Text("DBEfec_res4"), Text("DBEstr_res5")}),
                ElementsAre("N", "", ""))
        << "the screen shows the row as it is stored";
}

TEST_P(Editing, ATypedContractIsOneOfTheEmployeesAndBringsItsPlace) {
    Load();
    GoTo(kTwoContracts);
    // Picks whichever of the two contracts the row does not have. The text is trimmed before
    // comparing, since padding would make "1 " differ from "1".
    const QString other = Rows()["NRO_CONT"].AsString().trimmed() == "1" ? "2" : "1";
    // Reads a column of the other contract straight from the table, as the expected value for what
    // the screen copies.
    const auto ofContract = [&](const QString& column) {
        return database.Value("SELECT " + column +
                                  " FROM nm_contr WHERE cod_empr = 1 AND cod_empl = :e AND"
                                  " nro_cont = :n",
                              {int{kTwoContracts}, other});
    };
    // If both contracts had the same cost centre, the comparison below would pass for that column
    // even when nothing was copied.
    ASSERT_NE(Compare(ofContract("cod_ccos"), Rows()["COD_CCOS"].Value()), 0);
    // A number that neither contract has is refused at once, and the field can then be corrected
    // within the same attempt.
    Enter("DBEnro_cont", "9");
    EXPECT_THAT(TakeErrors(), ElementsAre("Numero de Contrato NO Existe/Inactivo!!!"));
    Enter("DBEnro_cont", other);
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    for (const QString column : {"nro_cont", "cod_ccos", "cod_cenp", "cod_tnom", "cod_niv6", "rmt_nive"})
        EXPECT_EQ(Compare(Stored(column), ofContract(column)), 0) << column.toStdString();

    // Deactivates the contract the row had at first, now that the row has moved to the other one:
    // if other is "2", contract "1" becomes inactive.
    database.Execute(
        "UPDATE nm_contr SET ind_acti = 'I' WHERE cod_empr = 1 AND cod_empl = :e AND nro_cont = :n",
        {int{kTwoContracts}, other == "1" ? "2" : "1"});
    Enter("DBEnro_cont", other == "1" ? "2" : "1");
    // An inactive contract leads to a question rather than an error. No answer was queued, which
    // counts as No and ends the edit with the stored contract unchanged.
    EXPECT_THAT(prompts.questions, ElementsAre(HasText("No se Encuentra Activo!!!")));
    EXPECT_FALSE(Rows().Editing()) << "answered No";
    EXPECT_EQ(Compare(Stored("nro_cont"), other), 0);
}

// The edit touches only the note, yet the post must still check the contract, which was deleted
// after the row was loaded.
TEST_P(Editing, ARowWhoseContractIsGoneIsNotPosted) {
    Load();
    GoTo(kPaidInCash);
    database.Execute("DELETE FROM nm_contr WHERE cod_empr = 1 AND cod_empl = :e", {int{kPaidInCash}});
    Enter("DBEobs_erva", "SIN CONTRATO");
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(TakeErrors(), ElementsAre("Numero de Contrato NO Existe/Inactivo!!!"));
    EXPECT_EQ(Count("nm_preno WHERE obs_erva = 'SIN CONTRATO'"), 0);
}

TEST_P(Editing, EachWayOfChoosingALevelBringsItsCodes) {
    // The codes from the level up, read straight from the tree's table.
    const auto codesOf = [&](int record) {
        // One slot for each of the seven levels, at index num_nive - 1. Slots below the chosen
        // level stay null, so a record at depth 3 fills indexes 2, 1 and 0 and leaves 3 to 6 null.
        VariantArray codes(7, Variant::Null());
        // Climbs from the record to its parent through rmt_ante until that is 0, the mark of a
        // root.
        for (int level = record; level != 0;) {
            // Captures level by reference, so both reads of the code must happen before level
            // moves on to the parent.
            const auto column = [&](const QString& name) {
                return database.Value(
                    "SELECT " + name + " FROM gn_anive WHERE cod_empr = 1 AND rmt_aniv = :r", {level});
            };
            codes.at(column("num_nive").AsInteger() - 1) = column("cod_nive");
            level = column("rmt_ante").AsInteger();
        }
        return codes;
    };
    // The last of that depth, which no sample row is at.
    const auto levelAt = [&](int depth) {
        return database
            .Value("SELECT MAX(rmt_aniv) FROM gn_anive WHERE cod_empr = 1 AND cod_arbo = 1 AND num_nive = :d",
                   {depth})
            .AsInteger();
    };
    Load();
    GoTo(kPaidInCash);
    Form().PageControl1->setCurrentWidget(Form().PageControl1->TbSNiveles);
    LevelTreeView& tree = *Form().PageControl1->VirtualStringTree1;
    // Each way is paired with a target at another depth: typing the identifier, picking in the
    // dialog, and double-clicking in the tree. The order 3, 7, 2 makes the last choice shorten a
    // full path.
    const std::pair<int, std::function<void(int)>> ways[] = {
        {levelAt(3), [&](int level) { Enter("DBErmt_nive", QString::number(level)); }},
        {levelAt(7),
         [&](int level) {
             WhenShown("FrmNiveles", [&](QDialog& picker) {
                 Find<LevelTreeView>(picker, "TreeNiveles").FocusLevel(level);
                 Click(picker, "BtnAceptar");
             });
             Click(Form(), "ZNivel1");
         }},
        {levelAt(2),
         [&](int level) {
             // The tree changes the row only while it is being edited, so this way has to open the
             // edit itself.
             Trigger("nbEdit");
             // A failed assertion returns from this lambda only, not from the test.
             ASSERT_TRUE(tree.FocusLevel(level));
             DoubleClick(tree, tree.currentIndex());
         }},
    };
    for (const auto& [level, choose] : ways) {
        SCOPED_TRACE(level);
        // A row already at the target level would pass even if the choice did nothing.
        ASSERT_NE(Rows()["RMT_NIVE"].AsInteger(), level);
        choose(level);
        Trigger("nbPost");
        EXPECT_EQ(Stored("rmt_nive"), level);
        VariantArray stored;
        for (int depth = 1; depth <= 7; ++depth) stored.push_back(Stored("cod_niv" + QString::number(depth)));
        // Compares nulls as well. Going from depth 7 to depth 2 must empty cod_niv3 to cod_niv7,
        // otherwise codes of the old branch would remain.
        EXPECT_EQ(stored, codesOf(level));
    }
}

TEST_P(Editing, ACorrectionOvertakenByAnotherUsersIsRefusedAndKeptOnScreen) {
    Load();
    GoTo(kPaidInCash);
    const Variant row = Rows()["ROW_GUID"].Value();
    // As another clerk's post writes the row: the column, the stamps and the approval's end.
    const auto postedElsewhere = [&](const QString& column, const Variant& value) {
        database.Execute("UPDATE nm_preno SET " + column +
                             " = :v, act_usua = 'AUXILIAR', act_hora = :h, act_esta = 'M', est_loga = 'M',"
                             " ind_pr12 = 'N', fec_res4 = NULL, str_res5 = NULL WHERE row_guid = :id",
                         {value, DateTime(QDate(2026, 3, 31), QTime(11, 15)), row});
    };
    Enter("DBEval_acum", "1500");
    // The other user's write falls between the start of the edit and the post, and touches a
    // column this edit leaves alone, so both changes must survive.
    postedElsewhere("obs_erva", "DEL OTRO");
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT((VariantArray{Stored("val_acum"), Stored("TRIM(obs_erva)"), Stored("TRIM(act_usua)")}),
                ElementsAre(1500, "DEL OTRO", "ADMIN"))
        << "a change to another column is no conflict";

    Enter("DBEval_acum", "2500");
    // Now the same column is hit: the edit began from 1500, the table holds 1800 and the screen
    // wants 2500, so the post must be refused.
    postedElsewhere("val_acum", 1800);
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("Otro usuario cambió este registro")));
    EXPECT_TRUE(Rows().Editing());
    EXPECT_EQ(Rows()["VAL_ACUM"].Value(), 2500) << "the edit stays";
    EXPECT_EQ(Stored("val_acum"), 1800);
    // Cancel drops the 2500 that the refusal kept, and only the refresh brings in the 1800 from
    // the table.
    Trigger("nbCancel");
    Trigger("nbRefresh");
    ASSERT_EQ(Rows()["ROW_GUID"].Value(), row);
    EXPECT_EQ(Rows()["VAL_ACUM"].Value(), 1800);
    EXPECT_EQ(Text("DBEval_acum"), "1800");
}

TEST_P(Editing, NoPeriodClosesBetweenAPostsCheckAndItsWrite) {
    if (GetParam() == Engine::Sqlite)
        GTEST_SKIP() << "SQLite's writer holds the whole file from the post's start";
    Load();
    GoTo(kPaidInCash);
    // A second connection stands for the other clerk. Everything runs in one thread, so without a
    // lock timeout its blocked update would wait for a post that cannot go on.
    Database other(database.Alias());
    other.Execute("SET lock_timeout = '100ms'");
    // Another clerk closes the periods once the row's rules have found its own open.
    bool closed = false;
    const SClientDataSet::Event rules = Rows().BeforePost;
    // Runs the original rules first, so the attempt to close falls between their check of the
    // period and the write of the row.
    Rows().BeforePost = [&](SClientDataSet& rows) {
        rules(rows);
        try {
            // While the post holds its lock this throws after the timeout; the error is swallowed
            // and closed stays false.
            closed = other.Execute("UPDATE nm_perio SET blo_nove = 'S' WHERE cod_empr = 1") > 0;
        } catch (const Error&) {
        }
    };
    Enter("DBEval_acum", "1500");
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    // Put back because the wrapper refers to local variables of this test.
    Rows().BeforePost = rules;
    EXPECT_FALSE(closed) << "the close waits for the post";
    EXPECT_EQ(Stored("val_acum"), 1500);
    // The same update succeeds once the post is done. This shows that it does match rows, so
    // closed stayed false because of the lock and not for lack of periods.
    EXPECT_GT(other.Execute("UPDATE nm_perio SET blo_nove = 'S' WHERE cod_empr = 1"), 0) << "and then closes";
}

TEST_P(Editing, APostRefusesALevelThatTheRowsTreeLacks) {
    // A level of a second tree, under the same number as one of the first.
    database.Execute(
        "INSERT INTO gn_anive (cod_empr, cod_arbo, ide_arbo, num_nive, cod_nive, ide_nive, rmt_aniv, rmt_ante,"
        " est_acti, per_movi) SELECT cod_empr, 2, ide_arbo, num_nive, cod_nive, ide_nive, 9000, 0, est_acti,"
        " per_movi FROM gn_anive WHERE cod_empr = 1 AND num_nive = 1");
    Load();
    GoTo(kPaidInCash);
    ASSERT_EQ(Rows()["COD_ARBO"].AsInteger(), 1);
    const VariantArray before{Stored("rmt_nive"), Stored("cod_niv1"), Stored("cod_niv2")};
    // 9000 exists, but only in tree 2, while 9999 exists nowhere; both must be refused alike. A
    // lookup by number alone would accept the first.
    for (const QString level : {"9000", "9999"}) {
        SCOPED_TRACE(level.toStdString());
        Enter("DBErmt_nive", level);
        Trigger("nbPost");
        EXPECT_THAT(TakeErrors(),
                    ElementsAre("No existe asociación de Niveles relacionada con este Identificador!!!"));
        EXPECT_TRUE(Rows().Editing());
        EXPECT_EQ((VariantArray{Stored("rmt_nive"), Stored("cod_niv1"), Stored("cod_niv2")}), before);
        // Ends the refused edit, so the next pass starts from the stored row again.
        Trigger("nbCancel");
    }
}

TEST_P(Editing, AKeyRefusedInAClosedPeriodIsToldOnceForTheAttempt) {
    const QString closed = "Periodo Se Encuentra bloqueado Para Edición de Novedades!!!";
    database.Execute("UPDATE nm_perio SET blo_nove = 'S' WHERE cod_empr = 1");
    Load();
    GoTo(kPaidInCash);
    // Four keys are typed and each is refused, yet exactly one error may be reported.
    TypeInto(Form(), "DBEval_acum", "1500");
    EXPECT_THAT(TakeErrors(), ElementsAre(closed));
    EXPECT_FALSE(Rows().Editing());
    Trigger("nbNext");
    TypeInto(Form(), "DBEval_acum", "1500");
    EXPECT_THAT(TakeErrors(), ElementsAre(closed)) << "another row is another attempt";

    database.Execute("UPDATE nm_perio SET blo_nove = 'N' WHERE cod_empr = 1");
    // The period is open again and the form was not reloaded, so the check must read the period's
    // present state instead of remembering the refusal.
    TypeInto(Form(), "DBEval_acum", "7");
    EXPECT_TRUE(Rows().Editing()) << "each key asks again";
    Trigger("nbCancel");
}

TEST_P(Editing, EmployeeIsTypedOnlyInANewRowAndCompanyAndApprovalNever) {
    Load();
    // Returns whether the grid cell can be edited and checks on the way that the edit on the page
    // agrees, so the two views cannot drift apart unnoticed.
    const auto editable = [&](const char* field) {
        const QModelIndex cell = Form().DBGFrm->model()->index(Rows().Position(), Form().NumCol(field));
        const bool inGrid = cell.flags().testFlag(Qt::ItemIsEditable);
        EXPECT_EQ(inGrid, !Form().PageControl1->Edit(field).isReadOnly()) << field;
        return inGrid;
    };
    EXPECT_TRUE(editable("VAL_ACUM"));
    EXPECT_FALSE(editable("COD_EMPL"));
    // A new row opens the employee field, while company and approval stay locked even here.
    Trigger("nbInsert");
    EXPECT_TRUE(editable("COD_EMPL"));
    EXPECT_FALSE(editable("COD_EMPR"));
    EXPECT_FALSE(editable("IND_PR12"));
}

TEST_P(Editing, ClosingWithAnUnsavedRowAsksFirst) {
    Load();
    Enter("DBEobs_erva", "SIN GUARDAR");
    // With no answer queued the question counts as No, so the form stays open with its edit.
    EXPECT_FALSE(Form().close());
    prompts.answers = {true};
    EXPECT_TRUE(Form().close());
    // Agreeing to close discards the row rather than saving it.
    EXPECT_EQ(Count("nm_preno WHERE obs_erva = 'SIN GUARDAR'"), 0);
}

TEST_P(Editing, ExportWritesTheSelectionWithSignedAmountsAndDocuments) {
    // Gives the foreigner a document with letters, so the export has to take it from rel_empl.
    database.Execute("UPDATE bi_emple SET rel_empl = 'PA-77' WHERE tip_docu = 'V'");
    Load();
    Filter({{"COD_EMPL", Comparison::List, {int{kForeigner}, int{kPaidInCash}}}});
    prompts.files = {home.filePath("filas.xlsx")};
    Trigger("Exportar1");
    // The book is read back by another program's library, which also proves that the file opens
    // outside the application. It prints the row count, the rounded sum, the distinct documents in
    // order and the year of the first date.
    const QString read = RunPython(R"(
import sys, openpyxl
head, *rows = openpyxl.load_workbook(sys.argv[1]).active.values
rows = [dict(zip(head, row)) for row in rows]
print(len(rows), round(sum(r['Valor (+/-)'] for r in rows)), *sorted({r['Identificación'] for r in rows}),
      rows[0]['Fecha Acumula'].year, end=''))",
                                   {home.filePath("filas.xlsx")});
    // Concepts below 100 add and the rest subtract: 500 under concept 1 and 200 under concept 120
    // give a net of 300.
    const Variant net = database.Value(
        "SELECT SUM(CASE WHEN cod_conc < 100 THEN val_acum ELSE -val_acum END) FROM nm_preno"
        " WHERE cod_empr = 1 AND cod_empl IN (:a, :b)",
        {int{kForeigner}, int{kPaidInCash}});
    EXPECT_EQ(read, QString("%1 %2 24555111 PA-77 2026").arg(Rows().RecordCount()).arg(net.AsInt64()));

    // The rows stay on screen but lose the person they are exported with, so the two counts differ
    // and the message has to say so.
    database.Execute("DELETE FROM bi_emple WHERE tip_docu = 'V'");
    prompts.files = {home.filePath("filas.xlsx")};
    Trigger("Exportar1");
    EXPECT_THAT(prompts.messages.last(), HasText("pero la pantalla muestra"));
}

TEST_P(Editing, NotesAreKeptForTheirEmployee) {
    Load();
    // The notes are read inside the handler, after saving, while the dialog's widgets are at hand.
    const auto notesAfterAdding = [&](int employee, const QString& note) {
        QString kept;
        GoTo(employee);
        WhenShown("FrmNotas", [&](QDialog& notes) {
            Find<QPlainTextEdit>(notes, "MemoNueva").setPlainText(note);
            Click(notes, "BtnGuardar");
            kept = Find<QPlainTextEdit>(notes, "MemoNotas").toPlainText();
        });
        Click(Form(), "ZNtCodEmpl");
        return kept;
    };
    notesAfterAdding(kClerk, "Pidió l'anticipo");
    // A blank note is not kept, and the empty list also shows that the clerk's note does not
    // appear under another employee.
    EXPECT_EQ(notesAfterAdding(kPaidInCash, " "), "");
    // Both notes come oldest first and carry the same time, as the test's clock has not been
    // moved.
    EXPECT_EQ(notesAfterAdding(kClerk, "Pagado"),
              "31/03/2026 10:30:00 - ADMIN\nPidió l'anticipo\n\n31/03/2026 10:30:00 - ADMIN\nPagado\n");
}

TEST_P(Editing, EmployeeInformationListsTheContracts) {
    Load();
    GoTo(kTwoContracts);
    WhenShown("FrmInfoP50", [&](QDialog& form) {
        EXPECT_EQ(Find<QLineEdit>(form, "DBEape_empl").text(), Text("DBEdit16"));
        // Only the set of contracts matters here, not the order in which the grid lists them.
        EXPECT_THAT(ColumnTexts(form, "DBGrdContratos", 0), testing::UnorderedElementsAre("1", "2"));
    });
    Click(Form(), "SpdBttnInfoEmpl");
}

}  // namespace
}  // namespace zolmar::vexora
