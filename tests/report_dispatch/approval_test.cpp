/*
 * Drives the approve and reverse buttons and checks both what they leave in NM_PRENO and which
 * questions, messages and errors they raise. The first fixture hands its WHERE and ORDER BY text
 * to the form through Select, while the second goes through the screen with its filter and row
 * limit. Replies are queued in prompts.answers before a click, and the marked rows are then
 * counted with separate SQL, so the form's own figures are compared with the table.
 */
#include "platform/runtime/formats.h"
#include "report_dispatch/dispatch_fixture.h"
#include "report_dispatch/options_fixture.h"

namespace zolmar::vexora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Approval : OptionsFixture {
    int Count(const QString& condition) {
        return database.Value("SELECT COUNT(*) FROM NM_PRENO WHERE " + condition).AsInteger();
    }
    // Counts over the whole table, without a company condition, so comparing it with the size of
    // the selection also catches a row marked outside it.
    int Approved() { return Count("IND_PR12 = 'S'"); }
};
ON_BOTH_ENGINES(Approval);

TEST_P(Approval, MarksExactlyTheSelectionAndTakesItBack) {
    // The quotes belong to the value, which goes into the SQL as a literal. Its text holds an
    // alias, ORDER BY, a parameter mark and WHERE, so code that cut the selection at those words
    // without minding quotes would fail here.
    const QString remark = "'N. ORDER BY :X WHERE'";
    const QString chosen = "COD_EMPR = 1 AND COD_EMPL = 41987654";
    const int rows = database.Execute("UPDATE NM_PRENO SET OBS_ERVA = " + remark + " WHERE " + chosen);
    Select("WHERE N.COD_EMPR = 1 and (N.OBS_ERVA = " + remark + ") ORDER BY N.COD_EMPL");

    // One answer for each click: the first approval is declined, the second accepted, and the
    // reversal accepted.
    prompts.answers = {false, true, true};
    form.BtnAprobar->click();
    EXPECT_THAT(prompts.questions,
                ElementsAre(QString("Se van aprobar %1 registros, desea continuar ?").arg(rows)));
    EXPECT_EQ(Approved(), 0);

    form.BtnAprobar->click();
    EXPECT_EQ(Approved(), rows);
    // DISTINCT leaves a single row only if the whole selection carries the same mark, date and
    // user.
    EXPECT_THAT(
        database.Rows("SELECT DISTINCT IND_PR12, FEC_RES4, TRIM(STR_RES5) FROM NM_PRENO WHERE " + chosen),
        ElementsAre(ElementsAre("S", DateTime(2026, 3, 31), "ADMIN")));

    form.BtnReversar->click();
    EXPECT_EQ(Count(chosen + " AND IND_PR12 = 'N' AND FEC_RES4 IS NULL AND STR_RES5 IS NULL"), rows);
    EXPECT_THAT(prompts.messages, ElementsAre(HasText("Se han aprobado"), HasText("Se han reversado")));
}

TEST_P(Approval, ASubQueryStillSeesTheRowBeingMarked) {
    Select(
        "WHERE N.COD_EMPR = 1 and EXISTS (SELECT 1 FROM NM_CONTR C WHERE C.COD_EMPR = N.COD_EMPR"
        " AND C.COD_EMPL = N.COD_EMPL AND C.NRO_CONT = '2')");
    prompts.answers = {true};
    form.BtnAprobar->click();
    // The subquery links by company and employee, not by contract, so every payroll row of the
    // employee who has a contract numbered 2 is expected.
    EXPECT_EQ(Approved(), Count("COD_EMPR = 1 AND COD_EMPL = 32654321"));
}

TEST_P(Approval, NeedsASelectionAndTheRight) {
    Select("ORDER BY N.COD_EMPL");
    form.BtnAprobar->click();
    Select("WHERE N.COD_EMPR = 1");
    // The selection now has its WHERE, so from here the refusals come from the user alone. No
    // answers are queued, since a refusal must come before the question.
    data.QryGnUsuar.Reopen({sample::kClerkUser});
    form.BtnAprobar->click();
    form.BtnReversar->click();
    EXPECT_THAT(prompts.errors, ElementsAre(HasText("selección"), HasText("permiso"), HasText("permiso")));
    EXPECT_THAT(prompts.questions, IsEmpty());
}

TEST_P(Approval, ARefusedUpdateIsNoSuccess) {
    Select("WHERE N.COD_EMPR = 1");
    // Makes the approval fail at the server after the question was accepted. IND_PR12 keeps its
    // name, so Approved still works afterwards.
    database.Execute("ALTER TABLE NM_PRENO RENAME COLUMN STR_RES5 TO STR_OTRO");
    prompts.answers = {true};
    form.BtnAprobar->click();
    EXPECT_THAT(prompts.errors, ElementsAre(HasText("Error aprobando registros ")));
    EXPECT_THAT(prompts.messages, IsEmpty());
    EXPECT_EQ(Approved(), 0);
}

// Through the screen, whose selection and row limit the approval works on.
struct ApprovalOnTheScreen : DispatchTest {
    int Count(const QString& condition, const VariantArray& values = {}) {
        return database.Value("SELECT COUNT(*) FROM nm_preno WHERE cod_empr = 1 AND " + condition, values)
            .AsInteger();
    }
    int Approved() { return Count("ind_pr12 = 'S'"); }
};
ON_BOTH_ENGINES(ApprovalOnTheScreen);

TEST_P(ApprovalOnTheScreen, WhenNothingWouldBeMarkedItSaysSoInsteadOfAsking) {
    Start();
    ASSERT_EQ(Approved(), 0);
    const int rows = Count("1 = 1");
    // One below the company's row count, so the unfiltered screen just exceeds the limit: 40 rows
    // would give a limit of 39.
    Form().MostRowsUnfiltered = rows - 1;
    Trigger("QuitarFiltro1");
    ASSERT_GT(Form().WithheldRows(), 0);
    Click(Options(), "BtnAprobar");
    Click(Options(), "BtnReversar");
    // A filter that matches no employee is the other way to have no rows, and it gets a different
    // message.
    Filter({{"COD_EMPL", Comparison::Equal, {0}}});
    Click(Options(), "BtnAprobar");
    const auto withheld = [&](const QString& verb) {
        return "No hay registros para " + verb + ": la empresa tiene " + FormatFloat(u"#,##0", rows) +
               " registros en esta tabla y se necesita un filtro para verlos. Pulse Filtrar (Ctrl+F) en la "
               "pantalla y vuelva a " +
               verb + ".";
    };
    EXPECT_THAT(prompts.messages, ElementsAre(withheld("aprobar"), withheld("reversar"),
                                              "No hay registros para aprobar en la selección."));
    EXPECT_THAT(prompts.questions, IsEmpty());
    EXPECT_EQ(Approved(), 0);
}

TEST_P(ApprovalOnTheScreen, OnlyRowsAsTheyWereCountedAreApproved) {
    Start();
    Filter({{"COD_EMPL", Comparison::Equal, {int{sample::kPaidInCash}}}});
    const QString selection = "cod_empl = " + QString::number(sample::kPaidInCash);
    const Variant counted = Rows().ValueAt(0, Rows()["ROW_GUID"]);
    const Variant outside =
        database.Value("SELECT MIN(row_guid) FROM nm_preno WHERE cod_empr = 1 AND cod_empl <> :e",
                       {int{sample::kPaidInCash}});
    const struct {
        const char* meanwhile;
        QString statement;
        Variant row;
    } cases[] = {
        {"corrects a counted row",
         "UPDATE nm_preno SET val_acum = val_acum + 1, ind_pr12 = 'N', fec_res4 = NULL, str_res5 = NULL"
         " WHERE row_guid = :id",
         counted},
        {"brings a row into the selection", "UPDATE nm_preno SET " + selection + " WHERE row_guid = :id",
         outside},
    };
    const auto done = [](int rows) {
        return QString(
                   "Se han aprobado %1 registros con exito, recuerde refrescar la seleccion para ver los "
                   "cambios.")
            .arg(rows);
    };
    for (const auto& [meanwhile, statement, row] : cases) {
        SCOPED_TRACE(meanwhile);
        database.Execute("UPDATE nm_preno SET ind_pr12 = 'N', fec_res4 = NULL, str_res5 = NULL");
        const int asked = Count(selection);
        prompts.messages.clear();
        // Runs while the question is open, so the change lands between the count shown to the user
        // and the update.
        prompts.whileAsking = [&](const QString&) { database.Execute(statement, {row}); };
        prompts.answers = {true};
        Click(Options(), "BtnAprobar");
        prompts.whileAsking = nullptr;
        EXPECT_THAT(prompts.questions.takeLast(), HasText(QString("Se van aprobar %1 registros").arg(asked)));
        // This must hold for either outcome below: the changed row is left out of the approval, or
        // the whole approval is refused.
        EXPECT_EQ(Count("ind_pr12 = 'N' AND row_guid = :id", {row}), 1) << "never approved unseen";
        if (const int approved = Approved(); approved > 0) {
            EXPECT_THAT(prompts.messages, ElementsAre(done(approved)));
            continue;
        }
        // Refused whole, and it says so; asked again, it counts again.
        EXPECT_THAT(TakeErrors(), ElementsAre("Error aprobando registros Una operación de otro usuario tiene "
                                              "ocupado el registro. Intente de nuevo en un momento."));
        EXPECT_THAT(prompts.messages, IsEmpty());
        prompts.answers = {true};
        Click(Options(), "BtnAprobar");
        // Nothing interferes this time, so the changed row is approved too. For the row brought
        // into the selection that makes asked + 1 rows.
        EXPECT_EQ(Approved(), Count(selection));
        EXPECT_THAT(prompts.messages, ElementsAre(done(Count(selection))));
    }
}

}  // namespace
}  // namespace zolmar::vexora
