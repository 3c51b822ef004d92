// Whole-file reading and writing that fails with a message and never leaves half a file. What the
// program writes is its owner's alone, whatever the umask.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace zolmar {

enum class FileLinks {
    Followed,
    // A link at the path is not read through.
    Refused,
};

// Only a regular file is read, so that a named pipe at the path fails at once instead of waiting.
QByteArray ReadFile(const QString& path, FileLinks links = FileLinks::Followed);

// Makes the folder, and any missing above it, open to its owner alone whatever the umask. A folder
// that is there already keeps its mode.
void MakePrivateFolder(const QString& path);

// Makes one private folder in a folder that is there; false when the name is taken already, also when
// another process has just taken it.
bool ClaimFolder(const QString& path);

// The file is written aside, in its folder (made private when missing), and takes the path's place
// only once all of it is on disk. It is 0600, and a link at the path is replaced, not followed. A write
// that fails or falls short, a failed flush or rename, fails with the file's name and the reason, and
// leaves the earlier file as it was.
void WriteFile(const QString& path, const QByteArray& bytes);
void WriteFile(const QString& path, const std::function<void(QIODevice&)>& write);

// Why a call to the system failed, in the clerk's words.
QString SystemReason(int error);

// Writes to an open file through a buffer of its own, and remembers the first write that failed or
// fell short, so that a writer that never looks at what a write returns is found out at the end.
class FileWrites final : public QIODevice {
public:
    explicit FileWrites(int descriptor);
    ~FileWrites() override;

    // Writes out what is left in the buffer; fails with "No se pudo escribir ", `what` and the reason
    // when anything written did not reach the file.
    void Finish(const QString& what);

private:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;
    bool Drain();

    int descriptor_;
    QByteArray buffer_;
    int failure_ = 0;
};

}  // namespace zolmar
