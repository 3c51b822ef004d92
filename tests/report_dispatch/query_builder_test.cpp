/*
 * Checks, as text and without running anything, how report statements are made from the statement
 * of the screen. GenerarSqlReporte puts the tables and conditions of the screen behind the
 * target's own select and adds dates, joins and grouping. The other functions cut out, prefix or
 * reorder parts of a statement, and all of them must leave quoted values alone.
 */
#include "report_dispatch/query_builder.h"

#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

// The table letter stands for the main table: P goes with NM_PRENO and A with NM_ACUMU. Runs of
// spaces are collapsed, so spacing is not checked.
QString Built(const QString& source, const ReportClauses& clauses = {}, char table = 'P') {
    const SClientDataSet screen({.statement = source});
    SClientDataSet target({.statement = "select 1"});
    GenerarSqlReporte(screen, target, table, clauses);
    return target.CommandText().simplified();
}

TEST(QueryBuilder, TakesTablesAndConditionsButNotTheOrder) {
    EXPECT_EQ(
        Built("SELECT N.X FROM NM_ACUMU N WHERE N.COD_EMPR = 1 ORDER BY N.X",
              {.groupBy = "a, b", .join = "JOIN T ON 1=1", .where = "AND T.Y = 2"}, 'A'),
        "select 1 FROM NM_ACUMU JOIN T ON 1=1 WHERE nm_acumu.COD_EMPR = 1 and fec_acum >= :PFECDESD and "
        "fec_acum <= :PFECHAST AND T.Y = 2 group by a, b");
    // With neither a condition nor dates, 1=1 keeps the where clause valid for whatever is
    // appended with and.
    EXPECT_EQ(Built("SELECT N.X FROM NM_PRENO N ORDER BY 1", {.omitDateFilter = true}),
              "select 1 FROM NM_PRENO where 1=1");
    EXPECT_EQ(Built("select 1 from nm_contr a, bi_emple b where 2=2",
                    {.omitDateFilter = true, .firstTableOnly = true}),
              "select 1 from nm_contr a where 2=2 and 1=1");
}

TEST(QueryBuilder, TurnsListedContractsAndEmployeesIntoJoins) {
    // The employee join comes first although the contracts are listed first. Contracts also need
    // NRO_CONT to match, since company and employee alone do not name one.
    EXPECT_EQ(
        Built("SELECT 1 FROM NM_PRENO N, NM_CONTR, bi_emple WHERE 2=2", {.omitDateFilter = true}),
        "select 1 FROM NM_PRENO JOIN BI_EMPLE ON NM_PRENO.COD_EMPR = BI_EMPLE.COD_EMPR AND "
        "NM_PRENO.COD_EMPL = BI_EMPLE.COD_EMPL JOIN NM_CONTR ON NM_PRENO.COD_EMPR = NM_CONTR.COD_EMPR AND "
        "NM_PRENO.COD_EMPL = NM_CONTR.COD_EMPL AND NM_PRENO.NRO_CONT = NM_CONTR.NRO_CONT WHERE 2=2 and 1=1");
}

TEST(QueryBuilder, CopiesParametersEvenBehindThoseOfAJoin) {
    SClientDataSet screen({.statement = "SELECT 1 FROM NM_PRENO N WHERE N.COD_CONC = :P_CONC"});
    screen.ParamByName("P_CONC").value = 7;
    SClientDataSet target({.statement = "select 1"});
    // The join puts :PFECDESD ahead of :P_CONC, so copying by position would give it the 7. Values
    // go by name.
    GenerarSqlReporte(screen, target, 'P', {.join = "JOIN T ON T.F = :PFECDESD"});
    EXPECT_EQ(target.ParamByName("P_CONC").value, Variant(7));
    EXPECT_TRUE(target.ParamByName("PFECDESD").value.IsNull());
}

TEST(QueryBuilder, AFilterValueNeverChangesAStatement) {
    // The value holds the words the functions search for. PLAN.X ends in N. as well, but is not
    // the alias N.
    const QString value = "'juan N. where ORDER BY NM_PRENO N and COD_EMPR'";
    SClientDataSet screen({.statement = "SELECT N.X FROM NM_PRENO N WHERE N.COD_EMPR = 1 and (N.OBS_ERVA = " +
                                        value + ") and (PLAN.X = 1) ORDER BY N.X"});
    EXPECT_THAT(Built(screen.CommandText()),
                HasText("(nm_preno.OBS_ERVA = " + value + ") and (PLAN.X = 1) and fec"));
    EXPECT_EQ(PrefijoSentencia(SentenciaWhere(screen, 'P', true, "nm_preno."), 0).trimmed(),
              "(P.OBS_ERVA = " + value + ") AND (PLAN.X = 1)");
    // Replaces the real ORDER BY at the end, not the one inside the quotes.
    VerOrd(" order by 2", screen, false);
    EXPECT_TRUE(screen.CommandText().endsWith(value + ") and (PLAN.X = 1)  order by 2"));
}

TEST(QueryBuilder, WhereAccessors) {
    const auto where = [](const QString& statement) {
        return SentenciaWhere(SClientDataSet({.statement = statement}), 'H', false, {}).simplified();
    };
    EXPECT_EQ(where("SELECT 1 FROM NM_HACUM N WHERE N.A = 1 GROUP BY N.A"), "WHERE A = 1");
    EXPECT_EQ(where("SELECT 1 FROM NM_HACUM N WHERE N.A = 1 GROUP BY N.A ORDER BY 1"),
              "WHERE A = 1 GROUP BY A");
    EXPECT_EQ(where("SELECT 1 FROM NM_HACUM N"), "");
    EXPECT_EQ(PrefijoSentencia("WHERE  cod_empr = 1", 2).trimmed(), "P.COD_EMPR = 1");
}

}  // namespace
}  // namespace zolmar::vexora
