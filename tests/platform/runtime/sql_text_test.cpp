#include "platform/runtime/sql_text.h"

#include "support/matchers.h"

namespace zolmar::sql_text {
namespace {

TEST(SqlText, LiteralsAreNeverSearchedOrChanged) {
    const QString sql = "n.a = 'o''n.x order by' and plan.b = N.c order\r\n by 1";
    EXPECT_EQ(ReplaceQualifier(sql, "N.", "P."), "P.a = 'o''n.x order by' and plan.b = P.c order\r\n by 1");
    EXPECT_EQ(ToUpper(sql), "N.A = 'o''n.x order by' AND PLAN.B = N.C ORDER\r\n BY 1");
    EXPECT_EQ(sql.mid(IndexOfWord(sql, "ORDER BY")), "order\r\n by 1");
    EXPECT_EQ(ReplaceAll("/*M*/ '/*M*/' /* it's */ /*m*/", "/*M*/", "x"), "x '/*M*/' /* it's */ x");
    EXPECT_EQ(ReplaceFirst("'a = ''B''' or a = 'B'", "a = 'B'", "x"), "'a = ''B''' or x");
}

TEST(SqlText, ANumberIsWrittenInFullAndExactly) {
    const std::pair<double, QString> cases[] = {
        {1, "1"},
        {-73'000'000'001, "-73000000001"},
        {0.5, "0.5"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {9'007'199'254'740'993.0, "9007199254740992"},
        {1234.25e-9, "0.00000123425"},
    };
    for (const auto& [number, written] : cases) EXPECT_EQ(Literal(number), written) << number;
    EXPECT_EQ(Literal(qint64{42}), "42");
}

TEST(SqlText, SplitCutsAtWholeWordsOutsideBrackets) {
    EXPECT_EQ(Split("STANDARD = 'A AND B' and (x = 1 AND y = 2) AND FERNANDEZ", "AND"),
              (QStringList{"STANDARD = 'A AND B'", "(x = 1 AND y = 2)", "FERNANDEZ"}));
    EXPECT_EQ(Split("a,f(b, c), ','", ","), (QStringList{"a", "f(b, c)", "','"}));
}

TEST(SqlText, AColonInALiteralOrCommentIsNoParameter) {
    QStringList names;
    for (const auto& marker :
         FindParameters("a =:P_1 /* :no */ and b = '10:30' -- :no\n and c::int = :p2 or :P_1"))
        names << marker.name;
    EXPECT_EQ(names, (QStringList{"P_1", "p2", "P_1"}));
}

}  // namespace
}  // namespace zolmar::sql_text
