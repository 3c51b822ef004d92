#include "platform/server/sample/sample_payroll.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <QDir>
#include <QProcess>

#include "platform/runtime/files.h"
#include "platform/server/accounts.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SamplePayroll = SampleTest;
ON_BOTH_ENGINES(SamplePayroll);

TEST_P(SamplePayroll, EachMonthIsInItsTable) {
    const auto span = [&](const QString& table) {
        return database
            .Rows(
                "SELECT MIN(fec_inic) fec_inic, MAX(fec_acum) fec_acum, MIN(ind_pr12), MAX(ind_pr12) FROM " +
                table + " WHERE cod_empr = 1")
            .at(0);
    };
    EXPECT_THAT(span("nm_preno"), ElementsAre(DateTime(2026, 3, 1), DateTime(2026, 3, 31), "N", "N"));
    EXPECT_THAT(span("nm_acumu"), ElementsAre(DateTime(2025, 9, 1), DateTime(2026, 2, 28), "S", "S"));
    EXPECT_THAT(span("nm_hacum"), ElementsAre(DateTime(2025, 8, 1), DateTime(2025, 8, 31), "S", "S"));
}

TEST_P(SamplePayroll, EveryCodeOfARowExistsAndEverybodyIsPaid) {
    const std::pair<const char*, QString> kReferences[] = {
        {"nm_contr", "cod_empl nro_cont"}, {"bi_emple", "cod_empl"}, {"nm_conce", "cod_conc"},
        {"gn_ccost", "cod_ccos"},          {"nm_centp", "cod_cenp"}, {"nm_tnomi", "cod_tnom"},
        {"bi_cargo", "cod_carg"},          {"nm_gprot", "cod_gpro"}};
    for (const QString table : {"nm_preno", "nm_acumu", "nm_hacum"}) {
        const auto unmatched = [&](const QString& other, const QString& condition) {
            return database.Value("SELECT COUNT(*) FROM " + table + " n WHERE NOT EXISTS (SELECT 1 FROM " +
                                  other + " o WHERE o.cod_empr = n.cod_empr" + condition + ")");
        };
        for (const auto& [other, columns] : kReferences) {
            QString condition;
            for (const QString& column : columns.split(u' '))
                condition += QString(" AND o.%1 = n.%1").arg(column);
            EXPECT_EQ(unmatched(other, condition), 0) << other;
        }
        EXPECT_EQ(unmatched("gn_anive", " AND rmt_aniv = rmt_nive AND num_nive = 7 AND cod_nive = cod_niv7"),
                  0);
        EXPECT_EQ(unmatched("nm_perio", " AND num_peri = per_acum AND fec_hast = fec_acum"), 0);
        EXPECT_THAT(
            database.Rows(
                "SELECT cod_empl FROM " + table +
                " JOIN nm_conce USING (cod_empr, cod_conc) GROUP BY cod_empr, cod_empl, nro_cont, fec_acum "
                "HAVING SUM(CASE tip_conc WHEN 'I' THEN val_acum ELSE -val_acum END) <= 0"),
            IsEmpty());
    }
}

TEST_P(SamplePayroll, ControlReportsHaveTheirCases) {
    const auto who = [&](const QString& condition) {
        std::vector<int> codes;
        for (const auto& row :
             database.Rows("SELECT DISTINCT cod_empl FROM nm_contr c WHERE cod_empr = 1 AND " + condition +
                           " ORDER BY cod_empl"))
            codes.push_back(row[0].AsInteger());
        return codes;
    };
    const auto has = [](const QString& table, const QString& condition) -> QString {
        return "EXISTS (SELECT 1 FROM " + table +
               " o WHERE o.cod_empr = 1 AND o.cod_empl = c.cod_empl AND o.nro_cont = c.nro_cont AND " +
               condition + ")";
    };
    EXPECT_THAT(who("NOT " + has("nm_preno", "1 = 1")), ElementsAre(kRetired, kWithoutPayroll));
    EXPECT_THAT(who(has("nm_preno", "nro_cont = '2'")), ElementsAre(kTwoContracts));
    EXPECT_THAT(who(has("nm_preno", "cod_terc NOT IN (SELECT cod_terc FROM gn_terce)")),
                ElementsAre(kUnknownThirdParty));
    EXPECT_THAT(who("NOT " + has("nm_cuent", "tip_enti IN ('BAN', 'COR')")),
                testing::Contains(kWithoutAccount));
    EXPECT_THAT(who("for_pago = 'G' AND NOT " + has("nm_cuent", "tip_enti = 'BAN'")), IsEmpty());
    EXPECT_THAT(who(has("nm_noved", "sal_nove > 0")), testing::Contains(kClerk));
    EXPECT_EQ(database.Value("SELECT COUNT(DISTINCT for_pago) FROM nm_contr WHERE cod_empr = 1"), 4);
}

TEST_P(SamplePayroll, IsTheSameEveryTimeAndOnEveryEngine) {
    const QTemporaryDir folder;
    Database again(folder.filePath("again.db"), OpenMode::Create);
    CreateSamplePayroll(again, {.employees = kSampleEmployees}, "hash");
    const QString statement =
        "SELECT row_guid, cod_empl, ape_empl, cod_conc, val_acum, val_tota FROM nm_preno "
        "JOIN bi_emple USING (cod_empr, cod_empl) ORDER BY row_guid";
    const auto expected = again.Query(statement);
    const auto rows = database.Rows(statement);
    ASSERT_EQ(std::ssize(rows), expected->rowCount);
    for (int row = 0; row < expected->rowCount; ++row)
        for (std::size_t at = 0; at < rows[row].size(); ++at)
            ASSERT_EQ(rows[row][at], expected->columns[at].Value(row));
}

class DemoProgram : public testing::Test {
protected:
    // Its exit code.
    int Run(const QStringList& arguments, const QString& password = "secreta") {
        QProcess demo;
        demo.setEnvironment({"ZOLMAR_PASSWORD=" + password, "LANG=C.UTF-8"});
        // The most open of umasks: what the program writes must be private by itself.
        demo.setChildProcessModifier([] { ::umask(0); });
        demo.start(QCoreApplication::applicationDirPath() + "/zolmar-demo", arguments);
        demo.waitForFinished(-1);
        errors = demo.readAllStandardError().toStdString();
        return demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1;
    }

    QTemporaryDir folder;
    QString path = folder.filePath("payroll.db");
    std::string errors;
};

TEST_F(DemoProgram, MakesTheSizeAskedForAndNeverOverwrites) {
    ASSERT_EQ(Run({"--database", path, "--employees", "3", "--months", "1"}), 0) << errors;
    const QByteArray before = ReadFile(path);
    EXPECT_EQ(Run({"--database", path}, "otra"), 1);
    EXPECT_THAT(errors, HasSubstr("no se sobrescribe"));
    EXPECT_TRUE(ReadFile(path) == before);

    Database database(path);
    EXPECT_EQ(Authenticate(database, "ADMIN", "secreta", 1).code, "ADMIN");
    EXPECT_EQ(database.Query("SELECT 1 FROM bi_emple WHERE cod_empr = 1")->rowCount, 3);
    EXPECT_EQ(database.Query("SELECT 1 FROM nm_acumu")->rowCount, 0);
}

TEST_F(DemoProgram, BadInputGivesOneMessageWithoutPasswordsAndCreatesNothing) {
    const std::pair<QStringList, const char*> kCases[] = {
        {{}, "--database"},
        {{"--database", path, "--employees", "0"}, "--employees"},
        {{"--database", path, "--months", "ocho"}, "--months"},
        {{"--database", path, "--password=secreta"}, "Opción desconocida"},
        {{"--database", folder.filePath("missing/payroll.db")}, "No se pudo abrir"},
        {{"--database", "postgresql://ana:secreta@/nomina?host=" + folder.path()}, "PostgreSQL"},
    };
    for (const auto& [arguments, message] : kCases) {
        EXPECT_EQ(Run(arguments), 1);
        EXPECT_THAT(errors, testing::AllOf(HasSubstr(message), Not(HasSubstr("secreta"))));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
    for (const char* password : {"", "   "}) {
        EXPECT_EQ(Run({"--database", path}, password), 1);
        EXPECT_THAT(errors, HasSubstr("ZOLMAR_PASSWORD"));
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(DemoProgram, TheDatabaseAndItsJournalAreTheOwnersAlone) {
    const auto modes = [&] {
        std::vector<int> found;
        for (const QString& name : QDir(folder.path()).entryList({"payroll.db*"}, QDir::Files)) {
            struct stat status {};
            EXPECT_EQ(::stat(QFile::encodeName(folder.filePath(name)), &status), 0);
            found.push_back(status.st_mode & 0777);
        }
        return found;
    };
    ASSERT_EQ(Run({"--database", path, "--employees", "1", "--months", "1"}), 0) << errors;
    EXPECT_THAT(modes(), ElementsAre(0600));

    const mode_t umask = ::umask(0);
    Database database(path);
    database.Execute("BEGIN");
    database.Execute("DELETE FROM nm_preno");
    const std::vector<int> written = modes();
    database.Execute("ROLLBACK");
    ::umask(umask);
    EXPECT_GT(written.size(), 1u) << "a journal is kept while the change is open";
    EXPECT_THAT(written, testing::Each(0600));
}

}  // namespace
}  // namespace zolmar
