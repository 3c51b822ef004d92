#include <QDir>
#include <QTest>
#include <future>

#include "platform/runtime/files.h"
#include "platform/server/jobs/jobs.h"
#include "platform/server/jobs/slip_order.h"
#include "platform/server/mail/smtp_client.h"
#include "support/forwarding_server.h"
#include "support/full_disk.h"
#include "support/mail_server.h"
#include "support/matchers.h"
#include "support/programs.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

using testing::AllOf;
using testing::Not;

// Ana (11) has two contracts; Luis (22) one, with a loan.
struct SlipMailing : BareTest {
    SlipMailing() {
        for (
            const char* statement :
            {"UPDATE gn_usuar SET usu_mbox = 'nomina@example.com', pas_mbox = 'secreto', nom_usua = 'Nómina'",
             "INSERT INTO nm_conce (cod_empr, cod_conc, nom_conc, tip_conc, res_sald) VALUES (1, 1, 'SUELDO', 'I', 'N'), (1, 2, 'PRÉSTAMO', 'E', 'S')",
             "INSERT INTO gn_terce (cod_empr, cod_terc, nom_terc) VALUES (1, 9, 'COOPERATIVA')",
             "INSERT INTO bi_emple (cod_empr, cod_empl, nom_empl, ape_empl, box_mail) VALUES "
             "(1, 11, 'ANA', 'O''HARA', 'ana@example.com'), (1, 22, 'LUIS', 'MUÑOZ', 'Luis <luis@example.com>')",
             "INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, sue_basi) VALUES (1, 22, 'L', 777000)",
             "INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, tip_enti, nro_cuen) VALUES (1, 22, 'L', 'EPS', 'AF-55')"})
            database.Execute(statement);
        Pay(11, "A", 1, 1000);
        Pay(22, "L", 1, 5000);
        Pay(11, "B", 1, 200);
        Pay(22, "L", 2, 750.5);
    }

    void Pay(int employee, const QString& contract, int code, double amount) {
        database.Execute(
            "INSERT INTO nm_preno (cod_empr, cod_empl, nro_cont, cod_conc, val_acum, row_guid, val_tota, cod_terc, fec_acum, fec_inic, fec_fina, act_hora, "
            "cod_tnom, cod_acum, per_acum, mes_acum, rmt_nomi, sec_conc, num_diar, val_real, act_usua, tip_nomi, act_esta) "
            "VALUES (1, :e, :k, :c, :v, :g, 9000, 9, :f, :f, :f, :f, 1, 1, 1, 1, 1, 1, 0, 0, 'X', 'N', 'A')",
            {employee, contract, code, amount, QString::number(++rows), order.to, order.to, order.to,
             order.to});
    }

    int Mail() {
        VariantArray out;
        const int result =
            connection->AppServer().ExecRemoteFunction("EnviarDesprendibles", order.Pack(), out, error);
        QString unused;
        connection->AppServer().ExecRemoteFunction("DescargarLog", {order.sessionId}, out, unused);
        trace = out.at(0).AsString();
        return result;
    }

    static QString Opened(const QString& pdf, const QString& password) {
        return RunProgram("pdftotext", {"-layout", "-upw", password, pdf, "-"}).simplified();
    }

    SlipOrder order{
        .statement =
            "SELECT * FROM nm_preno WHERE fec_acum BETWEEN :PFECDESD AND :PFECHAST ORDER BY row_guid",
        .subject = "Nómina de marzo\r\nBcc: espia@example.com",
        .salutation = "Hola:",
        .body = "Su comprobante.",
        .from = {2026, 3, 1},
        .to = {2026, 3, 31},
        .sessionId = 5};
    int rows = 0;
    QString error, trace;
};
ON_BOTH_ENGINES(SlipMailing);

TEST_P(SlipMailing, EachGetsOnlyTheirOwnRowsUnderTheirOwnPassword) {
    const TestMailServer server(application.paths);
    ASSERT_EQ(Mail(), 0) << error.toStdString();
    const auto mails = server.Received();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].envelope + " " + mails[1].envelope, "ana@example.com luis@example.com");
    EXPECT_EQ(mails[0].connection, mails[1].connection);
    EXPECT_FALSE(mails[0].headers.contains("Bcc"));
    EXPECT_THAT(mails[0].subject, HasText("Nómina de marzo"));
    EXPECT_THAT(mails[0].body, HasText("Hola: ANA O'HARA"));
    // Whoever sees the name must not learn the password from it.
    for (const ReceivedMail& mail : mails)
        EXPECT_TRUE(mail.attachment.endsWith(".eml-Desprendible_1_20260301_20260331.pdf"))
            << mail.attachment.toStdString();

    EXPECT_THAT(Opened(mails[0].attachment, "11"),
                AllOf(HasText("Neto a Pagar 1.200,00"), Not(HasText("LUIS")), Not(HasText("5.000"))));
    EXPECT_THAT(Opened(mails[1].attachment, "22"),
                AllOf(HasText("Neto a Pagar 4.249,50"), HasText("777.000,00"), Not(HasText("SALDO"))));
    EXPECT_THROW(Opened(mails[1].attachment, "11"), Error);
    EXPECT_THROW(PdfText(mails[1].attachment), Error);
    EXPECT_THAT(RunProgram("qpdf", {"--show-encryption", "--password=22", mails[1].attachment}),
                HasText("AESv3"));
    EXPECT_EQ(database.Rows("SELECT nro_regi, num_rgpr FROM gn_rgpro"), (std::vector<VariantArray>{{4, 4}}));
    EXPECT_EQ(trace, "");
}

// The server of a connection, where another clerk posts a change after each question.
class BusyServer final : public ForwardingServer {
public:
    BusyServer(AppServer& server, std::function<void()> change)
        : ForwardingServer(server), change_(std::move(change)) {}

    std::shared_ptr<const RowSet> GetRecords(const QString& provider, const QString& statement,
                                             const ParamList& params) override {
        auto rows = server_.GetRecords(provider, statement, params);
        change_();
        return rows;
    }

private:
    std::function<void()> change_;
};

TEST_P(SlipMailing, EverySlipOfAJobShowsTheStateInWhichItBegan) {
    const TestMailServer mailServer(application.paths);
    database.Execute("UPDATE gn_empre SET nit_empr = '900111222'");
    int changes = 0;
    BusyServer server(connection->AppServer(), [&] {
        const QString change = QString::number(++changes);
        database.Execute("UPDATE nm_conce SET nom_conc = :n WHERE cod_conc = 1", {"SALARIO " + change});
        database.Execute("UPDATE nm_contr SET sue_basi = sue_basi + 1");
        database.Execute("UPDATE bi_emple SET nom_empl = nom_empl || 'X'");
        database.Execute("UPDATE gn_empre SET nom_empr = :n, nit_empr = :t", {"OTRA " + change, change});
    });
    const JobContext job{server, application.paths, application.clock, 1, "ADMIN", "NMPRENO"};
    EnviarDesprendibles(job, order.Pack());
    EXPECT_GT(changes, 3);
    const auto mails = mailServer.Received();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_THAT(Opened(mails[0].attachment, "11"),
                AllOf(HasText("PRUEBAS"), HasText("NIT 900111222"), HasText("ANA O'HARA"),
                      HasText("1 SUELDO 1.000,00"), HasText("1 SUELDO 200,00"), Not(HasText("OTRA")),
                      Not(HasText("SALARIO"))));
    EXPECT_THAT(Opened(mails[1].attachment, "22"),
                AllOf(HasText("PRUEBAS"), HasText("NIT 900111222"), HasText("LUIS MUÑOZ"),
                      HasText("1 SUELDO 5.000,00"), HasText("2 PRÉSTAMO"), HasText("777.000,00"),
                      Not(HasText("OTRA"))));
}

TEST_P(SlipMailing, BadAddressesStopNobodyElseAndAreAllNamed) {
    const TestMailServer server(application.paths);
    database.Execute("UPDATE bi_emple SET box_mail = 'rechazado@example.com' WHERE cod_empl = 11");
    database.Execute(
        "INSERT INTO bi_emple (cod_empr, cod_empl, nom_empl, box_mail) VALUES (1, 12, 'SIN', NULL), (1, 13, 'MAL', :m)",
        {"a@example.com\r\nBcc: b@example.com"});
    for (const int employee : {12, 13, 14}) Pay(employee, "X", 1, 1);
    EXPECT_NE(Mail(), 0);
    ASSERT_EQ(server.Received().size(), 1);
    EXPECT_EQ(server.Received()[0].envelope, "luis@example.com");
    EXPECT_THAT(trace, AllOf(HasText("4 de 5"), HasText("550 buzon inexistente"),
                             HasText("12 SIN: No tiene dirección"), HasText("13 MAL: 'a@"),
                             HasText("14 : NO EXISTE")));
}

// Slips are made several at a time; each must still go to its owner, in order, over one connection.
TEST_P(SlipMailing, ManySlipsGoInOrderOverOneConnectionEachUnderItsOwnersPassword) {
    const TestMailServer server(application.paths);
    std::vector<int> mailed{11, 22};
    for (int employee = 100; employee < 130; ++employee) {
        Pay(employee, "C", 1, employee + 0.5);
        // One unknown employee amid them has no slip.
        if (employee == 115) continue;
        database.Execute(
            "INSERT INTO bi_emple (cod_empr, cod_empl, nom_empl, box_mail) VALUES (1, :e, 'EMPLEADO', :m)",
            {employee, QString("e%1@example.com").arg(employee)});
        mailed.push_back(employee);
    }
    EXPECT_NE(Mail(), 0);
    EXPECT_THAT(trace, AllOf(HasText("1 de 32"), HasText("115 : NO EXISTE")));
    const auto mails = server.Received();
    ASSERT_EQ(mails.size(), mailed.size());
    for (std::size_t at = 2; at < mails.size(); ++at) {
        const QString employee = QString::number(mailed[at]);
        SCOPED_TRACE(employee.toStdString());
        EXPECT_EQ(mails[at].envelope, "e" + employee + "@example.com");
        EXPECT_EQ(mails[at].connection, mails[0].connection);
        EXPECT_THAT(Opened(mails[at].attachment, employee),
                    AllOf(HasText("EMPLEADO"), HasText(QString("Neto a Pagar %1,50").arg(mailed[at]))));
    }
}

// The cause is said once, in Spanish, with what the library or the server said after it; the
// employees are named once each.
TEST_P(SlipMailing, AServerThatIsDownUntrustedOrUnwillingGetsNothingAndIsToldOnce) {
    const auto expectToldOnce = [&](const QString& cause, const QString& said) {
        EXPECT_NE(Mail(), 0);
        for (const QString& told : {error.simplified(), trace.simplified()}) {
            EXPECT_THAT(
                told,
                AllOf(HasText("2 de 2 empleados quedaron sin desprendible: Error Conectando al SMTP : " +
                              cause + " (" + said),
                      Not(HasText("secreto"))));
            EXPECT_EQ(told.count(said), 1) << told.toStdString();
        }
        EXPECT_THAT(trace, HasText("Sin desprendible por esa falla (2):\n11 ANA O'HARA\n22 LUIS MUÑOZ\n"));
    };
    TestMailServer untrusted(application.paths, TestMailServer::Kind::SelfSignedTls);
    expectToldOnce("el certificado del servidor de correo no es de confianza", "SSL certificate problem");
    untrusted.Stop();
    expectToldOnce("el servidor de correo no acepta conexiones", "Failed to connect");
    const TestMailServer server(application.paths);
    database.Execute("UPDATE gn_usuar SET pas_mbox = 'otrosecreto'");
    expectToldOnce("el servidor de correo no aceptó el buzón o la contraseña del usuario", "535");
}

// Ana's server takes her whole slip and never answers.
TEST_P(SlipMailing, AServerThatStopsAnsweringIsLeftAtOnceWhenItsTimeIsUp) {
    database.Execute("UPDATE bi_emple SET box_mail = 'mudo@example.com' WHERE cod_empl = 11");
    database.Execute("DELETE FROM nm_preno WHERE cod_empl = 22");
    TestMailServer server(application.paths);
    auto result = std::async(std::launch::async, [&] { return Mail(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Taken() == 1; }));
    clock.Wait(kMailExchangeLimit);
    // Without waiting for the answer to QUIT, which would never come.
    const bool ended = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    server.Stop();
    EXPECT_TRUE(ended);
    EXPECT_NE(result.get(), 0);
}

TEST_P(SlipMailing, NoPasswordTravelsInTheClearToAServerThatOffersTls) {
    {
        const TestMailServer refusing(application.paths, TestMailServer::Kind::RefusesTls);
        EXPECT_NE(Mail(), 0);
        EXPECT_THAT(error,
                    AllOf(HasText("ofreció cifrar la conexión y luego se negó"), HasText("454 4.7.0")));
        EXPECT_FALSE(refusing.HeardAPasswordInTheClear());
        EXPECT_TRUE(refusing.Received().empty());
    }
    {
        const TestMailServer offering(application.paths, TestMailServer::Kind::OffersSelfSignedTls);
        EXPECT_NE(Mail(), 0);
        EXPECT_THAT(trace, AllOf(HasText("Error Conectando"), HasText("certificate")));
        EXPECT_FALSE(offering.HeardAPasswordInTheClear());
        EXPECT_TRUE(offering.Received().empty());
    }
    const TestMailServer plain(application.paths);
    const QString settings = application.paths.Resolve(R"(C:\Zolmar\Version\Textos.ini)");
    WriteFile(settings, ReadFile(settings) + "USETLS=S\n");
    EXPECT_NE(Mail(), 0);
    EXPECT_THAT(
        trace.simplified(),
        HasText("Error Conectando al SMTP : el servidor de correo no ofrece cifrar la conexión (STARTTLS), "
                "que Textos.ini exige (USETLS=S) (STARTTLS not supported.)"));
    EXPECT_FALSE(plain.HeardAPasswordInTheClear());
}

TEST_P(SlipMailing, AServerThatSaysNothingIsNotAnsweringAndTheGaugeNamesWhoWaits) {
    database.Execute("UPDATE bi_emple SET box_mail = 'lento@example.com' WHERE cod_empl = 22");
    TestMailServer server(application.paths);
    auto result = std::async(std::launch::async, [&] { return Mail(); });
    const auto gauge = [&] { return database.Rows("SELECT cod_empl, nom_empl, nro_regi FROM gn_rgpro"); };
    const auto shows = [&](const VariantArray& row) {
        return QTest::qWaitFor([&] { return gauge() == std::vector<VariantArray>{row}; });
    };
    EXPECT_TRUE(shows({11, "ANA O'HARA", 0}));
    // The gauge may move once a second.
    clock.Wait(std::chrono::seconds(1));
    EXPECT_TRUE(shows({22, "LUIS MUÑOZ", 2}));
    server.Stop();
    EXPECT_NE(result.get(), 0);
    EXPECT_THAT(
        trace, AllOf(HasText("22 LUIS MUÑOZ: El servidor de correo no responde"), Not(HasText("no aceptó"))));
    EXPECT_EQ(gauge(), (std::vector<VariantArray>{{22, "LUIS MUÑOZ", 4}}));

    TestMailServer silent(application.paths, TestMailServer::Kind::Silent);
    result = std::async(std::launch::async, [&] { return Mail(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.HasCaller(); }));
    silent.Stop();
    EXPECT_NE(result.get(), 0);
    EXPECT_THAT(trace.simplified(),
                AllOf(HasText("Error Conectando al SMTP : el servidor de correo no responde"),
                      HasText("por esa falla (2): 11 ANA O'HARA 22 LUIS MUÑOZ"), Not(HasText("no aceptó"))));
}

// Ana's server takes her whole slip and never answers; the job's clock then passes the limit.
TEST_P(SlipMailing, ASlipTheServerTookButNeverConfirmedIsNotSentAgainUnasked) {
    database.Execute("UPDATE bi_emple SET box_mail = 'mudo@example.com' WHERE cod_empl = 11");
    const TestMailServer server(application.paths);
    auto result = std::async(std::launch::async, [&] { return Mail(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Taken() == 1; }));
    clock.Wait(kMailExchangeLimit);
    EXPECT_NE(result.get(), 0);
    const auto namesAnaOnly = [](const QString& heading) {
        return AllOf(HasText(heading), HasText("11 ANA O'HARA"), Not(HasText("LUIS")),
                     Not(HasText("quedaron sin desprendible")));
    };
    const QString unconfirmed =
        "Entregados sin confirmación (1): el servidor de correo recibió el desprendible entero";
    EXPECT_THAT(error, namesAnaOnly(unconfirmed));
    EXPECT_THAT(trace, namesAnaOnly(unconfirmed));
    EXPECT_EQ(server.Taken(), 2);

    // Repeating the run leaves her out, until the clerk says to send hers again.
    EXPECT_EQ(Mail(), 0) << error.toStdString();
    EXPECT_THAT(trace, namesAnaOnly("No se les envió otra vez (1), porque en un envío anterior"));
    EXPECT_EQ(server.Received().back().envelope, "luis@example.com");
    EXPECT_EQ(server.Taken(), 3);
    VariantArray out;
    ASSERT_EQ(connection->AppServer().ExecRemoteFunction("EntregasSinConfirmar", {order.from, order.to}, out,
                                                         error),
              0);
    EXPECT_EQ(out.at(0).AsString(), "11 ANA O'HARA");
    ASSERT_EQ(connection->AppServer().ExecRemoteFunction("ReenviarSinConfirmar", {order.from, order.to}, out,
                                                         error),
              0);
    database.Execute("UPDATE bi_emple SET box_mail = 'ana@example.com' WHERE cod_empl = 11");
    EXPECT_EQ(Mail(), 0) << error.toStdString();
    EXPECT_EQ(server.Taken(), 5);
    EXPECT_EQ(server.Received()[3].envelope, "ana@example.com");
}

TEST_P(SlipMailing, ADatabaseMadeBeforeGetsWhatItLacksAtLogIn) {
    database.Execute("DROP TABLE gn_entsc");
    const bool postgres = GetParam() == Engine::Postgres;
    const QString collations = "SELECT COUNT(*) FROM pg_collation WHERE collname = 'es-u-ks-level1'";
    if (postgres) database.Execute("DROP COLLATION \"es-u-ks-level1\"");
    connection = application.NewConnection();
    const TestMailServer server(application.paths);
    EXPECT_EQ(Mail(), 0) << error.toStdString();
    EXPECT_EQ(database.Value("SELECT COUNT(*) FROM gn_entsc"), 0);
    if (postgres) {
        EXPECT_EQ(database.Value(collations), 1);
    }
}

TEST_P(SlipMailing, WithoutAServerTheMailsWaitInTheOutboxWithEveryOptionShown) {
    order.format = SlipOrder::Html;
    order.grouping = SlipOrder::ByContract;
    order.withoutSalary = order.showBalances = order.showAffiliation = order.showThirdParty =
        order.groupConcepts = order.fullTrace = true;
    order.notice = "Feliz <año>";
    Pay(22, "L", 1, 25);
    ASSERT_EQ(Mail(), 0) << error.toStdString();
    EXPECT_THAT(trace,
                AllOf(BeginsWith("Ningún desprendible se envió por correo: no hay un servidor de correo"),
                      HasText(home.filePath("outbox")), HasText("22 LUIS MUÑOZ: luis@example.com")));

    const auto mails = ReadMails(home.filePath("outbox"));
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(
        QFile::permissions(home.filePath("outbox")) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        << "its file names are identifications";
    EXPECT_EQ(RunProgram("cat", {mails[0].attachment}).count("Neto a Pagar"), 2);
    EXPECT_THAT(RunProgram("cat", {mails[1].attachment}),
                AllOf(HasText("8.249,50"), HasText("AF-55"), HasText("COOPERATIVA"), HasText("Feliz &lt;año"),
                      Not(HasText("5.000,00")), Not(HasText("777.000"))));
}

TEST_P(SlipMailing, AGroupedSlipOwesWhatIsLeftOfEachLoanOfAConcept) {
    order.format = SlipOrder::Html;
    order.showBalances = order.groupConcepts = true;
    // A second loan of 3.000, and two instalments of the first, which leave 8.249,50 and then 8.000.
    Pay(22, "L", 2, 100);
    Pay(22, "L", 2, 249.5);
    database.Execute("UPDATE nm_preno SET sec_conc = 2, val_tota = 3000 WHERE row_guid = '5'");
    database.Execute("UPDATE nm_preno SET val_tota = 8249.5 WHERE row_guid = '6'");
    ASSERT_EQ(Mail(), 0) << error.toStdString();
    const auto mails = ReadMails(home.filePath("outbox"));
    ASSERT_EQ(mails.size(), 2);
    EXPECT_THAT(RunProgram("cat", {mails[1].attachment}),
                AllOf(HasText("1.100,00"), HasText("10.900,00"), Not(HasText("8.249,50"))));
}

// The archived slips are named by their owners, and only the user may enter their folder.
TEST_P(SlipMailing, AutomaticModeFilesProtectedSlipsInTheCompanysFolder) {
    database.Execute("INSERT INTO gn_pazol (cod_empr, arc_phat) VALUES (1, :p)",
                     {R"(C:\Zolmar\Desprendibles)"});
    order.subject.clear();
    {
        const OpenUmask open;
        ASSERT_EQ(Mail(), 0) << error.toStdString();
    }
    const QString slip = home.filePath("Desprendibles/Desprendible_1_22_20260301_20260331.pdf");
    EXPECT_THAT(Opened(slip, "22"), HasText("4.249,50"));
    EXPECT_THROW(PdfText(slip), Error);
    EXPECT_EQ(ModeOf(home.filePath("Desprendibles")), 0700);
    EXPECT_EQ(ModeOf(slip), 0600);
    EXPECT_FALSE(QDir(home.filePath("outbox")).exists());
}

// The file of an SQLite database would be cut short too, so only PostgreSQL can tell. The child mails
// over a connection of its own, so as to leave the parent's as they were.
TEST_P(SlipMailing, ASlipCutShortOnAFullDiskIsNamedAmongThoseNotDeliveredAndNotLeft) {
    if (GetParam() == Engine::Sqlite) GTEST_SKIP() << "the database would not be written either";
    database.Execute("INSERT INTO gn_pazol (cod_empr, arc_phat) VALUES (1, :p)",
                     {R"(C:\Zolmar\Desprendibles)"});
    order.subject.clear();
    const auto mailOnAFullDisk = [&] {
        return FailureOnAFullDisk(12'288, [&] {
            (void)connection.release();
            connection = application.NewConnection();
            if (Mail() != 0) throw Error(error + "\n" + trace);
        });
    };
    const QString told = mailOnAFullDisk();
    const QString folder = home.filePath("Desprendibles");
    EXPECT_THAT(told, AllOf(HasText("2 de 2 empleados quedaron sin desprendible"),
                            HasText("No se pudo escribir el archivo " + folder + "/Desprendible_1_11_"),
                            HasText("El archivo supera el tamaño permitido"),
                            HasText("no se pudo archivar ninguno en la carpeta " + folder)));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Also the messages left in the outbox when there is no mail server.
    database.Execute("DELETE FROM gn_pazol");
    order.subject = "Nómina";
    EXPECT_THAT(mailOnAFullDisk(),
                AllOf(HasText("2 de 2 empleados quedaron sin desprendible"),
                      HasText("-11.eml: El archivo supera el tamaño permitido"),
                      HasText("No se pudo dejar ningún mensaje en " + home.filePath("outbox")),
                      Not(HasText("quedaron como archivos .eml"))));
    EXPECT_EQ(QDir(home.filePath("outbox")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Every slip has had its answer; the server's silence after that changes nothing.
TEST_P(SlipMailing, AServerSilentAtQuitIsLeftSoonAndTheMailingSucceeds) {
    TestMailServer server(application.paths, TestMailServer::Kind::MuteAtQuit);
    auto result = std::async(std::launch::async, [&] { return Mail(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.HeardQuit(); }));
    clock.Wait(kQuitLimit);
    const bool ended = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    server.Stop();
    EXPECT_TRUE(ended);
    EXPECT_EQ(result.get(), 0) << error.toStdString();
    EXPECT_EQ(server.Received().size(), 2);
    EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace zolmar
