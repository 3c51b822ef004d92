// The shell's command line.
#pragma once

#include <QStringList>

namespace zolmar {

struct ShellOptions {
    QString database;
    QString user;
    int company = 0;
    QString parameters;
    QString home;
    QString printFolder;
    bool help = false;
};

extern const char* const kShellUsage;

// An Error says what is wrong. It never repeats a value, which might hold a password.
ShellOptions ParseShellOptions(const QStringList& arguments);

}  // namespace zolmar
