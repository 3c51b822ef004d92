// Whole-file reading and writing that fails with a message and never leaves half a file.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace zolmar {

enum class FileAccess {
    Shared,
    // Only the owner can read it, and a link at the path is replaced, not followed.
    OwnerOnly,
};

QByteArray ReadFile(const QString& path);

// Makes the folder, and any missing above it, and leaves it open to its owner alone whatever the
// umask, also when it was there already.
void MakePrivateFolder(const QString& path);

// These make the folder when it is missing, and replace the file only once all is written.
void WriteFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Shared);
void WriteFile(const QString& path, const std::function<void(QIODevice&)>& write,
               FileAccess access = FileAccess::Shared);

}  // namespace zolmar
