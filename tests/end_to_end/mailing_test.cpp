/*
 * Drives payslip mailing through the real dialogs and checks what arrives, what the clerk is told
 * and what is left on disk. A test logs in and loads the module with Open, then Accept fills in
 * the options form, and a handler registered beforehand answers the mail dialog. Outcomes are read
 * from three places: the test mail server, the recorded prompts and the trace file. A mail server
 * object must exist before the run for anything to be mailed. A second fixture uses a server that
 * never answers, to cover runs that stop waiting, later runs and unloading.
 */
#include <QDir>
#include <QRegularExpression>
#include <QTimer>

#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"
#include "platform/server/mail/smtp_client.h"
#include "platform/widgets/radio_group.h"
#include "report_dispatch/options/options_form.h"
#include "support/mail_server.h"
#include "support/module_fixture.h"
#include "support/programs.h"

namespace zolmar::vexora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Opening words of the notice both when slips are only filed and when no mail server is set up.
const QString kNothingMailed = "Ningún desprendible se envió por correo";

struct Mailing : ModuleTest {
    Mailing() {
        // Temporary files of the process and of the programs it starts land under the test's own
        // home; the destructor removes the variable so that later tests don't inherit it.
        qputenv("TMPDIR", home.path().toUtf8());
        database.Execute("UPDATE gn_usuar SET pas_mbox = 'secreto'");
        database.Execute(
            "UPDATE bi_emple SET box_mail = 'e' || CAST(cod_empl AS VARCHAR(20)) || '@example.com'");
    }
    ~Mailing() override { qunsetenv("TMPDIR"); }

    void Open(int company) {
        LogIn(sample::kAdministratorUser, company);
        Load();
    }

    // The handler has to be registered before Trigger opens the form. The dates are day first and
    // cover March 2026, the same period as the rows and filters used by the tests below.
    void Accept(const QStringList& boxes) {
        WhenShown("FrmRep", [&](QDialog& dialog) {
            auto& form = dynamic_cast<TFrmRep&>(dialog);
            form.Edit2->setText("01/03/2026");
            form.Edit3->setText("31/03/2026");
            for (const QString& box : boxes) Find<QCheckBox>(form, box).setChecked(true);
            form.SpBReporte->click();
        });
        Trigger("Imprimir1");
    }

    // Queues the answer to the mail dialog before Accept, because that dialog appears while the
    // options form is still running. The choices made here yield a PDF that opens with the
    // employee code as password.
    void MailProtectedSlips(const QStringList& options = {}) {
        WhenShown("FrmMensaje", [](QDialog& dialog) {
            Find<RadioGroup>(dialog, "RdGrpFormato").SetItemIndex(1);
            Find<RadioGroup>(dialog, "RdGrpProteg").SetItemIndex(1);
            Click(dialog, "BitBtn1");
        });
        Accept(QStringList{"ChckBxListados9"} + options);
    }

    // Employee and net pay.
    std::vector<VariantArray> Nets(int company) {
        return database.Rows(
            "SELECT p.cod_empl, SUM(CASE c.tip_conc WHEN 'I' THEN p.val_acum WHEN 'E' THEN -p.val_acum END) FROM nm_preno p "
            "JOIN nm_conce c ON c.cod_empr = p.cod_empr AND c.cod_conc = p.cod_conc WHERE p.cod_empr = :e GROUP BY 1 ORDER BY 1",
            {company});
    }

    // Expects the mails in ascending employee order, one for each row of Nets. The size check
    // comes first because the loop indexes both lists with the same counter.
    void ExpectEveryonesOwnSlip(const TestMailServer& server, int company) {
        const auto mails = server.Received();
        const auto nets = Nets(company);
        ASSERT_EQ(mails.size(), nets.size());
        for (std::size_t at = 0; at < nets.size(); ++at) {
            const QString employee = nets[at][0].AsString();
            EXPECT_EQ(mails[at].envelope, "e" + employee + "@example.com");
            // Opening the attachment with this employee's code proves that it was locked for them.
            // The layout option pads columns with spaces, which simplified() reduces to single
            // ones so that the texts below can match.
            const QString text =
                RunProgram("pdftotext", {"-layout", "-upw", employee, mails[at].attachment, "-"})
                    .simplified();
            // Equal counts mean that each identification printed belongs to this employee, so no
            // page of a colleague slipped in. The trailing space keeps 123 from matching 1234.
            EXPECT_EQ(text.count("Identificación"), text.count("Identificación " + employee + " "));
            // The German locale writes amounts as the slip does, with points for thousands and a
            // decimal comma: 1234567.5 becomes 1.234.567,50.
            EXPECT_THAT(text, HasText("Neto a Pagar " + Data().gStCurrency + " " +
                                      QLocale(QLocale::German).toString(nets[at][1].AsFloat(), 'f', 2)));
        }
    }

    // Reads the document opened last. With none opened it gives an empty string, so comparing with
    // "" checks that the clerk was shown no trace.
    QString Trace() { return prompts.documents.isEmpty() ? QString() : ReadFile(prompts.documents.last()); }
};
ON_BOTH_ENGINES(Mailing);

TEST_P(Mailing, EveryEmployeeReceivesTheirOwnNet) {
    for (const auto& [company, options] :
         std::vector<std::pair<int, QStringList>>{{sample::kMainCompany, {}},
                                                  {sample::kChileanCompany, {"ChkAgruparConceptosMail"}},
                                                  {sample::kHonduranCompany, {}}}) {
        // Created anew in each pass, so the mails counted belong to one company only.
        const TestMailServer server(application.paths);
        Open(company);
        MailProtectedSlips(options);
        ExpectEveryonesOwnSlip(server, company);
    }
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(database.Value("SELECT COUNT(*) FROM gn_rgpro"), 0);
}

TEST_P(Mailing, ARefusedRecipientAndADeadServerAreShownAsFailures) {
    TestMailServer server(application.paths);
    database.Execute("UPDATE bi_emple SET box_mail = 'rechazado@example.com' WHERE cod_empl = :e",
                     {int{sample::kManager}});
    Open(sample::kMainCompany);
    MailProtectedSlips();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(BeginsWith("Se ha producido un error en el envio de correo\n1 de"),
                                  HasText("19456789"))));
    // One refused address must not hold back the others: with 5 employees, 4 mails arrive.
    EXPECT_EQ(server.Received().size(), Nets(1).size() - 1);
    EXPECT_THAT(prompts.documents, ElementsAre(home.filePath("ADMINMailLog.txt")));
    // The mask joins two permissions, so the check fails if either the group or others may read
    // the trace.
    EXPECT_FALSE(QFile::permissions(prompts.documents.at(0)) & (QFile::ReadGroup | QFile::ReadOther));

    // The settings still point to this server, so the run meets a refused connection and not the
    // case of having no mail server, which has its own test.
    server.Stop();
    Load();
    MailProtectedSlips();
    // Said once for the run, in Spanish, and not once for each employee.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasText("Error Conectando al SMTP"),
                                                HasText("el servidor de correo no acepta conexiones"))));
    EXPECT_EQ(Trace().count("Error Conectando"), 1);
    EXPECT_EQ(Trace().count("Failed to connect"), 1);
}

TEST_P(Mailing, WhenNothingCanOpenTheTraceTheClerkIsToldWhereItIs) {
    const TestMailServer server(application.paths);
    database.Execute("UPDATE bi_emple SET box_mail = 'rechazado@example.com' WHERE cod_empl = :e",
                     {int{sample::kManager}});
    // No viewer opens for the trace, so its path has to be given in the error text itself.
    prompts.programsStart = false;
    Open(sample::kMainCompany);
    MailProtectedSlips();
    // In the one message about the run.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(AllOf(HasText("1 de"), HasText("19456789"),
                          HasText("La traza del envío está en " + home.filePath("ADMINMailLog.txt")))));
    EXPECT_THAT(prompts.messages, testing::IsEmpty());
}

// A slip of the period that the mail server took whole in an earlier run and never confirmed.
TEST_P(Mailing, ASlipLeftUnconfirmedGoesAgainOnlyWhenTheClerkSaysSo) {
    const TestMailServer server(application.paths);
    // Company, employee and both dates must agree with the run that Accept starts, or the slip
    // would not count as left unconfirmed in that period.
    database.Execute(
        "INSERT INTO gn_entsc (cod_empr, cod_empl, fec_desd, fec_hast, nom_empl) VALUES (1, :e, :d, :h, 'GERENTE')",
        {int{sample::kManager}, DateTime(2026, 3, 1), DateTime(2026, 3, 31)});
    Open(sample::kMainCompany);
    // Ticking the mailing first asks whether to show the third party's name.
    prompts.answers = {false, false};
    // The first false answers the question about the name, the second declines to send the slip
    // again.
    MailProtectedSlips();
    // Counts over every question asked since the test began, as the list also holds questions on
    // other matters.
    const auto askedAboutUnconfirmed = [&] {
        return std::ranges::count_if(prompts.questions, [](const QString& question) {
            return question.contains("no confirmó que lo entregaría");
        });
    };
    EXPECT_THAT(prompts.questions, Contains(AllOf(HasText(QString::number(sample::kManager) + " GERENTE"),
                                                  HasText("¿Desea enviárselo otra vez?"))));
    EXPECT_EQ(server.Received().size(), Nets(1).size() - 1);
    EXPECT_THAT(Trace(),
                AllOf(HasText("No se les envió otra vez (1)"), HasText(QString::number(sample::kManager))));

    prompts.answers = {true};
    MailProtectedSlips();
    // The first run mailed everyone but the manager and the second mailed everyone: with 5
    // employees, 4 + 5 = 9.
    EXPECT_EQ(server.Received().size(), 2 * Nets(1).size() - 1);
    const auto mails = server.Received();
    EXPECT_EQ(std::ranges::count(mails, "e" + QString::number(sample::kManager) + "@example.com",
                                 &ReceivedMail::envelope),
              1);
    MailProtectedSlips();
    // One question in each of the first two runs. The third adds none, because the delivery in the
    // second was confirmed.
    EXPECT_EQ(askedAboutUnconfirmed(), 2);
}

TEST_P(Mailing, AWorkerThatCannotLogInIsNotTakenForASuccess) {
    Open(sample::kMainCompany);
    // Changed after the login, so the form is already open and only the worker's own login fails.
    // The error must not repeat the password.
    application.session.gStPassUsua = "cambiada";
    MailProtectedSlips();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasText("Error al iniciar sesión"), Not(HasText("cambiada")))));
}

TEST_P(Mailing, TheDialogInsistsOnASubjectAndCancellingSendsNothing) {
    Open(sample::kMainCompany);
    WhenShown("FrmMensaje", [](QDialog& dialog) {
        QWidget* options = dialog.parentWidget();
        EXPECT_FALSE(options->close()) << "the options form must stay until its run has ended";
        // A lone space must be treated as an empty subject, leaving the dialog open.
        TypeInto(dialog, "EdtAsunto", " ");
        Click(dialog, "BitBtn1");
        EXPECT_TRUE(dialog.isVisible());
    });
    Accept({"ChckBxListados9"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("Debe diligenciar el campo 'Asunto'")));
    EXPECT_FALSE(QDir(home.filePath("outbox")).exists());
}

TEST_P(Mailing, AutomaticModeAsksNothingFilesEverySlipAndSaysWhere) {
    Open(sample::kPensionCompany);
    // No handler for the mail dialog is registered, since this company files its slips without
    // showing it.
    Accept({"ChckBxListados9"});
    EXPECT_EQ(QDir(home.filePath("Desprendibles")).entryList(QDir::Files).size(),
              Nets(sample::kPensionCompany).size());
    EXPECT_THAT(prompts.messages, ElementsAre(AllOf(BeginsWith(kNothingMailed), HasText("Desprendibles"))));
    EXPECT_EQ(Trace(), "");
}

TEST_P(Mailing, WithoutAMailServerTheClerkIsToldThatNothingWasMailed) {
    const auto expectTold = [&](const QStringList& shown, const QString& left) {
        EXPECT_THAT(shown, ElementsAre(AllOf(BeginsWith(kNothingMailed), HasText("Textos.ini"),
                                             HasText(home.filePath("outbox")), HasText(left))));
    };
    database.Execute("UPDATE bi_emple SET box_mail = NULL WHERE cod_empl = :e", {int{sample::kManager}});
    Open(sample::kMainCompany);
    MailProtectedSlips();
    // With an employee lacking an address the notice comes as an error that names them; when all
    // have one, as below, the same notice is a plain message.
    expectTold(TakeErrors(), "19456789 ");
    EXPECT_THAT(Trace(), BeginsWith(kNothingMailed));

    // Also when everyone has an address, and for a company that wants no trace.
    database.Execute("UPDATE bi_emple SET box_mail = 'e@example.com'");
    // Without this path the pension company no longer files automatically and shows the mail
    // dialog, which is why a handler is registered for it here.
    database.Execute("UPDATE gn_pazol SET arc_phat = NULL");
    // Forgets the trace of the first run, which Trace() would otherwise still return.
    prompts.documents.clear();
    Open(sample::kPensionCompany);
    WhenShown("FrmMensaje", [](QDialog& dialog) {
        Find<QCheckBox>(dialog, "ChbTrazaCorreo").setChecked(true);
        Click(dialog, "BitBtn1");
    });
    Accept({"ChckBxListados9"});
    expectTold(prompts.messages, "");
    EXPECT_EQ(Trace(), "");
}

// A silent mail server keeps the job in its call.
struct StuckMailing : Mailing {
    // Members are built before this body runs, so the server is already listening when the module
    // is opened.
    StuckMailing() { Open(sample::kMainCompany); }
    ~StuckMailing() override {
        // Stopping the server ends the call in which the job is stuck. Waiting first would leave
        // the job held by the silent server.
        server.Stop();
        application.AwaitAdopted();
    }

    TestMailServer server{application.paths, TestMailServer::Kind::Silent};
};
ON_BOTH_ENGINES(StuckMailing);

TEST_P(StuckMailing, ARunThatStopsWaitingSaysSo) {
    // Narrows the run to one slip, so the deadline worked out below has a single message to allow
    // for.
    Filter({{"COD_EMPL", Comparison::Equal, {int{sample::kApprentice}}},
            {"FEC_ACUM", Comparison::Equal, {DateTime(2026, 3, 31)}}});
    ASSERT_EQ(Rows().RecordCount(), 1);
    // Makes the test clock run fast, so that the mail time limits expire without the test waiting
    // them out.
    clock.speed = 500;
    MailProtectedSlips();
    // The job, still logging in, has its connection and its one message to wait for, each for as long
    // as the mail server may take, and then its leave to take.
    const QString end = FormatDateTime(
        u"hh:nn:ss", clock.Now().AddSeconds(2 * kMailExchangeLimit.count() + kQuitLimit.count()));
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(AllOf(BeginsWith("Se ha producido un error en el envio de correo\nSe dejó de esperar"),
                          HasText("a más tardar a las " + end))));
}

TEST_P(StuckMailing, TheNextRunTellsHowTheOneNoLongerWaitedForEnded) {
    Filter({{"COD_EMPL", Comparison::Equal, {int{sample::kApprentice}}},
            {"FEC_ACUM", Comparison::Equal, {DateTime(2026, 3, 31)}}});
    clock.speed = 500;
    MailProtectedSlips();
    // The run that follows must not be given up on too, however slow the build.
    clock.speed = 1;
    const QStringList errors = TakeErrors();
    ASSERT_THAT(errors, ElementsAre(HasText("Se dejó de esperar")));
    // This trace has a name of its own, unlike the usual ADMINMailLog.txt, so its path is taken
    // from the message and can still be read after the later run.
    const QString earlier = QRegularExpression(R"(\S+MailLog\.txt)").match(errors[0]).captured();
    EXPECT_THAT(earlier, BeginsWith(home.filePath("ADMIN_20260331_")));

    // While the old job lasts, a new run ends in a message before any mail dialog, so no answer is
    // queued for one.
    Accept({"ChckBxListados9"});
    EXPECT_THAT(prompts.messages, ElementsAre(HasText("sigue en curso")));
    server.Stop();
    // The job must have ended before the next run, which is then free to start and reports the
    // outcome.
    application.AwaitAdopted();
    const TestMailServer working(application.paths);
    MailProtectedSlips();
    // Messages pile up across runs, so the one from the refused attempt is still first in the
    // list.
    EXPECT_THAT(prompts.messages,
                ElementsAre(HasText("sigue en curso"),
                            AllOf(HasText("que se dejó de esperar, terminó"), HasText(earlier))));
    EXPECT_THAT(QString::fromUtf8(ReadFile(earlier)),
                AllOf(HasText("1 de 1 empleados quedaron sin desprendible"),
                      HasText(QString::number(sample::kApprentice)), HasText("no responde")));
    EXPECT_EQ(working.Received().size(), 1);
}

TEST_P(StuckMailing, UnloadingInTheMiddleNeitherCrashesNorWaits) {
    const QPointer<QWidget> window = &Form();
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // The timer has no interval and fires on each pass of the event loop, even inside a
        // dialog. It waits until the job is connected to the server, and the check on module
        // prevents a second unload once it has been moved away.
        if (module && server.HasCaller()) Module::Unload(std::move(module));
    });
    watcher.start();
    MailProtectedSlips();
    // The pointer clears itself when the window is destroyed, which may happen only after more
    // events are processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }));
}

TEST_P(Mailing, TheSocialSecurityFileReplacesAnOldOneOnlyWhenItArrives) {
    Open(sample::kMainCompany);
    Filter({{"COD_EMPL", Comparison::Equal, {int{sample::kClerk}}}});
    const QString path = home.filePath("aportes.pdf");
    WriteFile(path, "anterior");
    // One answer for each of the two runs, both naming the file that already exists.
    prompts.files = {path, path};
    // Nothing can be created under /proc, so the first run fails before there is a new file, and
    // the old content must survive.
    database.Execute("UPDATE gn_webse SET wes_urlu = '/proc/nada'");
    Accept({"ChckBxSSHonduras"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("/proc/nada")));
    EXPECT_EQ(ReadFile(path), "anterior");

    database.Execute("UPDATE gn_webse SET wes_urlu = :u", {home.filePath("almacen")});
    Accept({"ChckBxSSHonduras"});
    EXPECT_THAT(prompts.messages, ElementsAre("Archivo generado en '" + path + "'"));
    const double health =
        database
            .Value(
                "SELECT SUM(val_acum) FROM nm_preno WHERE cod_empr = 1 AND cod_empl = :e AND cod_conc = :c",
                {int{sample::kClerk}, int{sample::kHealth}})
            .AsFloat();
    EXPECT_THAT(PdfText(path),
                AllOf(HasText("41987654"), HasText(QLocale(QLocale::German).toString(health, 'f', 2))));
    // Once the file is delivered, its copy in the store must be gone.
    EXPECT_FALSE(QFile::exists(home.filePath("almacen/1/1/content")));
}

}  // namespace
}  // namespace zolmar::vexora
