#include "report_dispatch/options_fixture.h"

namespace zolmar::vexora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Approval : OptionsFixture {
    int Count(const QString& condition) {
        return database.Value("SELECT COUNT(*) FROM NM_PRENO WHERE " + condition).AsInteger();
    }
    int Approved() { return Count("IND_PR12 = 'S'"); }
};
ON_BOTH_ENGINES(Approval);

TEST_P(Approval, MarksExactlyTheSelectionAndTakesItBack) {
    const QString remark = "'N. ORDER BY :X WHERE'";
    const QString chosen = "COD_EMPR = 1 AND COD_EMPL = 41987654";
    const int rows = database.Execute("UPDATE NM_PRENO SET OBS_ERVA = " + remark + " WHERE " + chosen);
    Select("WHERE N.COD_EMPR = 1 and (N.OBS_ERVA = " + remark + ") ORDER BY N.COD_EMPL");

    prompts.answers = {false, true, true};
    form.BtnAprobar->click();
    EXPECT_THAT(prompts.questions,
                ElementsAre(QString("Se van aprobar %1 registros, desea continuar ?").arg(rows)));
    EXPECT_EQ(Approved(), 0);

    form.BtnAprobar->click();
    EXPECT_EQ(Approved(), rows);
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
    EXPECT_EQ(Approved(), Count("COD_EMPR = 1 AND COD_EMPL = 32654321"));
}

TEST_P(Approval, NeedsASelectionAndTheRight) {
    Select("ORDER BY N.COD_EMPL");
    form.BtnAprobar->click();
    Select("WHERE N.COD_EMPR = 1");
    data.QryGnUsuar.Reopen({sample::kClerkUser});
    form.BtnAprobar->click();
    form.BtnReversar->click();
    EXPECT_THAT(prompts.errors, ElementsAre(HasText("selección"), HasText("permiso"), HasText("permiso")));
    EXPECT_THAT(prompts.questions, IsEmpty());
}

TEST_P(Approval, ARefusedUpdateIsNoSuccess) {
    Select("WHERE N.COD_EMPR = 1");
    database.Execute("ALTER TABLE NM_PRENO RENAME COLUMN STR_RES5 TO STR_OTRO");
    prompts.answers = {true};
    form.BtnAprobar->click();
    EXPECT_THAT(prompts.errors, ElementsAre(HasText("Error aprobando registros ")));
    EXPECT_THAT(prompts.messages, IsEmpty());
    EXPECT_EQ(Approved(), 0);
}

}  // namespace
}  // namespace zolmar::vexora
