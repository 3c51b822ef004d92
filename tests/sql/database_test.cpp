/*
 * Checks the table dictionary, the SQL formatter and the rewriter against a live database, on
 * PostgreSQL and on SQLite. The dictionary tests create tables and compare what the catalogue or
 * the server connection reports about them. The formatter test sends a text to the bare driver
 * before and after formatting and wants the same rows, or a refusal both times. The rewriter test
 * splices a join into a statement and compares its rows with those of a statement written by hand.
 * What counts is the answer of the engine, so a change in the written SQL passes as long as the
 * rows stay the same.
 */
#include "platform/server/drivers/driver.h"
#include "platform/server/engine_catalogue.h"
#include "sql/parsed.h"
#include "support/test_database.h"

namespace zolmar::vexora {
namespace {

using Dictionary = BareTest;
ON_BOTH_ENGINES(Dictionary);

TEST_P(Dictionary, LoadsColumnsAndKeysFromTheCatalogue) {
    database.Execute("CREATE TABLE keyless (a INTEGER, rmt_b INTEGER UNIQUE, rmt_c INTEGER)");
    // The key names rmt_b before rmt_own, against the order of the columns, so the expected
    // "rmt_b;rmt_own" shows that key order is kept.
    database.Execute(
        "CREATE TABLE keyed (rmt_own INTEGER, rmt_b INTEGER REFERENCES keyless (rmt_b), x INTEGER, "
        "PRIMARY KEY (rmt_b, rmt_own))");
    Database direct(database.Alias());
    EngineCatalogue catalogue(direct);
    TZDiccTables tables;
    tables.Connection = &catalogue;
    // The trailing space and the lower case are deliberate: Find("GN_EMPRE") must still reach this
    // entry.
    tables.Add("gn_empre ");
    EXPECT_EQ(tables.getTableFieldName("GN_EMPRE", "Cod_Empr", true), "gn_empre.Cod_Empr");
    // The key is empty because this table was added before zdFaoKeyFields was put in the options.
    EXPECT_EQ(tables.Find("GN_EMPRE")->TablePK.AsString(), "");

    tables.FetchOnAddOptions.insert(zdFaoKeyFields);
    for (const char* name : {"KEYED", "keyless", "missing", "GN_EMPRE"}) tables.Add(name);
    const TZDiccTableItem& keyed = *tables.Find("keyed");
    EXPECT_EQ(keyed.TablePK.AsString(), "rmt_b;rmt_own");
    ASSERT_EQ(keyed.TableFKList.Items().size(), 1u);
    EXPECT_EQ(keyed.TableFKList.Items().begin()->second.ReferenceTable, "keyless");
    // Both rmt_ columns belong to the primary key, but rmt_b is also the foreign key, and the
    // expected one is the table's own. The table was added as KEYED and this name is in upper
    // case, while keyless gives its name in lower case.
    EXPECT_EQ(keyed.TableFieldRMT, "RMT_OWN");
    EXPECT_EQ(tables.Find("keyless")->TableFieldRMT, "rmt_b");
    // A name that the catalogue lacks still gets an entry, so Find can be dereferenced here and
    // isValid is what tells the two apart.
    EXPECT_FALSE(tables.Find("missing")->isValid());
    // The loop added GN_EMPRE a second time with the key option on; the entry made by the first
    // Add must stay as it was.
    EXPECT_EQ(tables.Find("GN_EMPRE")->TablePK.AsString(), "");

    // With the table emptied first, the row inserted next is the only one that can supply the
    // schema name. Its leading space must be gone from the result.
    database.Execute("DELETE FROM gn_psegu");
    database.Execute("INSERT INTO gn_psegu (cod_usua, nom_sque) VALUES ('ADMIN', ' public')");
    tables.Add("nm_conce");
    EXPECT_EQ(tables.SchemaName(), "public");
    EXPECT_TRUE(tables.ContainsKeyValue("nm_conce", "nom_conc"));
}

TEST_P(Dictionary, ServerFailureLeavesTheTableWithoutColumns) {
    connection->Open();
    TZDiccTables tables;
    tables.DCOMConnection = connection.get();
    tables.Add("missing");
    EXPECT_FALSE(tables.Find("missing")->isValid());

    // The factory throws in place of giving a server. The caller must get code 1 and a two-line
    // message that ends in the text of the exception, and no exception may escape.
    SDCOMConnection broken([]() -> std::unique_ptr<AppServer> { throw Error("sin red"); });
    VariantArray data;
    QString error;
    EXPECT_EQ(TZDiccTables::ExecRemoteFunctionTS(broken, "F", {}, data, error), 1);
    EXPECT_EQ(error, "Error al llamar la función remota 'F'\r\nError: sin red");
}

// What the engine itself, with no translation, makes of a text: its rows, or none when it refuses it.
std::optional<std::vector<VariantArray>> Outcome(Driver& engine, const QString& sql) try {
    RowSet answer;
    engine.Prepare(sql.toUtf8())->Run({}, answer);
    std::vector<VariantArray> rows(answer.rowCount);
    // The answer is held by column, so each row is gathered across the columns. Column names are
    // left out, and two outcomes are equal when their values are.
    for (int row = 0; row < answer.rowCount; ++row)
        for (const Column& column : answer.columns) rows[row].push_back(column.Value(row));
    return rows;
} catch (const Error&) {
    // No value means refused, which differs from an accepted statement without rows: that one
    // gives an empty vector. An exception of a type other than Error passes through and fails the
    // test.
    return std::nullopt;
}

using Formatted = BareTest;
ON_BOTH_ENGINES(Formatted);

TEST_P(Formatted, EachEngineReadsTheTextAsBefore) {
    using enum Engine;
    // Each text stands beside the engines that accept it; the other engine must refuse it.
    const std::pair<const char*, std::vector<Engine>> cases[] = {
        {"SELECT $$a,b=c  or (d)$$", {Postgres}},
        {"SELECT $t$ a,b $$ c=$t$", {Postgres}},
        {R"(SELECT E'it\'s, a=b')", {Postgres}},
        {"SELECT 'a'    'b'", {Sqlite}},
        {"SELECT [a,b] FROM (SELECT 1 AS [a,b])", {Sqlite}},
        {"SELECT `a,b` FROM (SELECT 1 AS `a,b`)", {Sqlite}},
        {"SELECT 1==1, 2<>-1", {Sqlite}},
        {"SELECT point(1,1)~=point(1,1), 'abc'~>=~'abb', 2>=-1", {Postgres}},
        {"SELECT make_interval(days=>2), make_interval(days:=3)", {Postgres}},
    };
    const std::unique_ptr<Driver> engine = IsPostgresAlias(database.Alias())
                                               ? OpenPostgres(database.Alias())
                                               : OpenSqlite(database.Alias(), OpenMode::Existing);
    for (const auto& [text, accepting] : cases) {
        const auto written = Outcome(*engine, text);
        EXPECT_EQ(written.has_value(), std::ranges::count(accepting, GetParam()) == 1) << text;
        // Two refusals compare equal too, so formatting may not turn a text that this engine
        // refuses into one that it accepts.
        EXPECT_EQ(Outcome(*engine, SqlFormatter::FixSQLtext(text)), written) << text;
    }
}

using Rewritten = SampleTest;
ON_BOTH_ENGINES(Rewritten);

// COD_EMPR and COD_CONC are in both tables, so a column left unqualified would be refused.
TEST_P(Rewritten, StatementsGiveTheRowsOfTheHandWrittenOne) {
    // The highest code of type E, so adding it to the conditions narrows the deductions to that
    // one code.
    const Variant deduction =
        database.Value("SELECT MAX(cod_conc) FROM nm_conce WHERE cod_empr = 1 AND tip_conc = 'E'");
    const QString deductions = "(SELECT cod_conc FROM nm_conce WHERE cod_empr = 1 AND tip_conc = 'E'%1)";
    // The first statement holds an OR on purpose. If the spliced condition were added without
    // brackets round the old ones, AND would bind to "cod_empr = -1" alone, and the rows of
    // company 1 would come back unfiltered.
    const struct {
        const char* statement;  // %1 the FROM list, %2 the qualifier that it needs
        std::function<void(TZSQLParserJoinItemPartList&)> conditions;
        QString expected;
    } cases[] = {
        {"select cod_conc, sum(val_acum) from %1 where %2cod_empr = 1 or %2cod_empr = -1 "
         "group by %2cod_conc order by 1",
         [](auto& parts) { parts.Add("tip_conc", FieldType::Text, "E", 1, 1, zspOCAnd); },
         "SELECT p.cod_conc, SUM(p.val_acum) FROM nm_preno p WHERE p.cod_empr = 1 AND p.cod_conc IN " +
             deductions.arg("") + " GROUP BY p.cod_conc ORDER BY 1"},
        // A value of the plain conditions beside a group of its own.
        {"select cod_conc, sum(val_acum) from %1 where %2cod_empr = 1 group by %2cod_conc order by 1",
         [&](auto& parts) {
             parts.Add("tip_conc", FieldType::Text, "E");
             parts.Add("cod_conc", FieldType::Integer, deduction, 1, 1, zspOCAnd);
         },
         "SELECT p.cod_conc, SUM(p.val_acum) FROM nm_preno p WHERE p.cod_empr = 1 AND p.cod_conc IN " +
             deductions.arg(" AND cod_conc = " + deduction.AsString()) + " GROUP BY p.cod_conc"},
        {"select count(*) from %1 where %2cod_empr = 1 limit 1 offset 0",
         [](auto& parts) { parts.Add("tip_conc", FieldType::Text, "E"); },
         "SELECT COUNT(*) FROM nm_preno p WHERE p.cod_empr = 1 AND p.cod_conc IN " + deductions.arg("")},
    };
    connection->Open();
    for (const auto& [statement, conditions, expected] : cases) {
        const auto rows = database.Rows(expected);
        // A positive first value proves that the sample data meets the conditions; without it a
        // count of 0 could match a count of 0 and show nothing.
        ASSERT_GT(rows.front().front().AsInt64(), 0) << expected.toStdString();
        // With nm_preno alone the columns are left bare and the rewriter has to qualify them. The
        // second list has a comma, so %2 becomes "p." and the statement brings its own qualifiers.
        for (const QString from :
             {"nm_preno p", "nm_preno p, (SELECT 1 one FROM gn_empre WHERE cod_empr = 1) e"}) {
            Parsed sql(QString(statement).arg(from, from.contains(u',') ? "p." : ""));
            sql.DiccTablas().DCOMConnection = connection.get();
            sql.CompleteFieldNames = true;
            sql.Joins.SQLLabel = "L";
            auto& parts = sql.Joins[sql.Joins.Add("nm_conce")].Parts;
            // These two parts tie nm_conce to p by company and code; the conditions of the case
            // are added after them.
            parts.Add("p.cod_empr", "cod_empr");
            parts.Add("p.cod_conc", "cod_conc");
            conditions(parts);
            const QString spliced = sql.SQLParsed();
            EXPECT_EQ(database.Rows(spliced), rows) << spliced.toStdString();
            // Writing the main table by its name in place of its alias p must not change the rows
            // either.
            EXPECT_EQ(database.Rows(TZSQLParser::TableAliasReplace(spliced)), rows);
        }
    }
}

}  // namespace
}  // namespace zolmar::vexora
