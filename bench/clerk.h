// A user logged in to a sample, who works the real module through its windows.
#pragma once

#include "host/module.h"
#include "measures.h"
#include "platform/server/application_server.h"
#include "report_catalogue/report_catalogue.h"
#include "report_dispatch/options/options_form.h"
#include "support/fakes.h"

namespace zolmar::bench {

inline const DateTime kFirstDay{2026, 3, 1}, kLastDay{2026, 3, 31};

class Clerk : QObject {
public:
    explicit Clerk(const QString& alias);

    // Loads the module and shows all the rows of the pre-run.
    void OpenScreen();
    // Shows the options form, set to print the pre-run's month, and ticks these boxes (parted by blanks).
    // A report that needs a selection of its own gets everything.
    void Choose(const QString& boxes);
    // Clicks a button, and takes in the dialogs that it brings up. An error shown to the user is an Error.
    Cost Press(QAbstractButton& button);

    vexora::TFrmNmPreno& Screen() const { return *module->FrmNmPreno; }
    vexora::TFrmRep& Options() const { return Screen().Reports().FrmRep(); }
    vexora::TDtmNmPreno& Data() const { return *module->DtmNmPreno; }

    QTemporaryDir home;
    ScriptedPrompts prompts;
    SystemClock clock;
    Environment environment{prompts, clock, SuitePaths(home.path()), home.filePath("printed")};
    Application application{environment, LocalServer(environment)};
    std::unique_ptr<vexora::Module> module;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zolmar::bench
