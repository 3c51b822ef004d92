/*
 * Times work by wall clock and processor, reads the process's peak memory from Linux's /proc, and
 * reports figures through Google Benchmark. Register wraps each body so that an exception marks
 * that benchmark as failed and sets a flag, which AnyFailed gives back after the run.
 */
#include "measures.h"

#include <malloc.h>

#include <chrono>
#include <ctime>
#include <fstream>

namespace zolmar::bench {
namespace {

// Never set back to false, so one failure counts for the whole run.
bool anyFailed = false;

}  // namespace

// The steady clock ignores changes to the system time. Processor time adds up all threads: two
// that are busy for one second give 1 and 2.
Cost Measure(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

// The two figures may come from different runs: (2, 5) and (3, 4) give (2, 4).
Cost Least(const Cost& one, const Cost& other) {
    return {std::min(one.seconds, other.seconds), std::min(one.cpuSeconds, other.cpuSeconds)};
}

// Runs at least once, even for a count of zero. A count of 3 gives one run here and two in the
// loop.
Cost BestOf(int runs, const std::function<Cost()>& run) {
    Cost best = run();
    while (--runs > 0) best = Least(best, run());
    return best;
}

void ResetPeakMemory() {
    // Gives freed heap pages back first, so that they do not count in the new peak.
    malloc_trim(0);
    // The kernel's command for "forget the high-water mark".
    std::ofstream("/proc/self/clear_refs") << 5;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    // Reached when the entry is not found. Otherwise the kernel's kilobytes are divided: 51200
    // gives 50.
    return 0;
}

void Compare(benchmark::State& state, const Cost& work, const Cost& floor, double target) {
    // Takes effect because Register asks for manual time. The target is only reported below, not
    // enforced.
    state.SetIterationTime(work.seconds);
    state.counters["floor_ms"] = floor.seconds * 1000;
    state.counters["ratio"] = work.seconds / floor.seconds;
    state.counters["ratio_cpu"] = work.cpuSeconds / floor.cpuSeconds;
    state.counters["ratio_target"] = target;
}

void Register(const std::string& name, std::function<void(benchmark::State&)> body) {
    const auto once = [body = std::move(body)](benchmark::State& state) {
        try {
            while (state.KeepRunning()) body(state);
        } catch (const std::exception& error) {
            anyFailed = true;
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), once)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

bool AnyFailed() {
    return anyFailed;
}

}  // namespace zolmar::bench
