/*
 * Turns a MailMessage into the bytes of a mail, and a typed list of addresses into checked ones.
 * ComposeMail writes the header lines and hands the body and each attachment to Part, which
 * encodes them in base64. Addresses pass through CheckedAddress on both paths, and a bad one
 * throws before anything is returned.
 */
#include "platform/server/mail/mail_message.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

QByteArray CheckedAddress(const QString& address) {
    // \A and \z hold the whole string, where $ would let a final line break through. The set is
    // plain ASCII, so toLatin1 loses nothing.
    static const QRegularExpression kAddress(
        R"(\A[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\z)");
    if (!kAddress.match(address).hasMatch())
        throw Error("'" + address.simplified() + "' no es una dirección de correo válida");
    return address.toLatin1();
}

QByteArray AddressHeader(const char* name, const QStringList& addresses) {
    QByteArrayList checked;
    for (const QString& address : addresses) checked << CheckedAddress(address);
    return checked.isEmpty() ? QByteArray() : name + (": " + checked.join(",\r\n ")) + "\r\n";
}

// Encoded words may be 75 characters long and must not cut a character in two.
QByteArray EncodedWords(const QString& text) {
    // 39 bytes make 52 base64 characters, and the 12 around them bring the word to 64.
    constexpr qsizetype kBytesInWord = 39;
    const QByteArray bytes = text.simplified().toUtf8();
    QByteArrayList words;
    for (qsizetype at = 0, end = 0; at < bytes.size(); at = end) {
        // If 38 plain letters are followed by "é", whose bytes are 38 and 39, end lands on 39, a
        // continuation byte, and steps back to 38, so the next word starts with the whole "é".
        end = std::min(at + kBytesInWord, bytes.size());
        while (end < bytes.size() && (bytes[end] & 0xC0) == 0x80) --end;
        words << "=?UTF-8?B?" + bytes.sliced(at, end - at).toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray Part(const QByteArray& headers, const QByteArray& content) {
    constexpr qsizetype kLineLength = 76;
    const QByteArray encoded = content.toBase64();
    QByteArray part = headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    for (qsizetype at = 0; at < encoded.size(); at += kLineLength)
        part += encoded.mid(at, kLineLength) + "\r\n";
    return part;
}

QByteArray AttachmentPart(const MailAttachment& attachment) {
    QByteArray headers = "Content-Type: " + attachment.contentType.simplified().toLatin1() + "\r\n";
    // "nota 1.pdf" becomes nota%201.pdf and takes the filename* form; "nota.pdf" comes out
    // unchanged and is quoted.
    const QByteArray name = QUrl::toPercentEncoding(attachment.fileName);
    headers += "Content-Disposition: attachment;\r\n " +
               (name.contains('%') ? "filename*=UTF-8''" + name : "filename=\"" + name + '"') + "\r\n";
    if (!attachment.contentId.isEmpty())
        headers += "Content-ID: <" + QUrl::toPercentEncoding(attachment.contentId, "@") + ">\r\n";
    return Part(headers, attachment.content);
}

}  // namespace

QStringList ParseAddresses(const QString& list) {
    // A quoted stretch is taken whole, so the comma in "Ventas, Sur" doesn't split an item.
    static const QRegularExpression kItem(R"((?:"[^"]*"|[^,;])+)");
    static const QRegularExpression kNamed(R"(\A[^\r\n]*<([^<>]*)>\z)");
    QStringList addresses;
    for (const auto& item : kItem.globalMatch(list)) {
        const QString text = item.captured().trimmed();
        const auto named = kNamed.match(text);
        if (!text.isEmpty()) addresses << CheckedAddress(named.hasMatch() ? named.captured(1) : text);
    }
    return addresses;
}

QByteArray ComposeMail(const MailMessage& message) {
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray sender = CheckedAddress(message.sender);
    // Blind copies are checked but written in no header; SmtpClient::Send names them to the server
    // only.
    for (const QString& address : message.blindCopies) CheckedAddress(address);

    QByteArray mail = "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    mail += "From: " + EncodedWords(message.senderName) + " <" + sender + ">\r\n";
    mail += AddressHeader("To", message.recipients) + AddressHeader("Cc", message.copies);
    mail += "Subject: " + EncodedWords(message.subject) + "\r\n";
    mail += "Message-ID: <" + id + sender.mid(sender.indexOf('@')) + ">\r\nMIME-Version: 1.0\r\n";

    // CRLF goes to LF first, or it would end as "\r\r\n".
    const QByteArray text = Part("Content-Type: text/plain; charset=UTF-8\r\n",
                                 message.body.toUtf8().replace("\r\n", "\n").replace("\n", "\r\n"));
    if (message.attachments.empty()) return mail + text;

    // The header names the boundary without its first two dashes. Base64 has no "_", so no encoded
    // line can look like it.
    const QByteArray boundary = "--=_" + id;
    mail += "Content-Type: multipart/mixed; boundary=\"" + boundary.mid(2) + "\"\r\n\r\n" + boundary +
            "\r\n" + text;
    for (const MailAttachment& attachment : message.attachments)
        mail += boundary + "\r\n" + AttachmentPart(attachment);
    return mail + boundary + "--\r\n";
}

}  // namespace zolmar
