#include "platform/runtime/files.h"

#include <unistd.h>

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

[[noreturn]] void FailWriting(const QString& path, const QString& reason) {
    throw Error("No se pudo escribir el archivo " + path + ": " + reason);
}

void WriteShared(const QString& path, const std::function<void(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) FailWriting(path, file.errorString());
    write(file);
    if (!file.commit()) FailWriting(path, file.errorString());
}

// QSaveFile would follow a link and copy the old file's permissions.
void WritePrivate(const QString& path, const std::function<void(QIODevice&)>& write) {
    QTemporaryFile file(QFileInfo(path).absoluteDir().filePath(".XXXXXX"));
    if (!file.open()) FailWriting(path, file.errorString());
    write(file);
    if (file.error() != QFile::NoError || !file.flush()) FailWriting(path, file.errorString());
    if (::fsync(file.handle()) != 0 ||
        std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) != 0)
        FailWriting(path, qt_error_string(errno));
    file.setAutoRemove(false);
}

}  // namespace

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error("No se pudo leer el archivo " + path + ": " + file.errorString());
    return bytes;
}

void MakePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw Error("No se pudo crear la carpeta " + path);
}

void WriteFile(const QString& path, const QByteArray& bytes, FileAccess access) {
    WriteFile(
        path, [&](QIODevice& file) { file.write(bytes); }, access);
}

void WriteFile(const QString& path, const std::function<void(QIODevice&)>& write, FileAccess access) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    access == FileAccess::Shared ? WriteShared(path, write) : WritePrivate(path, write);
}

}  // namespace zolmar
