// What a piece of work costs, and how a benchmark reports it.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "samples.h"

namespace zolmar::bench {

struct Cost {
    double seconds = 0;
    // Of this process alone: steadier on a busy machine, but blind to a PostgreSQL server's share.
    double cpuSeconds = 0;

    Cost operator+(const Cost& other) const {
        return {seconds + other.seconds, cpuSeconds + other.cpuSeconds};
    }
};

Cost Measure(const std::function<void()>& work);
// The least of each figure, as the one that the machine's other work disturbed least.
Cost Least(const Cost& one, const Cost& other);
Cost BestOf(int runs, const std::function<Cost()>& run);

// The most memory the process has held since the last reset.
void ResetPeakMemory();
double PeakMegabytes();

// Reports `work` as the benchmark's time, beside the floor, their ratio and the highest ratio allowed.
void Compare(benchmark::State& state, const Cost& work, const Cost& floor, double target);

// A benchmark runs its body once. One that throws is shown as an error, and fails the program.
void Register(const std::string& name, std::function<void(benchmark::State&)> body);
bool AnyFailed();

void RegisterScreen(Samples& samples);
void RegisterPayday(Samples& samples);
void RegisterReports(Samples& samples);
void RegisterDeletion(Samples& samples);
// Texts of `length` characters beside texts of a quarter of that.
void RegisterSql(qsizetype length);

}  // namespace zolmar::bench
