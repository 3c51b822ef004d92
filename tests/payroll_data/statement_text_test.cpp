/*
 * Checks the functions that split a condition, drop the company from it and replace an ORDER BY.
 * They work on plain text and on a dataset without a connection, so no database is needed.
 */
#include "payroll_data/statement_text.h"

#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

TEST(StatementText, SplittingTrimsAndKeepsEmptyPieces) {
    QStringList pieces{"old"};
    // The closing separator yields an empty last piece, and the old content of the list is
    // replaced.
    DescomponerCadena("a AND b AND ", "AND", pieces);
    EXPECT_EQ(pieces, (QStringList{"a", "b", ""}));
    DescomponerCadena(" a b ", "", pieces);
    EXPECT_EQ(pieces, QStringList{"a b"});
}

TEST(StatementText, DropsWholeCompanyConditionsOnly) {
    // An AND inside quotes, brackets or a BETWEEN doesn't separate conditions. A company condition
    // that stands alone is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"N.COD_CONC = 5 AND N.COD_EMPR = 1", "N.COD_CONC = 5"},
        {" N.COD_EMPR = 1 AND N.COD_CONC = 5 AND N.SEC_CONC = 2", "N.COD_CONC = 5 AND N.SEC_CONC = 2"},
        {" N.COD_EMPR = 1", " N.COD_EMPR = 1"},
        {"", ""},
        {"COD_EMPR = 1 AND STANDARD = 'FERNANDEZ AND COD_EMPR'", "STANDARD = 'FERNANDEZ AND COD_EMPR'"},
        {"COD_EMPR = 1 AND (A = 1  AND B = 2)", "(A = 1  AND B = 2)"},
        {"COD_EMPR BETWEEN 1 AND 2 AND A BETWEEN 3 AND 4", "A BETWEEN 3 AND 4"},
    };
    for (const auto& [given, kept] : cases) {
        QString where = given;
        CorregirSentenciaWhere(where, "COD_EMPR");
        EXPECT_EQ(where, QString(kept));
    }
}

TEST(StatementText, ANewOrderLeavesQuotedValuesAlone) {
    SClientDataSet query({.statement = "select a from t where b = 'order by Peña' order by a"});
    // Text outside quotes becomes upper case, while the new clause goes in as given.
    AddOrderBy(query, "order by b");
    EXPECT_EQ(query.CommandText(), "SELECT A FROM T WHERE B = 'order by Peña' order by b");
    AddOrderBy(query, "");
    EXPECT_EQ(query.CommandText(), "SELECT A FROM T WHERE B = 'order by Peña' ");
}

}  // namespace
}  // namespace zolmar::vexora
