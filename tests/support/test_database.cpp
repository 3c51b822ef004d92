/*
 * Gives each test a database of its own, on SQLite or PostgreSQL, without filling it anew each
 * time. The first test to need some contents fills its own database and leaves a model of it;
 * later ones copy the model under a lock shared between processes. TestDatabase then holds one
 * connection to the copy and removes the copy at the end, while the models stay.
 */
#include "support/test_database.h"

#include <QFileInfo>
#include <QLockFile>
#include <QUrl>
#include <QUuid>

#include "platform/runtime/formats.h"
#include "platform/server/accounts.h"
#include "platform/server/sample/sample_payroll.h"
#include "platform/server/schema.h"

namespace zolmar {
namespace {

QString PostgresServer() {
    return qEnvironmentVariable("VEXORA_TEST_POSTGRES");
}

QString PostgresAlias(const QString& name) {
    // The server's address must already have a parameter, since the name is joined on with &.
    return PostgresServer() + "&dbname=" + name;
}

void Fill(const QString& alias, Contents contents) {
    // Closed on return, which the callers need: they go on to copy the file or rename the
    // database.
    Database database(alias, OpenMode::Create);
    const QString hash = HashPassword(kTestPassword, HashCost::Least);
    if (contents == Contents::Sample)
        return CreateSamplePayroll(database, {.employees = kSampleEmployees}, hash);
    CreateSchema(database, [&] {
        database.Execute(
            "INSERT INTO gn_empre (cod_empr, nom_empr, pai_empr, cod_difl) VALUES (1, 'PRUEBAS', 1, 0)");
        database.Execute("INSERT INTO gn_usuar (cod_usua, pas_usua, aut_pago) VALUES ('ADMIN', :clave, 'S')",
                         {hash});
        database.Execute("INSERT INTO gn_usemp (cod_usua, cod_empr) VALUES ('ADMIN', 1)");
    });
}

// Each test copies a model, which is made once for every build of the platform.
QString ModelName(Contents contents) {
    // The library's modification time is part of the name, so contents 0 with a time of
    // 1700000000000 give model0_1700000000000, and a rebuilt library gets new models.
    const QFileInfo platform(QCoreApplication::applicationDirPath() + "/../lib/libzolmar.so");
    return QString("model%1_%2")
        .arg(static_cast<int>(contents))
        .arg(platform.lastModified().toMSecsSinceEpoch());
}

void CopySqliteModel(Contents contents, const QString& path) {
    const QString model = QCoreApplication::applicationDirPath() + "/../tests/" + ModelName(contents);
    QLockFile lock(model + ".lock");
    // With 0 the lock doesn't expire by age, so another process can't take it over during a slow
    // fill.
    lock.setStaleLockTime(0);
    lock.lock();
    if (!QFile::exists(model)) {
        // The test's own file is filled first and then copied, so a fill that throws leaves no
        // model behind.
        Fill(path, contents);
        QFile::copy(path, model);
    } else {
        QFile::copy(model, path);
    }
}

void CopyPostgresModel(Contents contents, const QString& name) {
    const QString model = ModelName(contents);
    Database server(PostgresServer());
    // The lock belongs to this session, so it also goes when an exception closes the connection.
    server.Query("SELECT pg_advisory_lock(hashtext(:modelo))", {model});
    if (server.Query("SELECT 1 FROM pg_database WHERE datname = :modelo", {model})->rowCount == 0) {
        // Filled under the test's name and renamed only when complete, so an unfinished model is
        // never found. The rename frees the name for the copy below.
        server.Execute("CREATE DATABASE " + name);
        Fill(PostgresAlias(name), contents);
        server.Execute("ALTER DATABASE " + name + " RENAME TO " + model);
    }
    server.Query("SELECT pg_advisory_unlock_all()");
    server.Execute("CREATE DATABASE " + name + " TEMPLATE " + model);
}

}  // namespace

std::vector<Engine> TestEngines() {
    // Without the environment variable, the tests run on SQLite alone.
    if (PostgresServer().isEmpty()) return {Engine::Sqlite};
    return {Engine::Sqlite, Engine::Postgres};
}

void PrintTo(Engine engine, std::ostream* out) {
    *out << (engine == Engine::Sqlite ? "Sqlite" : "Postgres");
}

TestDatabase::TestDatabase(Engine engine, Contents contents) {
    if (engine == Engine::Sqlite) {
        alias_ = folder_.filePath("payroll.db");
        CopySqliteModel(contents, alias_);
    } else {
        // Id128 gives 32 hexadecimal digits without braces or hyphens, so the name needs no quotes
        // in SQL.
        postgresName_ = "test_" + QUuid::createUuid().toString(QUuid::Id128);
        alias_ = PostgresAlias(postgresName_);
        CopyPostgresModel(contents, postgresName_);
    }
    connection_ = std::make_unique<Database>(alias_);
}

TestDatabase::~TestDatabase() {
    // Our own connection closes first; FORCE then ends any others that would keep the database
    // from being dropped. An SQLite file goes with its temporary folder.
    connection_.reset();
    if (!postgresName_.isEmpty())
        Database(PostgresServer()).Execute("DROP DATABASE " + postgresName_ + " WITH (FORCE)");
}

int TestDatabase::Execute(const QString& statement, const VariantArray& values) {
    return connection_->Execute(statement, values);
}

std::vector<VariantArray> TestDatabase::Rows(const QString& statement, const VariantArray& values) {
    const auto answer = connection_->Query(statement, values);
    // The answer is stored by column, so each row is put together from one value of every column.
    std::vector<VariantArray> rows(answer->rowCount);
    for (int row = 0; row < answer->rowCount; ++row)
        for (const Column& column : answer->columns) rows[row].push_back(column.Value(row));
    return rows;
}

Variant TestDatabase::Value(const QString& statement, const VariantArray& values) {
    // The first column of the first row; the statement must return a row.
    return connection_->Query(statement, values)->columns.at(0).Value(0);
}

TestSession::TestSession(Engine engine, Contents contents) : database(engine, contents) {
    // The formats are reset before the login, so that what an earlier test set doesn't carry over.
    Formats() = {};
    LogIn("ADMIN", 1);
}

}  // namespace zolmar
