// What surrounds the running program: its user, its clock and its folders.
#pragma once

#include "platform/runtime/clock.h"
#include "platform/runtime/prompts.h"
#include "platform/runtime/suite_paths.h"

namespace zolmar {

struct Environment {
    Prompts& prompts;
    Clock& clock;
    SuitePaths paths;
    // When set, each print job becomes a PDF in this folder and no print dialog is shown.
    QString printFolder;
};

}  // namespace zolmar
