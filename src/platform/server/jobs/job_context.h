// What a remote function works with: its caller's logged-in connection, and who that caller is.
#pragma once

#include "platform/data/app_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/suite_paths.h"
#include "platform/server/answer.h"

namespace zolmar {

struct JobContext {
    AppServer& server;
    const SuitePaths& paths;
    const Clock& clock;
    int company;
    QString user;
    QString program;

    // The values go to the statement's parameters in the order of its text.
    Answer Query(const QString& statement, const VariantArray& values) const;
    Answer QueryByName(const QString& statement, const ParamList& params) const;
    void Execute(const QString& statement, VariantArray values) const;
};

}  // namespace zolmar
