// zolmar-shell: logs in, loads the payroll module and shows its window.
#include <QApplication>
#include <iostream>

#include "desktop_prompts.h"
#include "login_dialog.h"
#include "platform/runtime/command_line.h"
#include "platform/runtime/scope_exit.h"
#include "platform/server/application_server.h"
#include "platform/widgets/suite_style.h"
#include "shell_options.h"
#include "shell_window.h"

using namespace zolmar;

namespace {

constexpr const char* kPasswordVariable = "ZOLMAR_PASSWORD";

// It leaves the environment, so that no program started from here inherits it.
std::optional<QString> TakePassword() {
    // A variable that is set but empty still yields a password, the empty one. It is tried as it
    // is, and no dialog asks for another.
    if (!qEnvironmentVariableIsSet(kPasswordVariable)) return std::nullopt;
    const QString password = qEnvironmentVariable(kPasswordVariable);
    qunsetenv(kPasswordVariable);
    return password;
}

// Without one, Qt would abort.
void RequireDisplay() {
    // One non-empty name is enough. Whether the display can really be reached is not tested here.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return;
    throw Error("No hay una pantalla donde abrir la ventana (DISPLAY no está definida)");
}

int ShowModule(const Application& application, const ShellOptions& options) {
    // The library is found from the program's own folder, whatever the working directory is. Qt
    // knows that folder only once a QApplication exists, so Run creates it first.
    ShellWindow window(QApplication::applicationDirPath() + "/../lib/libvexora.so", application,
                       options.parameters);
    window.show();
    return QApplication::exec();
}

int Run(const ShellOptions& options, char** programName) {
    DesktopPrompts prompts;
    SystemClock clock;
    const Environment environment{prompts, clock, SuitePaths(options.home), options.printFolder};
    Application application(environment, LocalServer(environment));
    const auto logIn = [&](const QString& password) {
        application.LogIn(options.database, options.user, password, options.company);
    };
    // A password from the environment is tried before any display is needed, so a refusal ends up
    // on stderr even on a machine without one.
    const auto password = TakePassword();
    if (password) logIn(*password);

    RequireDisplay();
    // QApplication keeps a reference to this count, so it must outlive the application object. A
    // count of 1 shows Qt the program's name alone and keeps it from reading the shell's own
    // options.
    int count = 1;
    QApplication desktop(count, programName);
    QApplication::setApplicationVersion("1.0");
    ApplySuiteStyle(desktop);
    // Declared after the desktop, so it runs before the desktop is destroyed, on return and on an
    // exception alike.
    const ScopeExit finishJobs([&] { application.AwaitAdopted(); });
    if (password) return ShowModule(application, options);

    // Stays a failure when the user cancels the log-in, or when ShowModule ends without giving a
    // result.
    int result = EXIT_FAILURE;
    if (RunLoginDialog(options.user, options.company, logIn))
        Guard(prompts, [&] { result = ShowModule(application, options); });
    return result;
}

}  // namespace

int main(int argc, char** argv) try {
    const ShellOptions options = ParseShellOptions(ArgumentsOf(argc, argv));
    if (!options.help) return Run(options, argv);
    std::cout << kShellUsage;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "zolmar-shell: " << error.what() << '\n';
    return EXIT_FAILURE;
}
