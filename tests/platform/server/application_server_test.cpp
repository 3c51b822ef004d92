#include "platform/server/application_server.h"

#include <QProcess>
#include <QTemporaryDir>

#include "platform/runtime/files.h"
#include "platform/runtime/sql_text.h"
#include "platform/server/dialect.h"
#include "platform/server/schema.h"
#include "support/matchers.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

using testing::Not;

struct ApplicationServer : BareTest {
    Variant Ask(const QString& statement, const ParamList& params = {}) {
        return connection->AppServer().GetRecords("DtsPTemporal", statement, params)->columns.at(0).Value(0);
    }
};
ON_BOTH_ENGINES(ApplicationServer);

TEST_P(ApplicationServer, NothingIsAnsweredWithoutTheRightPasswordAndCompany) {
    EXPECT_THAT([&] { application.LogIn(database.Alias(), "ADMIN", "otra", 1); }, FailsWith("incorrectos"));
    EXPECT_THAT([&] { LogIn("NADIE", 1); }, FailsWith("incorrectos"));
    EXPECT_THAT([&] { LogIn("admin", 2); }, FailsWith("no tiene acceso a la empresa 2"));

    const auto server = application.serverFactory();
    VariantArray out;
    QString error;
    EXPECT_THAT([&] { server->GetRecords("DtsPTemporal", "SELECT 1", {}); }, FailsWith("iniciado sesión"));
    EXPECT_THAT([&] { server->BuscarFechaServidor(); }, FailsWith("iniciado sesión"));
    EXPECT_NE(server->EjecutarSQL({"DELETE FROM gn_empre"}, out, error), 0);
    EXPECT_NE(server->Generic({"CamposTabla", "GN_EMPRE"}, out), 0);
    EXPECT_NE(server->ExecRemoteFunction("DescargarLog", {1}, out, error), 0);
}

TEST_P(ApplicationServer, TheSuitesDialectMeansTheSameOnEveryEngine) {
    database.Execute(
        "INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, fec_ingr) VALUES (1, 1010, 'A1', :f), (1, :e, 'B2', NULL)",
        {DateTime(2026, 3, 1), 1020304050.0});
    for (
        const auto& [statement, expected] : std::vector<std::pair<QString, Variant>>{
            {"SELECT nro_cont FROM nm_contr WHERE nro_cont = 'A1   '", "A1          "},
            {"SELECT {IF MSSQL} x {FI}{IF ORA} CAST(MAX(cod_empl) AS VARCHAR(20)){FI} FROM nm_contr",
             "1020304050"},
            {"SELECT '{IF ORA} :x {FI}' AS texto", "{IF ORA} :x {FI}"},
            {"SELECT TO_DATE('31/03/2026', 'DD/MM/YYYY' ) AS FEC_HAST", DateTime(2026, 3, 31)},
            {"SELECT MAX(fec_ingr) AS fec_ingr FROM nm_contr WHERE fec_ingr = TO_DATE('2026-03-01 00:00:00', 'YYYY-MM-DD HH24:MI:SS')",
             DateTime(2026, 3, 1)},
            {"SELECT COUNT (*) FROM nm_contr WHERE (not fec_ingr is null or FEC_INGR <> ' ')", 1},
            {"SELECT COUNT(*) FROM nm_contr WHERE nro_cont LIKE '%a%'", 0}})
        EXPECT_EQ(Ask(statement), expected) << statement.toStdString();
    EXPECT_EQ(Ask("SELECT COUNT(*) FROM nm_contr WHERE cod_empl = :e", {{"e", FieldType::Unknown, ""}}), 0);

    const QString half =
        "SELECT * FROM (SELECT cod_empl FROM nm_contr ORDER BY 1 %1) P {IF ORA} WHERE ROWNUM <= 1 {FI}";
    EXPECT_EQ(database.Rows(half.arg("DESC") + " UNION ALL " + half.arg("ASC")),
              (std::vector<VariantArray>{{1020304050}, {1010}}));
    EXPECT_THROW(Ask("SELECT 1; DELETE FROM nm_contr"), Error);
}

TEST_P(ApplicationServer, ASnapshotSeesOneStateAndAsksEachQuestionOnce) {
    const QString name = "SELECT nom_empr FROM gn_empre";
    {
        const ReadSnapshot snapshot(*connection);
        EXPECT_EQ(Ask(name), "PRUEBAS");
        database.Execute("UPDATE gn_empre SET nom_empr = 'OTRA'");
        EXPECT_EQ(Ask(name + " WHERE cod_empr = 1"), "PRUEBAS");
        const qint64 before = Database::StatementCount();
        Ask(name);
        EXPECT_EQ(Database::StatementCount(), before);
    }
    EXPECT_EQ(Ask(name), "OTRA");
}

// Another clerk changes every contract once the snapshot has begun; the contracts are then foreseen.
// Their answers are the snapshot's, and on a server a trip away they are read meanwhile, so that
// asking them sends nothing more. A change of the clerk's own ends the snapshot and what it foresaw.
TEST_P(ApplicationServer, ForeseenQuestionsAreAnsweredAsTheSnapshotSeesThem) {
    constexpr int kContracts = 40;
    database.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
        "INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont) SELECT 1, i, 'ANTES' FROM n");
    const QString contract = "SELECT TRIM(nro_cont) FROM nm_contr WHERE cod_empr = 1 AND cod_empl = :e";
    const auto byEmployee = [&](int employee) { return ParamList{{"e", FieldType::Float, employee}}; };

    const auto foresee = [&](const QString& statement, int exported) {
        std::vector<LookUp> lookUps;
        for (int employee = 2; employee <= kContracts; ++employee)
            lookUps.push_back({"DtsPTemporal", statement, byEmployee(employee)});
        const qint64 before = Database::StatementCount();
        connection->AppServer().Foresee(lookUps);
        if (GetParam() != Engine::Postgres) return;
        // Once all are read: the snapshot's export, then one statement for each.
        const qint64 all = before + exported + kContracts - 1;
        QDeadlineTimer patience(std::chrono::seconds(30));
        while (Database::StatementCount() < all && !patience.hasExpired()) QTest::qWait(5);
        ASSERT_EQ(Database::StatementCount(), all);
    };

    const ReadSnapshot snapshot(*connection);
    EXPECT_EQ(Ask(contract, byEmployee(1)), "ANTES");
    database.Execute("UPDATE nm_contr SET nro_cont = 'DESPUES'");
    foresee(contract, 1);
    const qint64 read = Database::StatementCount();
    for (int employee = 2; employee <= kContracts; ++employee)
        EXPECT_EQ(Ask(contract, byEmployee(employee)), "ANTES") << employee;
    EXPECT_EQ(Database::StatementCount(), read + (GetParam() == Engine::Postgres ? 0 : kContracts - 1));

    const QString again = contract + " AND 1 = 1";
    foresee(again, 0);
    VariantArray out;
    QString error;
    ASSERT_EQ(connection->AppServer().EjecutarSQL({"UPDATE gn_empre SET nom_empr = 'OTRA'"}, out, error), 0);
    for (int employee = 2; employee <= kContracts; ++employee)
        EXPECT_EQ(Ask(again, byEmployee(employee)), "DESPUES") << employee;
}

TEST_P(ApplicationServer, AFailedStatementDoesNotSpoilItsTransaction) {
    VariantArray out;
    QString error;
    Transaction transaction(*connection);
    EXPECT_EQ(connection->AppServer().EjecutarSQL({"UPDATE gn_empre SET nom_empr = :n", "NUEVA"}, out, error),
              0);
    EXPECT_EQ(connection->AppServer().EjecutarSQL({"UPDATE gn_empre SET cod_empr = NULL"}, out, error), 1);
    EXPECT_THAT(error, HasText("Error de la base de datos"));
    transaction.Commit();
    EXPECT_EQ(database.Value("SELECT nom_empr FROM gn_empre"), "NUEVA");
}

// A log numbers each record's entries by counting those it has. Its statement is prepared once, while
// the log is empty, and runs for every entry after.
TEST_P(ApplicationServer, AStatementRunOnAGrowingTableKeepsItsAnswersAndReadsOnlyWhatItNeeds) {
    const QString entry =
        "INSERT INTO gn_logda (cod_empr, nom_tabl, nom_oper, ide_regi, val_llav, des_regi, sec_logd) VALUES (1,"
        " 'NM_PRENO', 'Borrado', :registro, '-', :valores,"
        " (SELECT COUNT(*) + 1 FROM gn_logda WHERE ide_regi = :mismo))";
    // As long as the values of a payroll row.
    const QString values(1500, u'x');
    constexpr int kRecords = 800, kEntriesOfOne = 40;
    Database server(database.Alias());
    server.Begin();
    for (int record = 1; record <= kRecords; ++record)
        server.Execute(entry, {QString::number(record), values, QString::number(record)});
    if (GetParam() == Engine::Postgres) {
        const auto scans =
            server.Query("SELECT seq_scan FROM pg_stat_xact_user_tables WHERE relname = 'gn_logda'", {});
        EXPECT_LT(scans->columns.at(0).Value(0).AsInteger(), kRecords / 8)
            << "a scan of the whole log for each";
    }
    server.Commit();
    for (int again = 0; again < kEntriesOfOne; ++again) server.Execute(entry, {"7", values, "7"});
    EXPECT_EQ(database.Rows("SELECT MIN(sec_logd), MAX(sec_logd), COUNT(DISTINCT sec_logd) FROM gn_logda"
                            " WHERE ide_regi = '7'"),
              (std::vector<VariantArray>{{1, kEntriesOfOne + 1, kEntriesOfOne + 1}}));
    EXPECT_EQ(database.Value("SELECT COUNT(*) FROM gn_logda WHERE sec_logd = 1"), kRecords);
}

TEST_P(ApplicationServer, AChangeThatWouldHitTwoRowsHitsNone) {
    database.Execute("INSERT INTO nm_inlog (cod_empr) VALUES (1), (1)");
    EXPECT_THAT(
        [&] {
            connection->AppServer().ApplyUpdate({RowChange::Kind::Delete, {}, "nm_inlog", {{"cod_empr", 1}}});
        },
        FailsWith("2 registros"));
    EXPECT_EQ(database.Value("SELECT COUNT(*) FROM nm_inlog"), 2);
}

TEST_P(ApplicationServer, WorkThatGaveWayToAnotherUsersSaysSo) {
    const auto gaveWay = FailsWith("Una operación de otro usuario tiene ocupado el registro");
    if (GetParam() == Engine::Postgres) {
        // A lock not had in time, a deadlock, a serialization failure.
        for (const QString state : {"55P03", "40P01", "40001"})
            EXPECT_THAT(
                [&] {
                    database.Execute("DO $$ BEGIN RAISE EXCEPTION 'canceling statement' USING ERRCODE = '" +
                                     state + "'; END $$");
                },
                gaveWay)
                << state.toStdString();
        return;
    }
    // A reader whose state is no longer the newest can't write.
    const auto reader = OpenSqlite(database.Alias(), OpenMode::Existing);
    reader->Command("BEGIN");
    RowSet rows;
    reader->Prepare("SELECT COUNT(*) FROM gn_empre")->Run({}, rows);
    database.Execute("UPDATE gn_empre SET nom_empr = 'OTRA'");
    EXPECT_THAT([&] { reader->Command("UPDATE gn_empre SET nom_empr = 'MIA'"); }, gaveWay);
}

TEST_P(ApplicationServer, NamesAreOrderedInSpanishOrTheServerSaysWhyNot) {
    const QString names =
        "SELECT n FROM (SELECT 'PEZ' AS n UNION ALL SELECT 'PEÑA' UNION ALL SELECT 'de la Cruz' UNION ALL"
        " SELECT 'ÁLVAREZ' UNION ALL SELECT 'PENZO') t ORDER BY " +
        sql_text::NameOrder({"n"}).join(", ");
    EXPECT_EQ(database.Rows(names),
              (std::vector<VariantArray>{{"ÁLVAREZ"}, {"de la Cruz"}, {"PENZO"}, {"PEÑA"}, {"PEZ"}}));
    if (GetParam() == Engine::Sqlite) return;
    // As in a database made before names were ordered by their letters first.
    database.Execute("DROP COLLATION \"es-u-ks-level1\"");
    EXPECT_THAT([&] { database.Rows(names + " ASC"); },
                FailsWith("le falta la intercalación es-u-ks-level1. Su dueño puede "
                          "crearla con: CREATE COLLATION"));
    database.Execute(NewDatabaseStatement(Engine::Postgres));
    // As in a server built without ICU.
    database.Execute("DROP COLLATION pg_catalog.\"es-x-icu\"");
    EXPECT_THAT([&] { database.Rows(names + " DESC"); }, FailsWith("no ordena nombres en español"));
}

TEST_P(ApplicationServer, ADatabaseInUseIsNeverOverwritten) {
    Database used(database.Alias());
    EXPECT_THAT([&] { CreateSchema(used); }, FailsWith("no se sobrescribe"));
}

TEST(Databases, OneThatCantBeOpenedIsLeftAloneAndItsPasswordUntold) {
    const QTemporaryDir folder;
    WriteFile(folder.filePath("broken.db"), QByteArray(5000, 'x'));
    EXPECT_THAT([&] { Database(folder.filePath("broken.db")); }, FailsWith("No se pudo abrir"));
    EXPECT_THAT([&] { Database(folder.filePath("missing.db")); }, FailsWith("no existe"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"broken.db"});

    for (const QString alias :
         {"postgresql://ana:secreto@127.0.0.1:1/x", "postgresql://ana:secreto/1@127.0.0.1:1/x",
          "postgresql://ana:secreto%zz@127.0.0.1:1/x", "postgresql://127.0.0.1:1/x?password=secreto",
          "postgress://ana:secreto@x/y"})
        EXPECT_THAT([&] { Database{alias}; },
                    testing::AllOf(FailsWith("No se pudo"), Not(FailsWith("secreto"))));
}

// A server that wants a password before anything else, which the address does not carry.
const char* const kAsksForAPassword = R"(
import socket, struct
listening = socket.create_server(("127.0.0.1", 0))
print(listening.getsockname()[1], flush=True)
while True:
    client, _ = listening.accept()
    while len(head := client.recv(8)) == 8:
        length, code = struct.unpack("!ii", head)
        if code in (80877103, 80877104):
            client.sendall(b"N")
            continue
        client.recv(length - 8)
        client.sendall(b"R" + struct.pack("!ii", 8, 3))
        break
    client.close()
)";

TEST(Databases, OneThatWantsItsOwnPasswordSaysWhereItGoes) {
    QProcess server;
    server.start("/usr/bin/python3", {"-c", kAsksForAPassword});
    ASSERT_TRUE(server.waitForReadyRead(-1));
    const QString port = QString::fromUtf8(server.readLine()).trimmed();
    const QTemporaryDir home;
    const QString alias = "postgresql://ana@127.0.0.1:" + port + "/nomina?passfile=" + home.filePath("none");
    EXPECT_THAT([&] { Database{alias}; },
                testing::AllOf(FailsWith("la base de datos pide su propia contraseña"),
                               FailsWith("~/.pgpass"), Not(FailsWith("fe_sendauth"))));
    server.kill();
    server.waitForFinished();
}

}  // namespace
}  // namespace zolmar
