// A real mail server on loopback, and received mail as an independent reader understands it.
#pragma once

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/runtime/suite_paths.h"

namespace zolmar {

struct ReceivedMail {
    QString envelope;  // empty for a file of the outbox
    QString connection;
    QString to;
    QString subject;
    QStringList headers;
    QString body;
    QString attachment;  // the path where it has been saved
};

// The .eml files of a folder, in the order of their names.
std::vector<ReceivedMail> ReadMails(const QString& folder);

// It wants the password "secreto", refuses recipients that begin with "rechazado", and takes the
// whole message to one that begins with "mudo" without ever answering.
class TestMailServer {
public:
    // A silent one takes the connection and never greets. A self-signed one is asked for TLS in
    // Textos.ini; one that merely offers it is not. One that refuses TLS offers STARTTLS and then
    // answers it with 454. A mute one at QUIT answers all else and never that.
    enum class Kind { Plain, SelfSignedTls, OffersSelfSignedTls, RefusesTls, Silent, MuteAtQuit };

    // Names itself in the Textos.ini of that home.
    explicit TestMailServer(const SuitePaths& home, Kind kind = Kind::Plain);
    ~TestMailServer() { Stop(); }

    void Stop();
    bool HasCaller() const { return QFile::exists(folder_.filePath("called")); }
    bool HeardQuit() const { return QFile::exists(folder_.filePath("quit")); }
    // The messages it has taken, answered or not.
    int Taken() const { return static_cast<int>(QDir(folder_.path()).entryList({"*.eml"}).size()); }
    bool HeardAPasswordInTheClear() const { return QFile::exists(folder_.filePath("clear")); }
    std::vector<ReceivedMail> Received() const { return ReadMails(folder_.path()); }

private:
    QTemporaryDir folder_;
    QProcess process_;
};

}  // namespace zolmar
