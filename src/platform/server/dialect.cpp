/*
 * Turns statements in the suite's dialect into the text that SQLite or PostgreSQL takes, and
 * supplies the commands and catalogue queries that differ between them. Translate passes a
 * statement through a chain of rewrites, each taking the whole text and returning it changed, and
 * then numbers the parameters. The rewrites work through Replace, which searches a copy with
 * masked literals, so that words inside quotes don't count as SQL. The rest picks a fixed text by
 * engine.
 */
#include "platform/server/dialect.h"

#include <QRegularExpression>

#include "platform/runtime/errors.h"
#include "platform/runtime/sql_text.h"

namespace zolmar {
namespace {

using namespace sql_text;

constexpr auto kOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// Replaces the pattern's matches outside literals. `rewrite` gets the groups, with their literals.
template <typename Rewrite>
QString Replace(const QString& sql, const QRegularExpression& pattern, Rewrite rewrite) {
    QString result;
    qsizetype copied = 0;
    // Positions found in the masked text are used on the original, so masking must keep the
    // length. Groups are cut from the original and thus hold the real literals.
    for (const auto& match : pattern.globalMatch(MaskLiterals(sql))) {
        QStringList groups;
        for (int group = 0; group <= pattern.captureCount(); ++group)
            groups << sql.mid(match.capturedStart(group), match.capturedLength(group));
        result += sql.mid(copied, match.capturedStart() - copied) + rewrite(groups);
        copied = match.capturedEnd();
    }
    return result + sql.mid(copied);
}

QString KeepOwnBlocks(const QString& sql) {
    static const QRegularExpression kBlock(R"(\{IF (\w+)\}(.*?)\{FI\})", kOptions);
    // "a{IF ORA}b{FI}c" becomes "a b c", and a block with another name leaves one space; the
    // spaces keep the words around it from joining. A block ends at the first {FI}, so blocks
    // can't nest.
    return Replace(sql, kBlock, [](const QStringList& groups) -> QString {
        return groups[1].toUpper() == "ORA" ? u' ' + groups[2] + u' ' : " ";
    });
}

DateTime ReadDate(const QString& text, const QString& format) {
    const bool dayFirst = format.startsWith("DD", Qt::CaseInsensitive);
    // With a format that starts with DD, "31/12/2024 10:30" becomes "2024-12-31 10:30". The parts
    // are cut by position, so day and month need two digits and the year four. With another format
    // the text must be ISO already.
    const QString iso =
        dayFirst ? text.mid(6, 4) + u'-' + text.mid(3, 2) + u'-' + text.left(2) + text.mid(10) : text;
    if (const auto date = DateTime::FromIso(iso.toStdString())) return *date;
    throw Error("'" + text + "' no es una fecha válida");
}

QString FoldDates(const QString& sql, Engine engine) {
    // Only calls with two literals are folded; a TO_DATE of a column or parameter stays as it is.
    // A literal that is no date throws here, before the engine sees the statement.
    static const QRegularExpression kToDate(R"(\bTO_DATE\s*\(\s*'([^']*)'\s*,\s*'([^']*)'\s*\))", kOptions);
    return Replace(sql, kToDate, [&](const QStringList& groups) -> QString {
        const QString literal = Quote(ReadDate(groups[1].trimmed(), groups[2]).ToIso());
        return engine == Engine::Postgres ? "CAST(" + literal + " AS TIMESTAMP)" : literal;
    });
}

// A date is never blank, but it may be null.
QString DropBlankDates(const QString& sql) {
    // FEC_X <> ' ' becomes FEC_X IS NOT NULL, while a comparison with a literal that isn't blank
    // is put back unchanged.
    static const QRegularExpression kBlankDate(R"(\b(FEC_\w+)\s*<>\s*'([^']*)')", kOptions);
    return Replace(sql, kBlankDate, [](const QStringList& groups) -> QString {
        return groups[2].trimmed().isEmpty() ? groups[1] + " IS NOT NULL" : groups[0];
    });
}

// A half of a union can be limited only inside a sub-query of its own.
QString LimitRows(const QString& sql) {
    // "SELECT a FROM t WHERE ROWNUM <= 5" becomes "SELECT * FROM (SELECT a FROM t  LIMIT 5)
    // limited". ROWNUM must come right after WHERE, and what follows the number stays outside the
    // sub-query. Each half is matched from its own start, so one without ROWNUM stays whole.
    static const QRegularExpression kLimited(R"(\A(.*)\bWHERE\s+ROWNUM\s*<=\s*(\d+))", kOptions);
    if (IndexOfWord(sql, "ROWNUM") < 0) return sql;
    QStringList halves = Split(sql, "UNION ALL");
    for (QString& half : halves)
        half = Replace(half, kLimited, [](const QStringList& groups) -> QString {
            return "SELECT * FROM (" + groups[1] + " LIMIT " + groups[2] + ") limited";
        });
    return halves.join("\nUNION ALL\n");
}

// SQLite has the collations registered under their own names.
QString CollateNames(const QString& sql, Engine engine) {
    static const QRegularExpression kNames(
        QString(R"(\bCOLLATE\s+(%1|%2)\b)").arg(sql_text::kNameCollation, sql_text::kNameLettersCollation),
        kOptions);
    if (engine == Engine::Sqlite) return sql;
    return Replace(sql, kNames, [](const QStringList& groups) -> QString {
        const bool letters = groups[1].compare(sql_text::kNameLettersCollation, Qt::CaseInsensitive) == 0;
        // The quotes keep the name's case, which PostgreSQL would otherwise fold to lower case.
        return QString("COLLATE \"%1\"")
            .arg(letters ? kPostgresNameLettersCollation : kPostgresNameCollation);
    });
}

// SQLite locks the whole database for a writing transaction, from its beginning.
QString LockRows(const QString& sql, Engine engine) {
    // Only a clause at the very end is matched. SQLite has no such clause and would refuse the
    // statement.
    static const QRegularExpression kForUpdate(R"(\bFOR\s+(UPDATE|SHARE)\s*\z)", kOptions);
    if (engine == Engine::Postgres) return sql;
    return Replace(sql, kForUpdate, [](const QStringList&) -> QString { return {}; });
}

}  // namespace

NativeStatement Translate(const QString& statement, Engine engine) {
    // Innermost runs first. Blocks must go before dates are read, or a bad date in a dropped block
    // would throw, and before LimitRows, which matches from the start of the text.
    const QString sql = LockRows(
        CollateNames(LimitRows(DropBlankDates(FoldDates(KeepOwnBlocks(statement), engine))), engine), engine);
    NativeStatement native;
    QString text;
    qsizetype copied = 0;
    // Parameters are sought after the rewrites, so those in dropped blocks ask for no value. Each
    // place gets its own number: "a = :x OR b = :y OR c = :x" becomes $1, $2 and $3 on PostgreSQL,
    // with the names x, y, x.
    for (const auto& [position, name] : FindParameters(sql)) {
        native.parameters << name;
        text += sql.mid(copied, position - copied) + (engine == Engine::Postgres ? u'$' : u'?') +
                QString::number(native.parameters.size());
        // The 1 is for the colon before the name.
        copied = position + 1 + name.size();
    }
    native.text = (text + sql.mid(copied)).toUtf8();
    return native;
}

QByteArray BeginCommand(TransactionKind kind, Engine engine) {
    // Taking SQLite's lock at once makes a second writer wait rather than fail half way. Without it,
    // SQLite reads as its first read found the file, and refuses to write once another has written.
    if (kind == TransactionKind::AsFirstRead)
        return engine == Engine::Sqlite ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ";
    return engine == Engine::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN";
}

QByteArray BeginSnapshotCommand(Engine engine) {
    // On both engines the state is fixed by the first read, not by this command. That leaves room
    // on PostgreSQL to take up an exported snapshot in between.
    return engine == Engine::Sqlite ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
}

QString ColumnType(const QString& type, Engine engine) {
    if (engine == Engine::Postgres) return type == "BLOB" ? "BYTEA" : type;
    // RTRIM makes SQLite ignore trailing spaces when comparing, as PostgreSQL does for CHAR: 'AB'
    // equals 'AB  '. VARCHAR doesn't start with CHAR and is left alone.
    return type.startsWith("CHAR") ? type + " COLLATE RTRIM" : type;
}

QString TableListStatement(Engine engine) {
    return engine == Engine::Sqlite ? "SELECT name FROM sqlite_master WHERE type = 'table'"
                                    : "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()";
}

QString TableFactStatement(TableFact fact, Engine engine) {
    // SQLite has no use for the schema here; selecting it keeps the parameters the same, schema
    // and then name, for both engines.
    static const QString kSqliteTable =
        "WITH t AS (SELECT name, :schema FROM sqlite_master WHERE name = :name COLLATE NOCASE) ";
    static const QStringList kSqlite{
        "SELECT t.name, c.name, '' FROM t, pragma_table_info(t.name) c ORDER BY c.cid",
        "SELECT t.name, c.name, '' FROM t, pragma_table_info(t.name) c WHERE c.pk > 0 ORDER BY c.pk",
        R"(SELECT 'FK_' || t.name || '_' || k.id, k."from", k."table" )"
        "FROM t, pragma_foreign_key_list(t.name) k ORDER BY k.id, k.seq"};
    static const QString kPostgresTable =
        "WITH t AS (SELECT c.oid, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE LOWER(n.nspname) = LOWER(COALESCE(NULLIF(:schema, ''), current_schema())) "
        "AND LOWER(c.relname) = LOWER(:name)) ";
    // A left join, because a primary key refers to no other table and would otherwise drop out.
    // Columns come in the key's order, not the table's.
    static const QString kKeys =
        "SELECT k.conname, a.attname, r.relname FROM t JOIN pg_constraint k ON k.conrelid = t.oid "
        "JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = ANY (k.conkey) "
        "LEFT JOIN pg_class r ON r.oid = k.confrelid "
        "WHERE k.contype = '%1' ORDER BY k.conname, array_position(k.conkey, a.attnum)";
    static const QStringList kPostgres{
        "SELECT t.relname, a.attname, '' FROM t JOIN pg_attribute a ON a.attrelid = t.oid "
        "WHERE a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
        kKeys.arg("p"), kKeys.arg("f")};
    // The fact's number is the place in both lists, so the lists and the enumeration must keep the
    // same order.
    const auto index = static_cast<int>(fact);
    return engine == Engine::Sqlite ? kSqliteTable + kSqlite[index] : kPostgresTable + kPostgres[index];
}

QString NewDatabaseStatement(Engine engine) {
    // With a write-ahead log, readers and the writer don't wait for each other.
    if (engine == Engine::Sqlite) return "PRAGMA journal_mode = WAL";
    // A collation that isn't deterministic can hold texts with different bytes equal; PostgreSQL
    // would otherwise break such ties by their bytes.
    return QString(
               "CREATE COLLATION IF NOT EXISTS \"%1\" (provider = icu, locale = '%1', deterministic = false)")
        .arg(kPostgresNameLettersCollation);
}

}  // namespace zolmar
