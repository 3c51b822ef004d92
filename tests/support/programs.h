// Runs another program, to read back independently what ours wrote.
#pragma once

#include <QCoreApplication>
#include <QProcess>

#include "platform/runtime/errors.h"

namespace zolmar {

// The build folder lies directly in the source folder.
inline QString BuiltPath(const QString& path) {
    return QCoreApplication::applicationDirPath() + "/../" + path;
}

inline QString SourcePath(const QString& path) {
    return BuiltPath("../" + path);
}

// Its standard output; a program that fails is an Error with its standard error.
inline QString RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode())
        throw Error(program + " failed: " + process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Debian's interpreter, which is the one that sees Debian's modules.
inline QString RunPython(const QString& script, const QStringList& arguments = {}) {
    return RunProgram("/usr/bin/python3", QStringList{"-c", script} + arguments);
}

// Pages are parted by form feeds.
inline QString PdfText(const QString& path) {
    return RunProgram("pdftotext", {"-layout", path, "-"});
}

}  // namespace zolmar
