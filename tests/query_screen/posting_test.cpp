// What a post checks, holds and writes when another clerk works on the same periods.
#include <QClipboard>

#include "query_screen/screen_fixture.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::ElementsAre;

// Compared whole through ElementsAre, so letter case, the accent and the three exclamation marks
// all count.
const QString kClosed = "Periodo Se Encuentra bloqueado Para Edición de Novedades!!!";
const DateTime kEndOfMarch{QDate(2026, 3, 31)};

// The helpers change nm_perio and nm_preno straight through `database`, behind the open form,
// while the tests act on the form as a clerk does. The form's rows therefore know nothing of such
// a change until something reads the table again.
struct Posting : ScreenTest {
    // A second calendar, under parent group 2, open all through. Two contracts are moved to a
    // prototype group of its own, so that a row given one of them changes period.
    void AddSecondCalendar() {
        database.Execute(
            "INSERT INTO nm_gprot (cod_empr, cod_gpro, nom_gpro, cod_pare) VALUES (1, 4, 'OTRA', 2)");
        // Dates and blo_liqu are copied from parent 1, and only blo_nove is replaced by 'N'. A
        // lock put later on a March period of the first calendar leaves its twin in the second one
        // open.
        database.Execute(
            "INSERT INTO nm_perio (cod_empr, cod_pare, fec_desd, fec_hast, num_peri, num_mese, per_mese, per_cier,"
            " blo_liqu, blo_nove, act_usua, act_hora, act_esta) SELECT cod_empr, 2, fec_desd, fec_hast, num_peri,"
            " num_mese, per_mese, per_cier, blo_liqu, 'N', act_usua, act_hora, act_esta FROM nm_perio"
            " WHERE cod_empr = 1 AND cod_pare = 1");
        // Only contract 2 of kTwoContracts moves and his contract 1 stays in the first calendar,
        // so typing another contract number is enough to change calendar. The brackets around the
        // OR are needed: AND binds tighter, and without them the company condition would not cover
        // the second employee.
        database.Execute(
            "UPDATE nm_contr SET cod_gpro = 4 WHERE cod_empr = 1 AND ((cod_empl = :a AND nro_cont = '2') OR"
            " cod_empl = :b)",
            {int{kTwoContracts}, int{kWithoutPayroll}});
    }
    // As another clerk does: the period from the 16th to the 31st of March, of the first calendar.
    int LockSecondHalfOfMarch(const QString& locked) {
        // Returns the number of rows changed, which a caller can check to be 1. The condition on
        // cod_pare matters for that, since AddSecondCalendar makes a second period with the same
        // first day.
        return database.Execute(
            "UPDATE nm_perio SET blo_nove = :b WHERE cod_empr = 1 AND cod_pare = 1 AND fec_desd = :d",
            {locked, DateTime(QDate(2026, 3, 16))});
    }
    // The employee's salary row of the end of March, on his first contract.
    void GoToEndOfMarch(int employee) {
        // A fatal assertion leaves only this helper, not the test that called it, so a failed
        // Locate is reported but the test goes on with whatever row is current.
        ASSERT_TRUE(
            Rows().Locate("cod_empl;cod_conc;fec_acum;nro_cont", {employee, int{kSalary}, kEndOfMarch, "1"}));
    }
    // The columns that decide the row's period, as the table holds them.
    VariantArray StoredPlace() { return {Stored("cod_empl"), Stored("TRIM(nro_cont)"), Stored("fec_acum")}; }
    // Ctrl+A comes first so that the pasted text replaces the old one instead of joining it.
    // Return then hands the value in, as Enter does for typed text. This road brings the whole
    // text in one step, where typing brings it key by key.
    void Paste(const QString& edit, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        auto& line = Find<QLineEdit>(Form(), edit);
        line.setFocus();
        QTest::keyClick(&line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&line, Qt::Key_Return);
    }
    // No Return follows the typing, so the text is still in the open cell editor when the caller
    // triggers nbPost. The post has to take it up from there, otherwise the row would keep its old
    // date.
    void TypeInGrid(const QString& column, const QString& text) {
        QTableView& grid = *Form().DBGFrm;
        // The data set's position serves as the row number of the grid's model, so the two must be
        // in the same order.
        grid.setCurrentIndex(grid.model()->index(Rows().Position(), Form().NumCol(column)));
        QTest::keyClick(&grid, Qt::Key_F2);
        // After F2 the view returns its open editor here. A null pointer means that the cell did
        // not open for editing.
        QWidget* cell = grid.indexWidget(grid.currentIndex());
        ASSERT_NE(cell, nullptr);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, text);
    }
    // Picks the employee's contract in the employee look-up.
    void LookUpEmployee(int employee, const QString& contract) {
        // The handler is given before the click on ZPField2, because the dialog appears as a
        // result of that click.
        WhenShown("Captura", [&](QDialog& dialog) {
            const QStringList contracts = ColumnTexts(dialog, "DBGrid1", 0);
            const QStringList employees = ColumnTexts(dialog, "DBGrid1", 1);
            // Contract numbers repeat between employees, so both columns must match. The contract
            // is trimmed because an engine may pad a fixed-width column, and '1' would then not
            // equal the padded text.
            for (int row = 0; row < contracts.size(); ++row)
                if (contracts[row].trimmed() == contract && employees[row] == QString::number(employee)) {
                    auto& grid = Find<QTableView>(dialog, "DBGrid1");
                    return DoubleClick(grid, grid.model()->index(row, 0));
                }
            // Reached only when no row matched, since the return in the loop leaves the handler.
            ADD_FAILURE() << "the look-up lists no contract " << contract.toStdString() << " of " << employee;
        });
        Click(Form(), "ZPField2");
        Activate();
    }
};
ON_BOTH_ENGINES(Posting);

// Each road changes one of the columns that decide the period: the employee, the contract or the
// pay date. The row of 31/03/2026 lies in the period from 16 to 31 March, and each target, such as
// 15/04/2026 or the second calendar, lies in an open one. Only the period being left can therefore
// cause the refusal.
TEST_P(Posting, ARowCannotLeaveAPeriodThatWasClosedWhileItWasBeingCorrected) {
    AddSecondCalendar();
    Load();
    const struct {
        const char* road;
        int employee;
        // Run twice for each case, once with the period locked and once with it open, so it must
        // work from any fresh start on the same row.
        std::function<void()> move;
    } cases[] = {
        {"typed pay date", kPaidInCash, [&] { Enter("DBEfec_acum", "15/04/2026"); }},
        {"pasted pay date", kPaidInCash, [&] { Paste("DBEfec_acum", "15/04/2026"); }},
        {"pay date in the grid", kPaidInCash, [&] { TypeInGrid("FEC_ACUM", "15/04/2026"); }},
        {"typed contract", kTwoContracts, [&] { Enter("DBEnro_cont", "2"); }},
        {"employee look-up", kPaidInCash, [&] { LookUpEmployee(kWithoutPayroll, "1"); }},
    };
    for (const auto& [road, employee, move] : cases) {
        SCOPED_TRACE(road);
        GoToEndOfMarch(employee);
        // Kept now, because the row must be found again after the columns that GoToEndOfMarch
        // searches by have changed.
        const Variant row = Rows()["ROW_GUID"].Value();
        const VariantArray before = StoredPlace();
        Trigger("nbEdit");
        ASSERT_TRUE(Rows().Editing()) << "the period is open as the correction begins";
        // The lock comes after nbEdit. A check made only when the correction begins would have
        // found the period open, so this passes only if the post looks at the period again.
        ASSERT_EQ(LockSecondHalfOfMarch("S"), 1);
        move();
        Trigger("nbPost");
        EXPECT_THAT(TakeErrors(), ElementsAre(kClosed));
        EXPECT_TRUE(Rows().Editing()) << "the correction stays on screen";
        EXPECT_EQ(StoredPlace(), before);
        // Drops the refused values, so that the second pass starts from the row as stored.
        Trigger("nbCancel");

        // The same road moves the row while the period is open, so it was the period left that refused.
        LockSecondHalfOfMarch("N");
        Trigger("nbEdit");
        move();
        Trigger("nbPost");
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_NE(StoredPlace(), before);
        // Puts the row back on contract 1 and 31 March, where GoToEndOfMarch looks for it in the
        // next case. The refresh below is needed because this write goes past the form, whose rows
        // would still show the moved place.
        database.Execute(
            "UPDATE nm_preno SET cod_empl = :e, nro_cont = '1', fec_acum = :f WHERE row_guid = :id",
            {employee, kEndOfMarch, row});
        Trigger("nbRefresh");
    }
}

// An unchanged row must keep its approval, its stamps and an unchanged log. The last lines make a
// real change to the same row, which shows that the earlier silence was not just a save that never
// works.
TEST_P(Posting, SavingARowWithNothingChangedWritesNothing) {
    // Gives the columns known values, so that a save which resets the approval or stamps another
    // user shows up as a difference.
    database.Execute(
        "UPDATE nm_preno SET ind_pr12 = 'S', fec_res4 = fec_acum, str_res5 = 'JEFE', act_usua = 'JEFE',"
        " est_loga = NULL WHERE cod_empr = 1 AND cod_empl = :e",
        {int{kPaidInCash}});
    Load();
    GoTo(kPaidInCash);
    const QString amount = Rows()["VAL_ACUM"].AsString();
    const QStringList columns{"ind_pr12", "fec_res4", "str_res5", "act_usua",
                              "act_hora", "act_esta", "est_loga"};
    // Reads the table, while `shown` below reads the form's rows. Both are compared, because a
    // save could leave the table alone and still alter the values on screen.
    const auto stored = [&] {
        VariantArray values;
        for (const QString& column : columns) values.push_back(Stored(column));
        return values;
    };
    const auto shown = [&] {
        VariantArray values;
        for (const QString& column : columns) values.push_back(Rows()[column].Value());
        return values;
    };
    const VariantArray before = stored();
    // Without an approval to lose, the comparisons below would prove little.
    ASSERT_EQ(before.front().AsString(), "S");
    const int entries = Count("gn_logda");
    // The third case ends on the first amount after passing through 1. What counts is the final
    // value against the stored one, not whether the field was touched.
    const struct {
        const char* how;
        std::function<void()> edit;
    } cases[] = {
        {"opened for edit", [&] { Trigger("nbEdit"); }},
        {"the same amount typed again", [&] { Enter("DBEval_acum", amount); }},
        {"another amount, then the first",
         [&] {
             Enter("DBEval_acum", "1");
             Enter("DBEval_acum", amount);
         }},
    };
    for (const auto& [how, edit] : cases) {
        SCOPED_TRACE(how);
        edit();
        ASSERT_TRUE(Rows().Editing());
        QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(Rows().Editing());
        EXPECT_EQ(stored(), before) << "no approval ended, no stamp";
        EXPECT_EQ(shown(), before) << "the screen shows the row as it is stored";
        EXPECT_EQ(Count("gn_logda"), entries) << "nothing logged";
        EXPECT_FALSE(Form().PageControl1->ChkRegManual->isChecked());
    }
    // Enter opens the row for editing by itself, so no nbEdit is needed, as the amount cases above
    // also rely on.
    Enter("DBEval_acum", "1");
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Stored("ind_pr12").AsString(), "N") << "a real change still ends the approval";
    // Counted from before the three cases, so exactly one entry in the whole test belongs to this
    // change.
    EXPECT_EQ(Count("gn_logda"), entries + 1);
}

// PostgreSQL only: SQLite's writer holds the whole file, whatever the post touches.
TEST_P(Posting, APostOrADeletionWaitsOnlyForThePeriodsThatItsRowsLeaveAndEnter) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "SQLite's writer holds the whole file";
    // PostgreSQL applies a database setting only to sessions that start afterwards, so this stands
    // before Load and before `other` is opened. A wait of more than 50 ms for a lock then becomes
    // an error, which TakeErrors would return, instead of a test that hangs.
    database.Execute("ALTER DATABASE " + database.Value("SELECT current_database()").AsString() +
                     " SET lock_timeout = '50ms'");
    Load();
    // Another clerk is in the middle of changing December's periods.
    Database other(database.Alias());
    // The transaction stays open through all the cases, so the changed December rows remain locked
    // until the rollback at the end.
    other.Begin();
    ASSERT_GT(other.Execute("UPDATE nm_perio SET blo_liqu = 'S' WHERE cod_empr = 1 AND fec_desd >= :d",
                            {DateTime(QDate(2026, 12, 1))}),
              0);
    // The cases run on what the one before has left. After 'a deletion', GoTo must still find a
    // salary row of the same employee, so he needs at least two.
    const struct {
        const char* road;
        std::function<void()> act;
        QString stored;  // what is left of the row
        Variant value;
        int rows;
    } cases[] = {
        {"a correction",
         [&] {
             Enter("DBEval_acum", "1500");
             Trigger("nbPost");
         },
         " AND val_acum = :v", 1500, 1},
        {"a move to April",
         [&] {
             Enter("DBEfec_acum", "15/04/2026");
             Trigger("nbPost");
         },
         " AND fec_acum = :v", DateTime(QDate(2026, 4, 15)), 1},
        {"a deletion",
         [&] {
             prompts.answers = {true};
             Trigger("nbDelete");
         },
         "",
         {},
         0},
        {"a selection's deletion",
         [&] {
             // Narrows the rows to this employee, so the deletion takes his rows only. The id of
             // the row checked afterwards was read before this.
             Select(kPaidInCash);
             prompts.answers = {true};
             Trigger("BorrarSeleccion1");
         },
         "",
         {},
         0},
    };
    for (const auto& [road, act, stored, value, rows] : cases) {
        SCOPED_TRACE(road);
        GoTo(kPaidInCash);
        const Variant row = Rows()["ROW_GUID"].Value();
        act();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_FALSE(Rows().Editing());
        VariantArray values{row};
        // The deletions have no :v in their statement, so the null value is left out and the
        // arguments match the placeholders.
        if (!value.IsNull()) values.push_back(value);
        EXPECT_EQ(database.Value("SELECT COUNT(*) FROM nm_preno WHERE row_guid = :id" + stored, values),
                  rows);
        // Ends an edit that a refused post would leave open, so that one failing road does not
        // disturb the next.
        Trigger("nbCancel");
    }
    other.Rollback();
}

// The row goes from 31 March to 15 April. While its post is under way, another session must fail
// to change the periods that begin on 16 March and 1 April, but succeed with the one of 1
// December.
TEST_P(Posting, APostHoldsThePeriodsThatItsRowLeavesAndEntersAndNoOther) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "SQLite's writer holds the whole file";
    Load();
    Database other(database.Alias());
    // Limits this session only. Its update runs inside BeforePost, on the thread that is posting,
    // so without a limit it would wait for a lock that cannot be released until it returns.
    other.Execute("SET lock_timeout = '100ms'");
    const struct {
        const char* period;
        QDate from;
        bool held;
    } cases[] = {
        {"left", QDate(2026, 3, 16), true},
        {"entered", QDate(2026, 4, 1), true},
        {"another", QDate(2026, 12, 1), false},
    };
    for (const auto& [period, from, held] : cases) {
        SCOPED_TRACE(period);
        GoToEndOfMarch(kPaidInCash);
        const Variant row = Rows()["ROW_GUID"].Value();
        // Another clerk closes the period once the row's rules have found the two open.
        bool closed = false;
        // The form's own handler is kept, called first by the wrapper and put back after the post.
        // The wrapper refers to `closed`, which lives for one pass of the loop, so it must not
        // stay installed beyond that.
        const SClientDataSet::Event rules = Rows().BeforePost;
        Rows().BeforePost = [&](SClientDataSet& rows) {
            rules(rows);
            try {
                // True only if the update went through and changed a row. A lock timeout throws
                // Error, which is swallowed, and `closed` stays false.
                closed =
                    other.Execute("UPDATE nm_perio SET blo_nove = 'S' WHERE cod_empr = 1 AND fec_desd = :d",
                                  {DateTime(from)}) > 0;
            } catch (const Error&) {
            }
        };
        Enter("DBEfec_acum", "15/04/2026");
        Trigger("nbPost");
        Rows().BeforePost = rules;
        EXPECT_EQ(closed, !held);
        // The move is stored in all three cases, even when December was closed in the middle of
        // it.
        EXPECT_EQ(Stored("fec_acum"), DateTime(QDate(2026, 4, 15)));
        // Reopens what the other clerk managed to close, and the next statement takes the row back
        // to 31 March, so each case starts alike.
        database.Execute("UPDATE nm_perio SET blo_nove = 'N' WHERE cod_empr = 1");
        database.Execute("UPDATE nm_preno SET fec_acum = :f WHERE row_guid = :id", {kEndOfMarch, row});
        Trigger("nbRefresh");
    }
}

}  // namespace
}  // namespace zolmar::vexora
