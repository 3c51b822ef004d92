/*
 * Runs one statement straight through SQLite's or PostgreSQL's C library and measures it. RunBare
 * writes the parameters into the text as literals, translates it for the engine that the alias
 * names, and passes it to the matching runner. Each runner connects first and then times the
 * execution together with reading every value.
 */
#include "bare_database.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "platform/server/dialect.h"

namespace zolmar::bench {
namespace {

// Reading a value makes SQLite decode it, and DoNotOptimize keeps the compiler from dropping the
// unused result. Whatever is neither text nor null is read as a double, integers included.
void Touch(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT)
        benchmark::DoNotOptimize(sqlite3_column_text(row, column));
    else if (type != SQLITE_NULL)
        benchmark::DoNotOptimize(sqlite3_column_double(row, column));
}

Cost RunOnSqlite(const QString& path, const QByteArray& text) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Set up before opening, so a failure at any later step still releases both. The statement
    // goes first, because sqlite3_close refuses while one is unfinalized. Both calls accept null.
    const ScopeExit close([&] {
        sqlite3_finalize(statement);
        sqlite3_close(database);
    });
    sqlite3_open_v2(QFile::encodeName(path), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A negative size is in KiB, so this allows about 16 MB.
    sqlite3_exec(database, "PRAGMA cache_size = -16000", nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(database, text, -1, &statement, nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(database));
    // The statement is already prepared here, so its planning is not timed. On PostgreSQL, PQexec
    // plans inside the measure.
    return Measure([&] {
        const int columns = sqlite3_column_count(statement);
        int step = 0;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            for (int column = 0; column < columns; ++column) Touch(statement, column);
        if (step != SQLITE_DONE) throw Error(sqlite3_errmsg(database));
    });
}

Cost RunOnPostgres(const QString& address, const QByteArray& text) {
    const std::unique_ptr<PGconn, void (*)(PGconn*)> connection(PQconnectdb(address.toUtf8()), PQfinish);
    return Measure([&] {
        const std::unique_ptr<PGresult, void (*)(PGresult*)> answer(PQexec(connection.get(), text), PQclear);
        const ExecStatusType status = PQresultStatus(answer.get());
        // A failed connection surfaces here too, as a fatal status. A command without rows is a
        // success with zero tuples, and the loops below do nothing.
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            throw Error(PQerrorMessage(connection.get()));
        const int rows = PQntuples(answer.get()), columns = PQnfields(answer.get());
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(PQgetvalue(answer.get(), row, column));
    });
}

}  // namespace

Cost RunBare(const QString& alias, QString statement, const ParamList& params) {
    const auto markers = sql_text::FindParameters(statement);
    // Goes from the last marker to the first, so that the positions still to be used stay right.
    // In "a = :x AND b = :y" the markers stand at 4 and 15; putting 1234 for :x first would move
    // :y to 17. The extra 1 covers the colon. A marker without a parameter is left in the text.
    for (auto marker = markers.rbegin(); marker != markers.rend(); ++marker)
        if (const Param* param = params.Find(marker->name))
            statement.replace(marker->position, marker->name.size() + 1, sql_text::Literal(param->value));
    return IsPostgresAlias(alias) ? RunOnPostgres(alias, Translate(statement, Engine::Postgres).text)
                                  : RunOnSqlite(alias, Translate(statement, Engine::Sqlite).text);
}

}  // namespace zolmar::bench
