/*
 * Parses whole statements through Parsed and checks the tree that comes out: clauses, fields,
 * aliases, tables and the parts of an expression. Other tests cover the texts that must be
 * refused, the status codes of incomplete statements, long input and the registry of statement
 * classes. The last two change a parsed tree and read the statement back, since edits to a part
 * must show in the text of the whole. Parsed reads its text in the constructor, so a syntax error
 * surfaces there.
 */
#include "sql/long_texts.h"
#include "sql/parsed.h"
#include "sql/parser/delete_statement.h"
#include "sql/parser/insert_statement.h"
#include "sql/parser/update_statement.h"

namespace zolmar::vexora {
namespace {

TEST(Select, FallsIntoItsClausesAndPrintsBack) {
    Parsed sql(
        "/* c */ select distinct A, T.* from T with (nolock), P(1, 2) Q "
        "inner join U X with (nolock) on X.K in (1, 2) and 1 = left(A, 1) "
        "left outer join (select K from V join W on 1 = 1) Y on Y.K = X.K "
        "where B = 'O''HARA' group by A, 2 having sum(A) > 0 order by upper(A) desc, B nulls last "
        "union all select Z from (select Z from R) S");
    auto& select = sql.Select();
    // The comparison is with sql.Text(), not with the literal above: the clauses below show AND,
    // LEFT and SUM in upper case where the literal has them in lower case.
    EXPECT_EQ(select.AsString(), sql.Text());
    EXPECT_EQ(select.SelectType(), sstSelectDistinct);
    EXPECT_EQ(Texts(select.StatementFields()), "A|T.*");
    // The NOLOCK hint is not part of the table's text, and the comma inside P(1, 2) does not split
    // the list.
    EXPECT_EQ(Texts(select.StatementTables()), "T|P(1, 2) Q");
    const auto joins = select.JoinCaluses().Items();
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[0]->JoinOnPredicate()->AsString().simplified(), "X.K in (1, 2) AND 1 = LEFT(A, 1)");
    EXPECT_EQ(joins[1]->JoinType(), jtLeftOuterJoin);
    EXPECT_EQ(joins[1]->JoinTable()->TableAlias(), "Y");
    EXPECT_EQ(select.WhereClause()->AsString(), "B = 'O''HARA'");
    // Items count from 0, so at(1) is the "2" of GROUP BY, read as the number of a field.
    EXPECT_EQ(select.GroupByClause()->Items().at(1)->ReferenceType(), sfrFieldNumber);
    EXPECT_EQ(select.HavingClause()->AsString(), "SUM(A) > 0");
    const auto order = select.OrderByClause()->Items();
    EXPECT_EQ(order.at(0)->ReferenceType(), sfrFunction);
    EXPECT_FALSE(order[0]->OrderedAscending());
    EXPECT_EQ(order.at(1)->OrderField()->FieldName(), "B");
    EXPECT_EQ(order[1]->NullHandling(), onhNullLast);
    EXPECT_EQ(Texts(select.NextUnionPart()->StatementFields()), "Z");
    QStringList tables;
    for (const auto& table : sql.Tablas().Items) tables << table.TableNameAlias;
    // An alias stands in for the name where there is one, as Q for P and X for U. The tables
    // inside Y and S are listed, but the derived tables themselves are not.
    EXPECT_EQ(tables.join(u' '), "T Q X V W R");
}

TEST(Select, TellsAnAliasFromTheRestOfItsValue) {
    // A last word is an alias only when it follows a finished value: in "A + B" the operator still
    // needs B, while in "A * B X" the X is left over. A quoted alias keeps its quotes.
    const std::pair<QString, QString> aliases[] = {
        {"A X", "X"},
        {"A AS X", "X"},
        {"UPPER(A) X", "X"},
        {"A + B", ""},
        {"A * B X", "X"},
        {"A || B", ""},
        {"COUNT(*) 'X'", "'X'"},
        {"TOP 5 *", ""},
        {"CASE WHEN A = 1 THEN B ELSE C END X", "X"},
        {"(SELECT MAX(B) Y FROM U) X", "X"},
    };
    for (const auto& [field, alias] : aliases) {
        Parsed sql("SELECT " + field + " FROM T");
        EXPECT_EQ(Texts(sql.Select().StatementFields()), field);
        EXPECT_EQ(sql.Select().StatementFields().Items().at(0)->FieldAlias(), alias);
    }
}

TEST(Select, TableListGivesNameAndAlias) {
    // The hint may stand inside a conditional block after the alias. When the block comes before
    // N, no alias is reported. A derived table has "SELECT" for its name.
    const std::pair<QString, QString> cases[] = {
        {"T N WITH (NOLOCK)", "T/N"},
        {"T WITH (NOLOCK)", "T/"},
        {"dbo.T AS N", "T/N"},
        {"T N {IF MSSQL} WITH (NOLOCK) {FI}", "T/N"},
        {"T {IF MSSQL} WITH (NOLOCK) {FI} N", "T/"},
        {"(SELECT A FROM U WITH (NOLOCK)) E", "SELECT/E"},
    };
    for (const auto& [from, expected] : cases) {
        Parsed sql("SELECT A FROM " + from);
        auto& tables = sql.Select().StatementTables();
        // Neither the hint nor the table inside the subselect adds an entry of its own.
        EXPECT_EQ(tables.Count(), 1);
        EXPECT_EQ(tables.TableName() + u'/' + tables.TableAlias(), expected);
    }
}

TEST(Expression, IsARowOfParts) {
    Parsed sql("SELECT A FROM T WHERE N.A = :P AND SUM (B) < (A + 1) OR EXISTS (SELECT 1 FROM U) % C");
    std::vector<TqpSQLExpressionPartType> kinds;
    // The walk follows the top row only; what is inside a bracket, a call or a subselect counts as
    // one part.
    for (auto* part = sql.Select().WhereClause()->FirstSubPart(); part; part = part->NextExpressionPart)
        kinds.push_back(part->ExpressionType());
    // The twelve kinds follow the text from left to right: :P counts as a constant, AND, OR and
    // EXISTS are operators like "=", (A + 1) is one multipart, and % is not recognized.
    EXPECT_THAT(kinds, testing::ElementsAre(eptFieldRef, eptOperator, eptConstant, eptOperator, eptFunction,
                                            eptOperator, eptMultipart, eptOperator, eptOperator, eptSubSelect,
                                            eptUnrecognized, eptFieldRef));
}

TEST(Parser, RefusesBrokenText) {
    // The last three nest 5000 brackets, 300 subselects and 300 unions. Each must end in an error,
    // so a chain of unions counts as depth too.
    const std::pair<QString, QString> cases[] = {
        {"SELECT A FROM T WHERE B = 1 FROM U", "Statement status code is 257"},
        {"SELECT A", "Statement status code is 257"},
        {"SELECT A FROM T WHERE B = ", "unfinished"},
        {"SELECT A FROM T WHERE B = 1 AND ORDER BY A", "unfinished"},
        {"SELECT A FROM T WHERE", "unfinished"},
        {"SELECT A FROM T WHERE N.", "unfinished"},
        {"SELECT A FROM T WHERE B = 1)", "unfinished"},
        {"SELECT A FROM T WHERE (B = 1", "Bracket is not closed"},
        {"SELECT A FROM T JOIN U ON A = JOIN V ON 1 = 1", "unfinished"},
        {"SELECT A FROM T JOIN U X Y", R"(must start with "ON")"},
        {"SELECT A FROM T INNER OUTER JOIN U ON 1 = 1", R"(inavlid, part parser class: "TqpJoinClause")"},
        {"SELECT A FROM 5", R"("TqpSQLTable" does not accept token "5")"},
        {"SELECT A FROM T ORDER A", R"("ORDER" not followed by "BY")"},
        {"SELECT A FROM T ORDER BY A NULLS X", R"("NULLS" not followed by)"},
        {"SELECT A FROM T GROUP BY A B", "Waiting for period but B found"},
        {"UPDATE T X SET A = 1", "Alias not allowed"},
        {"UPDATE T SET A = 1 WHERE B =", "unfinished"},
        {"INSERT INTO T VALUES 1", "must start with \"(\""},
        {"SELECT " + QString("(").repeated(5000), "nested too deeply"},
        {QString("SELECT A FROM (").repeated(300), "nested too deeply"},
        {QString("SELECT A FROM T UNION ").repeated(300), "nested too deeply"},
    };
    // Only the first 60 characters are shown on failure, because the nested texts run to
    // thousands.
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&text = text] { Parsed sql(text); }, FailsWith(message)) << text.left(60).toStdString();
}

TEST(Parser, ReadsInsertUpdateAndDelete) {
    // The comment at the end must not be taken into the values.
    Parsed values("INSERT INTO T (A, B) VALUES (1, F(2, 3)) -- note");
    auto& insert = values.As<TqpInsertSQLStatement>();
    EXPECT_EQ(insert.StatementTable().TableName(), "T");
    EXPECT_EQ(Texts(*insert.InsertFields()), "A|B");
    // The comma inside F(2, 3) belongs to the call, so there are two values and not three.
    EXPECT_EQ(Texts(*insert.InsertValues()), "1|F(2, 3)");
    Parsed copy("INSERT INTO T SELECT A FROM U");
    EXPECT_EQ(Texts(copy.As<TqpInsertSQLStatement>().SelectStm()->AllTables()), "U");

    Parsed change("UPDATE T SET A = 1, B = 2 WHERE C = 3");
    auto& update = change.As<TqpUpdateSQLStatement>();
    EXPECT_EQ(Texts(update.UpdateExpressions()), "A = 1|B = 2");
    EXPECT_EQ(update.WhereClause()->AsString(), "C = 3");
    EXPECT_TRUE(update.WhereClause()->ParseComplete());

    Parsed removal("DELETE FROM T");
    // WhereClause() can be used although the text has no WHERE; setting its text adds the keyword
    // and spaces "A=1" out.
    removal.As<TqpDeleteSQLStatement>().WhereClause()->SetAsString("A=1");
    EXPECT_EQ(removal.OnOneLine(), "DELETE FROM T WHERE A = 1");
}

TEST(Parser, ReportsCompletionOnceOrKeepsAStatusCode) {
    // Code 0 means complete. The incomplete statements here keep a code without throwing, unlike
    // "SELECT A" above, whose 257 arrives as an exception.
    const std::pair<QString, int> cases[] = {
        {"SELECT A FROM T;", 0},
        {"INSERT INTO T VALUES (1)", 0},
        {"UPDATE T SET A = 1", 0},
        {"DELETE FROM T", 0},
        {"INSERT T VALUES (1)", 257},
        {"UPDATE T WHERE A = 1", 257},
        {"DELETE T", 257},
        {"DELETE (", 258},
    };
    for (const auto& [text, code] : cases) {
        Parsed sql(text);
        int completions = 0;
        sql.OnStatementComplete = [&](auto&) { ++completions; };
        // The constructor parsed the text before the handler was set, so this second parse is the
        // one that is counted. The closing semicolon of the first case must not report completion
        // twice.
        sql.DoTotalParse();
        EXPECT_EQ(sql.CurrentStatement().StatusCode(), code) << text.toStdString();
        EXPECT_EQ(completions, code == 0 ? 1 : 0) << text.toStdString();
    }
}

#ifdef NDEBUG
constexpr qsizetype kLongText = 1 << 20;
#else
// Unoptimised and under the sanitizers a megabyte takes many minutes even in one pass; the release
// build reads the whole megabyte.
constexpr qsizetype kLongText = 1 << 15;
#endif

// None of these may take longer than one pass over it.
TEST(Parser, ReadsAMegabyteOfEachShapeToTheEnd) {
    for (const auto& [shape, text, fields] : LongTexts(kLongText)) {
        SCOPED_TRACE(shape);
        Parsed sql(text);
        // This holds for the runs of minus signs and braces too, which are no statement at all:
        // nothing of the text may be lost.
        EXPECT_EQ(sql.CurrentStatement().AsString(), sql.Text());
        if (fields.isEmpty()) continue;
        // Set after the parse, since the field names are completed when the clause is asked for.
        // C0 then reads T.C0, while the argument in F(C0) stays bare.
        sql.CompleteFieldNames = true;
        EXPECT_EQ(sql.SQLClauses.SelectFieldsString(), fields);
    }
}

TEST(Parser, LaterStatementClassWins) {
    Parsed sql("select A FROM T");
    // The word matches whatever its case. The new class takes effect at the next parse, hence the
    // call that follows.
    sql.AddStatementClass("Select", StatementClass<TqpUnkownSQLStatement>);
    sql.DoTotalParse();
    EXPECT_EQ(sql.CurrentStatement().StatementType(), sstUnknown);
    // Removing the later class brings the earlier one back, so a registration hides the one before
    // it and does not replace it.
    sql.RemoveStatementClass("SELECT", StatementClass<TqpUnkownSQLStatement>);
    sql.DoTotalParse();
    EXPECT_EQ(sql.CurrentStatement().StatementType(), sstSelect);
}

TEST(Editing, MissingClausesAreWrittenInTheirPlace) {
    Parsed sql("SELECT A FROM T -- note");
    auto& select = sql.Select();
    // The clauses are set from last to first, yet they must come out in the order that SQL needs.
    // The keyword may be given, as for HAVING below, or left out, as here.
    select.OrderByClause()->SetAsString("A DESC");
    select.WhereClause()->SetAsString("B IN (SELECT B FROM V)");
    select.HavingClause()->SetAsString("HAVING SUM(B) > 1");
    select.GroupByClause()->SetAsString("A");
    select.JoinCaluses().SetAsString("JOIN U ON 1 = 1");
    EXPECT_EQ(sql.OnOneLine(),
              "SELECT A FROM T -- note JOIN U ON 1 = 1 WHERE B IN (SELECT B FROM V) GROUP BY A "
              "HAVING SUM(B) > 1 ORDER BY A DESC");
    // OnOneLine hides line breaks, so this one is checked apart: without it the JOIN would be
    // swallowed by the "-- note" comment.
    EXPECT_THAT(select.AsString(), HasText("note\r\nJOIN"));
    // An empty text removes the clause, and table V, which stood in its subselect, leaves
    // AllTables with it.
    select.WhereClause()->SetAsString({});
    EXPECT_EQ(Texts(select.AllTables()), "T|U");
    // The original keeps the text as it was read, whatever has been edited since.
    EXPECT_EQ(select.OriginalSQL().AsString(), sql.Text());
}

TEST(Editing, PartsChangeInPlaceAndTheirListsFollow) {
    Parsed sql("SELECT A, P.B, F(C) FROM T ORDER BY A, B NULLS FIRST");
    auto& select = sql.Select();
    // These items are kept through all the edits below, so a change must alter a field in place
    // and not put a new one in the list.
    const auto fields = select.StatementFields().Items();
    fields[0]->SetFieldPrefix("N");
    fields[1]->SetFieldPrefix({});
    fields[1]->SetFieldName("D");
    fields[2]->SetFieldAlias("X");
    EXPECT_EQ(select.StatementFields().AsString(), "N.A, D, F(C) X");
    select.StatementTables().CurrentItem().SetTableAlias("N");
    for (auto* element : select.OrderByClause()->Items()) {
        element->SetNullHandling(onhNullLast);
        // A had no direction or null order and gains both; B had NULLS FIRST, which is replaced
        // and not added to.
        element->SetOrderedAscending(false);
    }
    EXPECT_EQ(select.OrderByClause()->AsString(), "A DESC NULLS LAST, B DESC NULLS LAST");

    // An alias must be a single token, a call has no field name to change, and a broken list is
    // rejected. The final check shows that none of the three left a trace in the statement.
    EXPECT_THAT([&] { fields[0]->SetFieldAlias("X Y"); }, FailsWith("Field alias: expected 1 actual 2"));
    EXPECT_THAT([&] { fields[2]->SetFieldName("G"); }, FailsWith("Can not change field attributes"));
    EXPECT_THAT([&] { select.StatementFields().SetAsString("Z, (1"); }, FailsWith("unfinished"));
    EXPECT_EQ(sql.OnOneLine(),
              "SELECT N.A, D, F(C) X FROM T N ORDER BY A DESC NULLS LAST, B DESC NULLS LAST");
}

}  // namespace
}  // namespace zolmar::vexora
