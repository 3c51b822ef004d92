// What must hold when a process dies in mid-work, when two users share a database, and when its
// server goes away. The other user is this same program, started again to run OtherShell.
#include <sqlite3.h>

#include <csignal>

#include "report_dispatch/options/options_form.h"
#include "support/module_fixture.h"
#include "support/programs.h"

namespace zolmar::vexora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tables whose row writes are counted towards the fatal one, by the SQLite hook and by the
// PostgreSQL triggers alike. Adding a table here shifts the write numbers that the tests below
// rely on.
const QStringList kWrittenTables{"nm_preno", "gn_logda", "nm_novss"};
// Must match the remark that EditRow() writes.
const QString kEdited = "OBS_ERVA = 'REVISADO'";

// Employee 0 sets empty criteria, which selects the whole company.
void Choose(TFrmNmPreno& form, int employee) {
    Criteria criteria;
    if (employee) criteria.conditions = {{"COD_EMPL", Comparison::Equal, {employee}}};
    form.DBQbe1->SetCriteria(criteria);
    form.DBQbe1->Zquery();
}

// Leaves the row in edit state; posting is up to the caller, since some tests need the post to
// fail.
void EditRow(SClientDataSet& rows) {
    rows.Edit();
    rows["VAL_ACUM"].SetValue(777);
    rows["OBS_ERVA"].SetValue("REVISADO");
}

void EditEveryRow(SClientDataSet& rows) {
    for (rows.First(); !rows.Eof(); rows.Next()) {
        EditRow(rows);
        rows.Post();
    }
}

// Every SQLite connection opened from now on takes the process down at that row written.
void DieAtWrite(int write) {
    // Static because SQLite takes a plain function pointer, and a lambda that captures cannot
    // become one. With 5, the count falls to 4, 3, 2, 1 and reaches 0 at the fifth row written.
    static int remaining;
    remaining = write;
    static constexpr auto kCount = [](void*, int, const char*, const char* table, sqlite3_int64) {
        // The hook runs while the statement is still at work, before any commit. SIGKILL cannot be
        // caught, so no destructor gets to roll back or tidy up.
        if (kWrittenTables.contains(table, Qt::CaseInsensitive) && --remaining == 0) std::raise(SIGKILL);
    };
    // An update hook belongs to one connection, and the connections are opened deep inside the
    // program; an automatic extension is called for each new one and installs the hook there. The
    // plus sign turns the lambda into the function pointer that the cast below needs.
    const auto install = +[](sqlite3* database, char**, const sqlite3_api_routines*) {
        sqlite3_update_hook(database, kCount, nullptr);
        return SQLITE_OK;
    };
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(install));
}

// VEXORA_OTHER_SHELL holds a line each for the database, the work, the employee and the fatal write.
TEST(OtherShell, DISABLED_Works) {
    const QStringList order = qEnvironmentVariable("VEXORA_OTHER_SHELL").split(u'\n');
    ASSERT_EQ(order.size(), 4);
    // Has to come before LogIn(), as connections that are already open would not get the hook.
    // Zero means that the process lives to the end; on PostgreSQL it is killed from outside and
    // gets zero too.
    if (order[3].toInt() > 0) DieAtWrite(order[3].toInt());
    FakeEnvironment fake;
    Application application(fake.environment, LocalServer(fake.environment));
    application.LogIn(order[0], sample::kAdministratorUser, kTestPassword, sample::kMainCompany);
    Module module(application);
    TFrmNmPreno& form = *module.FrmNmPreno;
    form.show();
    Choose(form, order[2].toInt());

    // Set beforehand, because the confirmation is asked for in the middle of the click.
    fake.prompts.answers = {true};
    if (order[1] == "edit") EditEveryRow(module.DtmNmPreno->QryNmPreno);
    if (order[1] == "approve") form.Reports().FrmRep().BtnAprobar->click();
    if (order[1] == "delete") form.BorrarSeleccion1->trigger();
    // An error shown to this user fails the test, which makes the exit code non-zero; that is how
    // AwaitOtherShell() learns of it.
    EXPECT_THAT(fake.prompts.errors, IsEmpty());
}

struct Faults : ModuleTest {
    // Returns as soon as the process is started, so a test can work alongside it. Employee 0
    // stands for the whole company, and fatal write 0 for none.
    void StartOtherShell(const QString& work, int employee, int fatalWrite = 0) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(
            "VEXORA_OTHER_SHELL",
            QStringList{database.Alias(), work, QString::number(employee), QString::number(fatalWrite)}.join(
                u'\n'));
        // A killed process leaves its temporary folders behind.
        variables.insert("TMPDIR", home.path());
        other.setProcessEnvironment(variables);
        // The test's name starts with DISABLED_, which keeps it out of ordinary runs, so it has to
        // be asked for; the filter keeps the child from running the rest of the suite.
        other.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=OtherShell.*"});
    }

    void AwaitOtherShell() {
        // The result is ignored because it is also false when the process had already ended; the
        // exit status and code decide.
        other.waitForFinished(-1);
        ASSERT_TRUE(other.exitStatus() == QProcess::NormalExit && other.exitCode() == 0)
            << other.readAllStandardOutput().toStdString();
    }

    // Has the other shell work on the whole company, and kills it inside the statement that writes that row.
    void KillAtWrite(const QString& work, int write) {
        if (GetParam() == Engine::Postgres) return KillOnPostgres(work, write);
        StartOtherShell(work, 0, write);
        other.waitForFinished(-1);
        ASSERT_EQ(other.exitStatus(), QProcess::CrashExit) << other.readAllStandardOutput().toStdString();
        // Tells the intended kill from a crash of another kind, which would come with another
        // signal.
        ASSERT_EQ(other.exitCode(), SIGKILL);
        // Reading the file again makes SQLite undo what the dead process left unfinished before it
        // checks the pages.
        EXPECT_EQ(database.Value("PRAGMA integrity_check"), "ok");
    }

    // The write waits for a lock that this test holds until the process is dead.
    void KillOnPostgres(const QString& work, int write) {
        database.Execute("DROP SEQUENCE IF EXISTS writes");
        // An ascending sequence starts at its minimum, so for write 5 the calls give -4, -3, -2,
        // -1 and 0, and the fifth row is the one that stalls. It is made anew for each kill,
        // because the triggers stay and go on counting.
        database.Execute(QString("CREATE SEQUENCE writes MINVALUE %1").arg(1 - write));
        database.Execute(
            "CREATE OR REPLACE FUNCTION stall() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN"
            " IF nextval(''writes'') = 0 THEN PERFORM pg_advisory_xact_lock(1); END IF; RETURN NULL; END'");
        for (const QString& table : kWrittenTables)
            database.Execute("CREATE OR REPLACE TRIGGER stall AFTER INSERT OR UPDATE OR DELETE ON " + table +
                             " FOR EACH ROW EXECUTE FUNCTION stall()");
        // Taken before the other shell starts, or its fatal write could get the lock and run
        // through.
        database.Value("SELECT pg_advisory_lock(1)");
        StartOtherShell(work, 0);
        // Looks every 20 ms whether a session is waiting for the lock. If the process ends first,
        // it never reached that write, and the test fails instead of waiting for ever.
        while (Count("pg_stat_activity WHERE datname = current_database() AND wait_event = 'advisory'") == 0)
            ASSERT_FALSE(other.waitForFinished(20)) << other.readAllStandardOutput().toStdString();
        other.kill();
        other.waitForFinished(-1);
        // The server process behind the dead client is still waiting for the lock. Once it has it,
        // it finds the client gone and rolls the transaction back.
        database.Value("SELECT pg_advisory_unlock(1)");
        // Granted once the orphaned transaction has ended.
        database.Value("SELECT pg_advisory_xact_lock(1)");
    }

    // The argument is whatever follows FROM, so it may bring its own WHERE.
    int Count(const QString& source) { return database.Value("SELECT COUNT(*) FROM " + source).AsInteger(); }

    // The standard pay slips of March, as text; empty when nothing was printed.
    QString PrintSlips() {
        // Removes the slips of an earlier print, which could otherwise be taken for this one's.
        QDir(environment.printFolder).removeRecursively();
        WhenShown("FrmRep", [&](QDialog& options) {
            TypeInto(options, "Edit2", "01/03/2026");
            TypeInto(options, "Edit3", "31/03/2026");
            Find<QCheckBox>(options, "ChckBxListados7").setChecked(true);
            Click(options, "SpBReporte");
        });
        Trigger("Imprimir1");
        const QString file = QDir(environment.printFolder).filePath("frxRptRep03.pdf");
        return QFile::exists(file) ? PdfText(file) : QString();
    }

    // Runs `event` once, as soon as the next report has its main rows.
    void InMidReport(std::function<void()> event) {
        // The usual handler is copied into the wrapper before being replaced, and runs first, so
        // the event finds the main rows loaded. The event is taken out of midReport before it is
        // run; later openings find it empty and do nothing more.
        SClientDataSet::Event& afterOpen = Data().QryReportes.AfterOpen;
        midReport = std::move(event);
        afterOpen = [this, usual = afterOpen](SClientDataSet& rows) {
            usual(rows);
            if (midReport) std::exchange(midReport, nullptr)();
        };
    }

    QProcess other;
    std::function<void()> midReport;
};
ON_BOTH_ENGINES(Faults);

TEST_P(Faults, AKilledPostLeavesEachRowOldOrNewAndInTheLog) {
    // The third row's own write, and then its log entry.
    for (const int write : {5, 6}) {
        // Gives the rows a common value, so that any row not at 1 must have been written by the
        // other shell.
        database.Execute("UPDATE NM_PRENO SET VAL_ACUM = 1, OBS_ERVA = NULL");
        database.Execute("DELETE FROM GN_LOGDA");
        ASSERT_NO_FATAL_FAILURE(KillAtWrite("edit", write));
        // Each post writes its row and then its log entry, so writes 1 to 4 are the first two
        // rows. The OR also brings up a row with only one of its fields changed. Two whole rows
        // and two entries, whether the kill hits the third row or its entry, show that both are
        // committed together.
        EXPECT_THAT(
            database.Rows("SELECT VAL_ACUM, OBS_ERVA FROM NM_PRENO WHERE VAL_ACUM <> 1 OR " + kEdited),
            ElementsAre(ElementsAre(777, "REVISADO"), ElementsAre(777, "REVISADO")));
        EXPECT_EQ(Count("GN_LOGDA"), 2);
    }
}

TEST_P(Faults, AKilledApprovalMarksNothingAndCanBeRepeated) {
    const int rows = Count("NM_PRENO WHERE COD_EMPR = 1");
    const QString marked = "NM_PRENO WHERE IND_PR12 = 'S' OR FEC_RES4 IS NOT NULL";
    // Late enough for nearly the whole company to be marked already; that none stays marked shows
    // the approval to be a single transaction.
    ASSERT_NO_FATAL_FAILURE(KillAtWrite("approve", rows - 1));
    EXPECT_EQ(Count(marked), 0);
    StartOtherShell("approve", 0);
    AwaitOtherShell();
    EXPECT_EQ(Count(marked), rows);
}

TEST_P(Faults, AKilledDeletionDeletesNothingAndCanBeRepeated) {
    database.Execute("DELETE FROM NM_PRENO WHERE COD_CONC <> 1");
    database.Execute("DELETE FROM NM_NOVSS");
    // The novelties copy the keys of the pay rows, one for one, so a single number describes both
    // tables, here and after a rolled-back deletion.
    const int rows = database.Execute(
        "INSERT INTO NM_NOVSS (COD_EMPR, COD_EMPL, NRO_CONT, FEC_ACUM, TIP_NOMI)"
        " SELECT COD_EMPR, COD_EMPL, NRO_CONT, FEC_ACUM, TIP_NOMI FROM NM_PRENO");
    // Each run deletes one row whole, and dies at the novelty, the row or the log entry of the next.
    for (const int write : {4, 5, 6}) {
        ASSERT_NO_FATAL_FAILURE(KillAtWrite("delete", write));
        // The first row had gone through its three writes by then, yet it is back as well: the
        // deletion is committed as a whole or not at all.
        EXPECT_EQ(Count("GN_LOGDA"), 0);
        EXPECT_EQ(Count("NM_PRENO"), rows);
        EXPECT_EQ(Count("NM_NOVSS"), rows);
    }
    const int ofTheCompany = Count("NM_PRENO WHERE COD_EMPR = 1");
    StartOtherShell("delete", 0);
    AwaitOtherShell();
    EXPECT_EQ(Count("GN_LOGDA"), ofTheCompany);
    EXPECT_EQ(Count("NM_PRENO"), rows - ofTheCompany);
    EXPECT_EQ(Count("NM_NOVSS"), rows - ofTheCompany);
}

TEST_P(Faults, TwoShellsEditDifferentRowsAtOnce) {
    Load();
    Choose(Form(), sample::kClerk);
    StartOtherShell("edit", sample::kManager);
    int posts = 0;
    // Posts at least once and goes on until the other shell ends. The state is asked for too,
    // because waitForFinished() also returns false for a process that is no longer running.
    do {
        Rows().Edit();
        Rows()["VAL_ACUM"].SetValue(++posts);
        Rows().Post();
    } while (!other.waitForFinished(5) && other.state() != QProcess::NotRunning);
    AwaitOtherShell();

    const int managerRows =
        Count(QString("NM_PRENO WHERE COD_EMPR = 1 AND COD_EMPL = %1").arg(sample::kManager));
    EXPECT_EQ(Count("NM_PRENO WHERE " + kEdited), managerRows);
    EXPECT_EQ(
        database.Value("SELECT VAL_ACUM FROM NM_PRENO WHERE ROW_GUID = :fila", {Rows()["ROW_GUID"].Value()}),
        posts);
    // One entry for each post of either user; a post lost or logged twice would show here.
    EXPECT_EQ(Count("GN_LOGDA"), managerRows + posts);
}

TEST_P(Faults, EditingARowThatTheOtherDeletedIsRefused) {
    Load();
    Choose(Form(), sample::kManager);
    StartOtherShell("delete", sample::kManager);
    AwaitOtherShell();
    // Counted after the other's deletion has been logged, so that only an entry of the refused
    // post could change it.
    const int entries = Count("GN_LOGDA");

    EditRow(Rows());
    Trigger("nbPost");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("otro usuario lo borró")));
    // The row stays in edit state, so what was typed is not lost; it has to be cancelled before
    // refreshing.
    EXPECT_TRUE(Rows().Editing());
    EXPECT_EQ(Count("NM_PRENO WHERE " + kEdited), 0);
    EXPECT_EQ(Count("GN_LOGDA"), entries);
    Trigger("nbCancel");
    Trigger("nbRefresh");
    EXPECT_TRUE(Rows().IsEmpty());
}

TEST_P(Faults, APostThatWaitsTooLongForAnotherUsersWorkSaysSoAndKeepsTheEdit) {
    if (GetParam() == Engine::Sqlite)
        GTEST_SKIP() << "SQLite waits for a whole file, and the driver's own time";
    // A database's setting reaches only the sessions opened after it, so this stands before
    // Load().
    database.Execute("ALTER DATABASE " + database.Value("SELECT current_database()").AsString() +
                     " SET lock_timeout = '50ms'");
    Load();
    Choose(Form(), sample::kManager);
    // Another clerk's long approval holds the row.
    Database other(database.Alias());
    other.Begin();
    // Left uncommitted, so the row stays locked until Commit() below.
    other.Execute("UPDATE NM_PRENO SET IND_PR12 = 'S' WHERE ROW_GUID = :fila", {Rows()["ROW_GUID"].Value()});

    EditRow(Rows());
    Trigger("nbPost");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Una operación de otro usuario tiene ocupado el registro. Intente de "
                            "nuevo en un momento."));
    EXPECT_TRUE(Rows().Editing());
    EXPECT_EQ(Rows()["VAL_ACUM"].Value(), 777);

    other.Commit();
    Trigger("nbPost");
    EXPECT_FALSE(Rows().Editing());
    EXPECT_EQ(Count("NM_PRENO WHERE IND_PR12 = 'N' AND " + kEdited), 1) << "the edit ends that approval";
}

TEST_P(Faults, AReportSeesOneStateAndTheNextOneSeesTheNew) {
    Load();
    Choose(Form(), sample::kClerk);
    const QString before = PrintSlips();
    ASSERT_THAT(before, HasText("Neto a Pagar"));
    InMidReport([&] {
        database.Execute("UPDATE NM_PRENO SET VAL_ACUM = VAL_ACUM * 2");
        database.Execute("UPDATE BI_EMPLE SET APE_EMPL = 'CASADA'");
        database.Execute("UPDATE NM_CUENT SET NRO_CUEN = '55667788'");
        database.Execute("UPDATE NM_CONCE SET NOM_CONC = 'OTRO NOMBRE'");
        database.Execute("UPDATE BI_CARGO SET NOM_CARG = 'OTRO CARGO'");
    });
    // The changes are committed after the main rows were read and before the report ends. Any
    // later query that saw them would put new names or accounts next to old amounts.
    EXPECT_EQ(PrintSlips(), before);

    const QString after = PrintSlips();
    EXPECT_THAT(after, testing::AllOf(HasText("CASADA"), HasText("55667788"), HasText("OTRO CARGO")));
    // A form loaded afresh must print the same, which shows that the second print had no stale
    // data mixed in.
    Load();
    Choose(Form(), sample::kClerk);
    EXPECT_EQ(after, PrintSlips());
}

// To its clients this is a stop: the server says farewell, hangs up and takes no new connection.
struct Outage : Faults {
    void SetUp() override { Load(); }
    void Stop() {
        // New connections are barred first, or a client could reconnect between the two steps. The
        // test's own session is spared and goes on working, because the ban does not touch
        // sessions already open. Each termination is waited for, up to 60 seconds.
        Allow("false");
        database.Rows(
            "SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity"
            " WHERE datname = current_database() AND pid <> pg_backend_pid()");
    }
    void Start() { Allow("true"); }
    void Allow(const char* connections) {
        // Done from another database, since PostgreSQL refuses to bar connections to the one in
        // use.
        Database(qEnvironmentVariable("VEXORA_TEST_POSTGRES"))
            .Execute("ALTER DATABASE " + database.Value("SELECT current_database()").AsString() +
                     " ALLOW_CONNECTIONS " + connections);
    }
    void ExpectOneMessage() {
        // Exactly one message; which of the two depends on whether the client was using its old
        // connection or opening a new one.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AnyOf(HasText("No se pudo conectar"),
                                                             HasText("Se perdió la conexión"))));
    }
};
// Without a PostgreSQL server the list of engines below is empty, which GoogleTest would otherwise
// report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Outage);
INSTANTIATE_TEST_SUITE_P(, Outage,
                         testing::ValuesIn(TestEngines().size() > 1 ? std::vector{Engine::Postgres}
                                                                    : std::vector<Engine>{}),
                         testing::PrintToStringParamName());

TEST_P(Outage, AnEditWaitsForTheServer) {
    EditRow(Rows());
    Stop();
    Trigger("nbPost");
    ExpectOneMessage();
    // Painting the form must not need the server.
    Form().grab();
    Start();
    // Posts the same edit again, with nothing typed anew.
    Trigger("nbPost");
    EXPECT_EQ(Count("NM_PRENO WHERE " + kEdited), 1);
}

TEST_P(Outage, RefreshingAfterwardsShowsWhatTheSelectorsSay) {
    const int rows = Count("NM_PRENO WHERE COD_EMPR = 1");
    const std::function<void()> attempts[] = {
        [&] { Trigger("nbLast"); },
        [&] { Trigger("nbRefresh"); },
        [&] { Form().ComboBox1->setCurrentIndex(1); },
        [&] { ChooseCompany(sample::kChileanCompany); },
        [&] {
            // The server goes when the other company's rows are on the screen, but not its settings.
            Start();
            // Undone right after the attempt, or the refresh that follows would stop the server
            // again.
            Data().QryNmParco.BeforeOpen = [&](SClientDataSet&) { Stop(); };
            ChooseCompany(sample::kChileanCompany);
            Data().QryNmParco.BeforeOpen = nullptr;
        },
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(&attempt - attempts);
        Stop();
        attempt();
        // Comes before the messages are counted, so an error raised by painting would make a
        // second one.
        Form().grab();
        ExpectOneMessage();
        Start();
        Trigger("nbRefresh");
        // Whatever was attempted, the form must be back at company 1 with its rows and its
        // settings, and not halfway to the other company.
        EXPECT_EQ(Rows().RecordCount(), rows);
        EXPECT_EQ(Data().QryEmpresa["COD_EMPR"].AsInteger(), 1);
        EXPECT_EQ(Data().QryNmParco.RecordCount(), 1);
    }
}

TEST_P(Outage, AnInterruptedReportPrintsNothingAndTheNextIsWhole) {
    Choose(Form(), sample::kClerk);
    const QString whole = PrintSlips();
    InMidReport([&] { Stop(); });
    EXPECT_EQ(PrintSlips(), "");
    // Gives an empty string when there is no error, so the check fails without reading past the
    // end.
    EXPECT_THAT(TakeErrors().value(0), HasText("Se perdió la conexión"));
    Start();
    EXPECT_EQ(PrintSlips(), whole);
}

TEST_P(Outage, AnApprovalIsNotReportedAsDone) {
    QPushButton& approve = *Form().Reports().FrmRep().BtnAprobar;
    // Cuts the server off once the approval has counted its rows, with the busy cursor already on.
    Data().QryCountPreno.AfterOpen = [&](SClientDataSet&) {
        EXPECT_TRUE(QGuiApplication::overrideCursor());
        Stop();
    };
    prompts.answers = {true};
    approve.click();
    ExpectOneMessage();
    EXPECT_THAT(prompts.messages, IsEmpty());
    // The cursor must be given back on the way out through the error too.
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

}  // namespace
}  // namespace zolmar::vexora
