/*
 * Checks how the rewriter completes column names, splices joins into a statement and reports its
 * tables, fields and clauses. The usual path is to parse, set the dictionary, the options and the
 * joins, and only then ask for SQLParsed. The join list is also tested alone, for the aliases that
 * it gives and the conditions that it writes. Dictionary and joins are filled by hand, so no
 * database is involved.
 */
#include "sql/parsed.h"

namespace zolmar::vexora {
namespace {

TEST(Rewriter, QualifiesColumnsAndNothingElse) {
    // K is known in U and gets its qualifier from there, while C is in no table of the dictionary
    // and goes to the first one, E. The inside of a subselect and the second half of a union stay
    // as written, as do quoted names, strings and NULL.
    const std::pair<QString, QString> cases[] = {
        {"SELECT A, B FROM T E WHERE A = 1", "SELECT E.A, E.B FROM T E WHERE E.A = 1"},
        {"SELECT E.A + B, C A, SUM(K) FROM T E, U", "SELECT E.A + E.B, E.C A, SUM(U.K) FROM T E, U"},
        {"SELECT C, NULL D, 'A' FROM T ORDER BY C", "SELECT T.C, NULL D, 'A' FROM T ORDER BY T.C"},
        {"SELECT A FROM T WHERE A IN (SELECT K FROM U) OR B = 1",
         "SELECT T.A FROM T WHERE T.A IN (SELECT K FROM U) OR B = 1"},
        {"SELECT K FROM (SELECT K FROM U) D", "SELECT D.K FROM (SELECT K FROM U) D"},
        {"SELECT A FROM T UNION SELECT A FROM V", "SELECT T.A FROM T UNION SELECT A FROM V"},
        {"SELECT $$ A $$, [A], `A`, E'\\'A', A FROM T", "SELECT $$ A $$, [A], `A`, E'\\'A', T.A FROM T"},
    };
    const auto dictionary = std::make_shared<TZDiccTables>();
    // This call and the next name the same table, since case and the trailing space do not count.
    dictionary->Add("t ", "a");
    dictionary->Add("T", "B");
    dictionary->Add("U", "K");
    for (const auto& [text, qualified] : cases) {
        Parsed sql(text);
        sql.SetDiccTablas(dictionary);
        sql.CompleteFieldNames = true;
        EXPECT_EQ(sql.SQLParsed().simplified(), qualified);
    }
}

TEST(Rewriter, SplicesBetweenMarkersAndLosesNoClause) {
    // The same join takes two forms. With no JOIN in the statement it becomes one more table in
    // FROM and a condition in WHERE, and the old "A = 1 OR A = 2" is bracketed so that AND applies
    // to all of it. With a JOIN present it is written as a LEFT OUTER JOIN after the last one.
    const std::pair<QString, QString> cases[] = {
        {"SELECT 1 FROM T, U WHERE A = 1 OR A = 2 ORDER BY 1",
         "SELECT 1 FROM T, U, /*L-FRM-IN*/V ZSPJOIN01/*L-FRM-FN*/ WHERE (A = 1 OR A = 2) "
         "/*L-WHR-IN*/ AND A = ZSPJOIN01.B /*L-WHR-FN*/ ORDER BY 1"},
        {"SELECT 1 FROM T JOIN U ON A = 12 GROUP BY A HAVING A > 1",
         "SELECT 1 FROM T JOIN U ON A = 12 /*L-JON-IN*/ LEFT OUTER JOIN V ZSPJOIN01 ON A = ZSPJOIN01.B "
         "/*L-JON-FN*/ GROUP BY A HAVING A > 1"},
    };
    for (const auto& [text, spliced] : cases) {
        Parsed sql(text);
        sql.CompleteFieldNames = true;
        // The label begins each marker comment, as in L-FRM-IN and L-FRM-FN, which enclose the
        // inserted text.
        sql.Joins.SQLLabel = "L";
        sql.Joins[sql.Joins.Add("V", {}, zspJTLeftOuter)].Parts.Add("A", "B");
        EXPECT_EQ(sql.SQLParsed().simplified(), spliced);
    }
}

TEST(Rewriter, ReadsTablesFieldsAndClauses) {
    Parsed sql(
        "SELECT P.A X, p.a, B FROM T P LEFT JOIN U ON B = ' WHERE ' WHERE B = 1 GROUP BY B ORDER BY A");
    EXPECT_EQ(sql.MainTable(), "P");
    EXPECT_TRUE(sql.HaveJoin());
    EXPECT_FALSE(Parsed("SELECT A FROM T WHERE A = ' JOIN '").HaveJoin());
    // P.A and p.a are one field here, so it is listed once; the list with aliases below keeps
    // both.
    EXPECT_EQ(sql.FieldNames().join(u' '), "P.A B");
    EXPECT_EQ(sql.FieldNamesWithAlias().join(u' '), "X=P.A a=p.a B=B");
    EXPECT_EQ(sql.GetFieldNameInSentence("A"), "P.A");
    const auto& clauses = sql.SQLClauses;
    EXPECT_THAT(
        (QStringList{clauses.SelectFieldsString(), clauses.FromString(), clauses.JoinString(),
                     clauses.WhereString(), clauses.GroupByString(), clauses.OrderByString()}),
        testing::ElementsAre("P.A X, p.a, B", "FROM T P", "LEFT JOIN U ON B = ' WHERE '", "B = 1", "B", "A"));
    // WherePosition counts from 1 and mid from 0, hence the -1. It must point to the real clause
    // and not to the ' WHERE ' inside the string.
    EXPECT_EQ(sql.Text().mid(clauses.WherePosition() - 1, 7), "WHERE B");

    // Positions count from 1: SELECT fills 1 to 6, A is 8 and FROM begins at 10. The search
    // ignores case.
    EXPECT_EQ(TZSQLParser::PosToken("SELECT A FROM T", {"from"}), 10);
    // A token with nothing after it is not found.
    EXPECT_EQ(TZSQLParser::PosToken("SELECT A FROM", {"FROM"}), -1);
    // The A characters stand at 3, 5 and 7. The search begins at 5 and finds the one there, so the
    // starting position is included.
    EXPECT_EQ(TZSQLParser::PosToken("B A,A.A", {"A"}, 5, true), 5);
}

TEST(Rewriter, CallsTheMainTableByName) {
    // The alias P goes and its columns take the name T, as does the bare B. TP only begins with
    // the name T and keeps its alias, and the text 'P.X' is left alone.
    EXPECT_EQ(TZSQLParser::TableAliasReplace("SELECT P.A, B, TP.C FROM T AS P, U TP WHERE P.D = 'P.X'")
                  .simplified(),
              "SELECT T.A, T.B, TP.C FROM T, U TP WHERE T.D = 'P.X'");
}

TEST(JoinList, NamesItsItems) {
    TZSQLParserJoinList joins;
    joins.Add("T", "A");
    // The alias is taken already, if case and space are ignored, so the index of the first item
    // comes back and U is not added.
    EXPECT_EQ(joins.Add("U", " a"), 0);
    joins.Add("T");
    joins.AliasTemplate = "J";
    joins.Add("T");
    // The number is the item's place in the list, counted from 1. It goes where %d stands, as in
    // K4X, or at the end if the template has none, as in J3.
    joins.Add("T", "K%dX");
    EXPECT_EQ(joins.SQLStringFrom(), "T A, T ZSPJOIN02, T J3, T K4X");
}

TEST(JoinList, WritesValuesAndGroups) {
    TZSQLParserJoinList joins;
    auto& parts = joins[joins.Add("T", "J")].Parts;
    parts.Add("X", FieldType::Text, "O'HARA", 1, 1, zspOCAnd);
    EXPECT_EQ(joins.SQLStringWhere("N"), "((J.X = 'O''HARA'))");
    parts.Add("K", "Y");
    // The two numbers after a value place it in a group and a subgroup. X and Y at 1, 1 are joined
    // by AND; the pair at 1, 2 is joined by OR and forms an alternative to 1, 1. The pair at 2, 0
    // is a second group, which must hold as well.
    parts.Add("Y", FieldType::Float, 1.5, 1, 1);
    for (const int value : {1, 2}) parts.Add("X", FieldType::Integer, value, 1, 2);
    for (const int value : {3, 4}) parts.Add("Y", FieldType::Integer, value, 2, 0, zspOCAnd, zspOFEDiferent);
    EXPECT_EQ(joins.SQLStringWhere("N").simplified(),
              "N.K = J.Y AND ((J.X = 'O''HARA' AND J.Y = 1.5) OR ((J.X = 1 OR J.X = 2))) "
              "AND ((J.Y <> 3 AND J.Y <> 4))");
    // Add accepts the value; the conversion to an integer fails when the SQL is written, so the
    // text never reaches the statement.
    parts.Add("Z", FieldType::Integer, "1 OR 1 = 1");
    EXPECT_THROW(joins.SQLStringWhere("N"), ConversionError);
}

// The plain conditions stand once, and a group is linked to all that comes before it.
TEST(JoinList, KeepsEveryGroup) {
    const std::pair<std::function<void(TZSQLParserJoinItemPartList&)>, QString> cases[] = {
        {[](auto& parts) {
             parts.Add("T", FieldType::Text, "E");
             parts.Add("C", FieldType::Integer, 7, 1, 1, zspOCAnd);
         },
         "N.K = J.Y AND J.T = 'E' AND ((J.C = 7))"},
        {[](auto& parts) {
             // This group is linked by OR and the next by AND. Without the brackets round all that
             // precedes, AND would bind to this group alone and the key condition could be true by
             // itself.
             parts.Add("T", FieldType::Text, "E", 1, 1, zspOCOr);
             parts.Add("C", FieldType::Integer, 7, 2, 1, zspOCAnd);
         },
         "(N.K = J.Y OR ((J.T = 'E')) ) AND ((J.C = 7))"},
    };
    for (const auto& [conditions, where] : cases) {
        TZSQLParserJoinList joins;
        auto& parts = joins[joins.Add("T", "J")].Parts;
        parts.Add("K", "Y");
        conditions(parts);
        EXPECT_EQ(joins.SQLStringWhere("N").simplified(), where);
    }
}

}  // namespace
}  // namespace zolmar::vexora
