// The work of a payday: printing the slips, approving the run and mailing the slips.
#include "bare_database.h"
#include "clerk.h"
#include "platform/server/database.h"
#include "platform/server/jobs/slip_document.h"

namespace zolmar::bench {
namespace {

// The floor is built from what the press leaves behind: QryReportes still holds the statement and
// parameters of the report, so the bare run reads the same rows. The press must therefore come
// before everything that is compared with it.
void PrintSlips(benchmark::State& state, const QString& alias, int employees) {
    Clerk clerk(alias);
    clerk.OpenScreen();
    clerk.Choose("ChckBxListados7");
    // Counted from here, after the screen is open and the box is ticked, so that only statements
    // run by the press are shared out. If the count rises by 600 for 300 employees, the counter
    // shows 2.
    const qint64 statements = Database::StatementCount();
    const Cost work = clerk.Press(*clerk.Options().SpBReporte);
    state.counters["statements_each"] =
        static_cast<double>(Database::StatementCount() - statements) / employees;

    const SClientDataSet& rows = clerk.Data().QryReportes;
    // The pages are laid out again outside Measure, so the painting time holds the export alone.
    const PreparedPages pages = clerk.module->DtmRfpre->frxRptRep03.Prepare(clerk.clock.Now());
    const Cost painting = Measure([&] { ExportToBytes(pages, ExportFormat::Pdf, {.threads = 1}); });
    state.counters["pages"] = pages.Count();
    state.counters["painting_ms"] = painting.seconds * 1000;
    // The floor paints on one thread while the press uses the usual number, so sharing the pages
    // among threads can bring the work below its floor. That is why the figure here is under 1.
    Compare(state, work, RunBare(alias, rows.CommandText(), rows.Params) + painting, 0.6);
}

// The most memory that printing the slips takes, painted on `threads` (0 is as many as usual).
double SlipsPeakMegabytes(const QString& alias, int threads) {
    Clerk clerk(alias);
    clerk.OpenScreen();
    clerk.module->DtmRfpre->engine.PaintingThreads = threads;
    clerk.Choose("ChckBxListados7");
    // The peak is reset only once the screen is open and the box ticked. A higher peak while
    // opening would otherwise hide that of the print.
    ResetPeakMemory();
    clerk.Press(*clerk.Options().SpBReporte);
    return PeakMegabytes();
}

// How much more memory the painters take than one thread, for each 1,000 employees more: what they
// hold should not grow with the report.
void SlipsMemory(benchmark::State& state, Samples& samples) {
    constexpr int kDivisor = 5;
    const Cost work = Measure([&] {
        // Taking the one-thread peak from the painters' peak cancels what both runs hold alike,
        // such as the rows, and leaves what the extra threads add.
        const auto extra = [&](int divisor) {
            const double painters = SlipsPeakMegabytes(samples.Alias(divisor), 0);
            const double one = SlipsPeakMegabytes(samples.Alias(divisor), 1);
            state.counters[divisor == 1 ? "resident_MB" : "resident_smaller_MB"] = painters;
            state.counters[divisor == 1 ? "one_thread_MB" : "one_thread_smaller_MB"] = one;
            return painters - one;
        };
        // With 5,000 employees the smaller sample has 1,000, so `thousands` is 4. If the extra
        // memory is 20 MB there and 28 MB on the full sample, the counter shows 2 MB for each
        // 1,000.
        const double thousands = (samples.Employees() - samples.Employees(kDivisor)) / 1000.0;
        const double smaller = extra(kDivisor), larger = extra(1);
        state.counters["extra_MB_each_1000"] = (larger - smaller) / thousands;
    });
    // This time covers four whole prints, opening the screen included, and the making of a sample
    // that no earlier benchmark asked for. The memory counters are the result to look at.
    state.SetIterationTime(work.seconds);
}

void Approve(benchmark::State& state, const QString& alias) {
    const auto mark = [&](const char* marks) {
        return RunBare(alias, QString("UPDATE nm_preno SET %1 WHERE cod_empr = 1").arg(marks));
    };
    // Clears the same three columns that the approval mark sets. It runs after the bare update and
    // again after the press, so both start from an unapproved payroll in each of the three rounds.
    const auto reverse = [&] { mark("ind_pr12 = 'N', fec_res4 = NULL, str_res5 = NULL"); };
    Clerk clerk(alias);
    clerk.OpenScreen();
    clerk.Choose({});
    // Starts at infinity so that the first measured update takes its place.
    Cost floor{INFINITY, INFINITY};
    const Cost work = BestOf(3, [&] {
        floor = Least(floor, mark("ind_pr12 = 'S', fec_res4 = '2026-03-31 00:00:00', str_res5 = 'ADMIN'"));
        reverse();
        // Set anew in each round, before the press, so that no round depends on answers left by
        // the one before.
        clerk.prompts.answers = {true};
        const Cost approval = clerk.Press(*clerk.Options().BtnAprobar);
        reverse();
        return approval;
    });
    // A press that approved nothing would look very fast, so a run without a single message is an
    // error and not a good result.
    if (clerk.prompts.messages.isEmpty()) throw Error("Nothing was approved");
    Compare(state, work, floor, 1.2);
}

// Writes and encrypts the very pages of the mailing just run, one after another; laying them out is
// not counted.
Cost WriteProtectedPdfs(Clerk& clerk) {
    const JobContext job{clerk.Screen().Connection().AppServer(), clerk.environment.paths, clerk.clock,
                         clerk.application.Tag};
    const SlipStationery stationery{Letterhead::Read(job), "Comprobante de Nómina", kFirstDay, kLastDay};
    // The statement is the one that the mailing left in QryReportes, so this function gives the
    // right slips only after the press.
    const SlipOrder order{
        .statement = clerk.Data().QryReportes.CommandText(), .from = kFirstDay, .to = kLastDay};
    Cost total;
    for (const SlipRecipient& recipient : ReadPaySlips(job, order)) {
        const PreparedPages pages = PrepareSlips(stationery, recipient, kLastDay);
        total = total + Measure([&] {
                    ProtectPdf(ExportToBytes(pages, ExportFormat::Pdf), recipient.identification);
                });
    }
    return total;
}

void MailSlips(benchmark::State& state, const QString& alias) {
    Clerk clerk(alias);
    clerk.OpenScreen();
    clerk.Choose("ChckBxListados9");
    const Cost work = clerk.Press(*clerk.Options().SpBReporte);
    // Counts the files in the outbox, one for each message. An empty outbox stops the benchmark
    // before a mailing that did nothing can be compared.
    const qsizetype messages = QDir(clerk.home.filePath("outbox")).entryList(QDir::Files).size();
    if (messages == 0) throw Error("Nothing was mailed");
    state.counters["messages"] = static_cast<double>(messages);
    Compare(state, work, WriteProtectedPdfs(clerk), 0.5);
}

}  // namespace

// The lambdas keep a reference to `samples`, which must outlive the benchmarks. Each asks for its
// alias only when it runs, so registering makes no database. The mailing works on a tenth of the
// employees.
void RegisterPayday(Samples& samples) {
    Register("payday/slips",
             [&](benchmark::State& state) { PrintSlips(state, samples.Alias(), samples.Employees()); });
    Register("payday/slips/memory", [&](benchmark::State& state) { SlipsMemory(state, samples); });
    Register("payday/approve", [&](benchmark::State& state) { Approve(state, samples.Alias()); });
    Register("payday/mail", [&](benchmark::State& state) { MailSlips(state, samples.Alias(10)); });
}

}  // namespace zolmar::bench
