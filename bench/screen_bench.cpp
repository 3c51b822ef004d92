// Opening the query screen, and moving about in it.
#include "bare_database.h"
#include "clerk.h"

namespace zolmar::bench {
namespace {

void OpenOnAllRows(benchmark::State& state, const QString& alias) {
    Cost floor{INFINITY, INFINITY};
    ResetPeakMemory();
    const Cost work = BestOf(3, [&] {
        Clerk clerk(alias);
        const Cost opening = Measure([&] { clerk.OpenScreen(); });
        const SClientDataSet& rows = clerk.Data().QryNmPreno;
        state.counters["rows"] = rows.RecordCount();
        // Once only, because a bare PostgreSQL answer takes more memory than the module does.
        state.counters.try_emplace("resident_MB", PeakMegabytes());
        floor = Least(floor, RunBare(alias, rows.CommandText(), rows.Params));
        return opening;
    });
    Compare(state, work, floor, 1.5);
}

// The mean of jumps all over the rows, each with its repaint.
Cost Jump(const QString& alias) {
    constexpr int kJumps = 50;
    // Prime to kJumps, so that the jumps go back and forth and never land twice.
    constexpr int kStride = 31;
    Clerk clerk(alias);
    clerk.OpenScreen();
    DataGrid& grid = *clerk.Screen().DBGFrm;
    const Cost all = Measure([&] {
        for (qint64 jump = 1; jump <= kJumps; ++jump) {
            const auto row = static_cast<int>(jump * kStride % kJumps * grid.model()->rowCount() / kJumps);
            grid.setCurrentIndex(grid.model()->index(row, 0));
            QCoreApplication::processEvents();
            if (clerk.Data().QryNmPreno.Position() != row) throw Error("The grid did not move its rows");
        }
    });
    return {all.seconds / kJumps, all.cpuSeconds / kJumps};
}

}  // namespace

void RegisterScreen(Samples& samples) {
    Register("screen/open", [&](benchmark::State& state) { OpenOnAllRows(state, samples.Alias()); });
    Register("screen/jump", [&](benchmark::State& state) {
        const auto best = [](const QString& alias) { return BestOf(2, [&] { return Jump(alias); }); };
        Compare(state, best(samples.Alias()), best(samples.Alias(100)), 1);
    });
}

}  // namespace zolmar::bench
