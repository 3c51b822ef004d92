// One mail, and the bytes that stand for it on the wire and in an .eml file.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace zolmar {

struct MailAttachment {
    QString fileName;
    QString contentType;
    QByteArray content;
    QString contentId;
};

struct MailMessage {
    QString senderName;
    QString sender;
    QStringList recipients;
    QStringList copies;
    QStringList blindCopies;
    QString subject;
    QString body;
    std::vector<MailAttachment> attachments;

    QStringList AllRecipients() const { return recipients + copies + blindCopies; }
};

// The addresses in a list parted by "," or ";", each bare or as "Name <address>". One that is no
// address is an Error.
QStringList ParseAddresses(const QString& list);

// No text of the message can add a header: what is not plain is encoded, or refused with an Error.
QByteArray ComposeMail(const MailMessage& message);

}  // namespace zolmar
