// vexora-bench: times the real module on a large sample, each figure beside its floor.
#include <QApplication>
#include <QLoggingCategory>
#include <algorithm>
#include <iostream>

#include "measures.h"
#include "platform/runtime/command_line.h"
#include "platform/server/sample/sample_payroll.h"
#include "platform/widgets/suite_style.h"

using namespace zolmar;

namespace {

constexpr int kUsualEmployees = 10'000;
constexpr qsizetype kMegabyte = 1 << 20;

void PrintUsage() {
    std::cout << "vexora-bench [--employees N] [--postgres postgresql://SERVER] [--benchmark_filter=REGEX]\n"
                 "The samples are temporary SQLite files, or temporary databases of that server.\n\n";
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv, PrintUsage);
    const CommandLine options(ArgumentsOf(argc, argv), {"employees", "postgres"});
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a screen, Qt would warn between the figures of every window it shows.
    QLoggingCategory::setFilterRules("default.warning=false");
    QApplication application(argc, argv);
    ApplySuiteStyle(application);

    bench::Samples samples(
        options.Has("employees") ? options.Number("employees", 1, kLargestSample.employees) : kUsualEmployees,
        options.Value("postgres"));
    bench::RegisterScreen(samples);
    bench::RegisterPayday(samples);
    bench::RegisterReports(samples);
    // A megabyte with the usual sample; a small one only shows that the figures can be taken.
    bench::RegisterSql(std::max<qsizetype>(kMegabyte * samples.Employees() / kUsualEmployees, 4096));
    // Last, as it changes the sample while it runs.
    bench::RegisterDeletion(samples);
    const bool ran = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return ran && !bench::AnyFailed() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "vexora-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
