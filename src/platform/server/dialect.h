// The only code that knows how the engines' SQL differs.
#pragma once

#include <QStringList>

#include "platform/data/app_server.h"
#include "platform/server/drivers/driver.h"

namespace zolmar {

struct NativeStatement {
    QByteArray text;
    QStringList parameters;  // the name behind each numbered place
};

// ICU's Spanish, which PostgreSQL has when it is built with ICU, whatever the database's locale.
inline constexpr const char* kPostgresNameCollation = "es-x-icu";
// ICU's Spanish letters alone, which a new database is given: named after its ICU locale, and, being
// nondeterministic, it leaves names that differ only in accents or case tied for the next key.
inline constexpr const char* kPostgresNameLettersCollation = "es-u-ks-level1";

// Keeps the {IF ORA} blocks, drops the {IF MSSQL} ones, and rewrites what the engine lacks.
NativeStatement Translate(const QString& statement, Engine engine);

QByteArray BeginCommand(TransactionKind kind, Engine engine);
QByteArray BeginSnapshotCommand(Engine engine);
// `type` is standard SQL, with BLOB for bytes.
QString ColumnType(const QString& type, Engine engine);
// Gives one row for each table.
QString TableListStatement(Engine engine);
enum class TableFact { Columns, PrimaryKey, ForeignKeys };
// Takes a schema and a table. Gives for each column, in order: the name of the table or key, the
// column, and the table that a foreign key refers to. SQLite has no schemas, and its keys no names.
QString TableFactStatement(TableFact fact, Engine engine);
// To run on a new database before its tables are made.
QString NewDatabaseStatement(Engine engine);

}  // namespace zolmar
