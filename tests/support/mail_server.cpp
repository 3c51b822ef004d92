/*
 * Starts a Python mail server as a separate process, points a home's Textos.ini at it, and reads
 * mails back with Python's own email package. The server and ReadMails share only a folder of .eml
 * files, so a folder that the server never touched can be read as well.
 */
#include "support/mail_server.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/runtime/files.h"
#include "support/programs.h"

namespace zolmar {
namespace {

// The strict policy raises an error on a malformed mail, which makes the script fail and RunPython
// throw. Of several attachments, each is saved beside its mail but only the last one's path is
// returned.
const char* const kReader = R"(
import email, email.policy, json, pathlib, sys
mails = []
for path in sorted(pathlib.Path(sys.argv[1]).glob("*.eml")):
    mail = email.message_from_bytes(path.read_bytes(), policy=email.policy.strict)
    saved = ""
    for part in mail.iter_attachments():
        saved = f"{path}-{part.get_filename()}"
        pathlib.Path(saved).write_bytes(part.get_payload(decode=True))
    mails.append([mail.get(name, "") for name in ("X-To", "X-Peer", "To", "Subject")]
                 + [mail.keys(), mail.get_body().get_content(), saved])
print(json.dumps(mails))
)";

}  // namespace

std::vector<ReceivedMail> ReadMails(const QString& folder) {
    std::vector<ReceivedMail> mails;
    for (const QVariant& item :
         QJsonDocument::fromJson(RunPython(kReader, {folder}).toUtf8()).array().toVariantList()) {
        // The positions follow the list that the script builds: four headers, empty where missing,
        // then header names, body and attachment path.
        const QVariantList mail = item.toList();
        mails.push_back({mail[0].toString(), mail[1].toString(), mail[2].toString(), mail[3].toString(),
                         mail[4].toStringList(), mail[5].toString(), mail[6].toString()});
    }
    return mails;
}

TestMailServer::TestMailServer(const SuitePaths& home, Kind kind) {
    QStringList arguments{SourcePath("tests/support/mail_server.py"), folder_.path()};
    if (kind == Kind::Silent) arguments << "silent";
    if (kind == Kind::MuteAtQuit) arguments << "mute-quit";
    if (kind == Kind::SelfSignedTls || kind == Kind::OffersSelfSignedTls || kind == Kind::RefusesTls) {
        arguments << folder_.filePath("certificate") << folder_.filePath("key");
        // Arguments 2 and 3 are the certificate and key paths just added, after the script and the
        // folder.
        RunProgram("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                               "-out", arguments[2], "-keyout", arguments[3]});
    }
    if (kind == Kind::RefusesTls) arguments << "refuse";
    process_.start("/usr/bin/python3", arguments);
    // The first line printed is the port, so the server is listening for callers by the time the
    // constructor returns. If the process ends before that, the wait fails and its error output is
    // thrown.
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(-1))
            throw Error("The mail server did not start: " + process_.readAllStandardError());
    // readLine keeps its line break, which ends the PORT entry before USETLS.
    WriteFile(home.Resolve(R"(C:\Zolmar\Version\Textos.ini)"),
              "[CORREO]\nSERVIDOR=127.0.0.1\nPORT=" + process_.readLine() +
                  (kind == Kind::SelfSignedTls ? "USETLS=S\n" : ""));
}

// May be called twice, as when a test stops the server and the destructor follows.
void TestMailServer::Stop() {
    process_.kill();
    process_.waitForFinished();
}

}  // namespace zolmar
