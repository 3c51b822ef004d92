/*
 * Sends one mail from a user's own mailbox. EnvCorreo looks the mailbox up through QryTemporal,
 * builds the message with its attachment, and passes it to an SMTP client that ConectarSmtp gives
 * only for complete settings. The mail settings are read again for each mail, so a change applies
 * from the next one.
 */
#include "mailing/mail_data_module.h"

#include <QFileInfo>

#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

MailAttachment AttachmentOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // The endings are compared with their case, so slip.PDF goes out as application/octet-stream.
    const QString type = name.endsWith(".pdf")    ? "application/pdf"
                         : name.endsWith(".html") ? "text/plain"
                                                  : "application/octet-stream";
    return {name, type, ReadFile(path), name + qEnvironmentVariable("VEXORA_MAIL_DOMAIN", "@zolmar.invalid")};
}

}  // namespace

void TDtmGnMailCliente::EnvCorreo(SDCOMConnection& connection, const OutgoingMail& mail) {
    // Must come before the mailbox is looked up, which queries through this dataset.
    QryTemporal.RemoteServer = &connection;
    const Mailbox mailbox = BuscarBuzonUsuario(mail.user);
    MailMessage message{mailbox.owner,
                        mailbox.address,
                        ParseAddresses(mail.recipients),
                        ParseAddresses(mail.copies),
                        ParseAddresses(mail.blindCopies),
                        mail.subject,
                        mail.body};
    if (!mail.attachment.isEmpty()) message.attachments.push_back(AttachmentOf(mail.attachment));
    ConectarSmtp(MailSettings::Read(paths_), mailbox, mail.user).Send(message);
}

Mailbox TDtmGnMailCliente::BuscarBuzonUsuario(const QString& user) {
    QryTemporal.SetCommandText(Mailbox::kStatement);
    QryTemporal.Reopen({user});
    // Unlike the name and the address, PAS_MBOX is not trimmed, so blanks at its ends count.
    return {Trim(QryTemporal["NOM_USUA"].AsString()), Trim(QryTemporal["USU_MBOX"].AsString()),
            QryTemporal["PAS_MBOX"].AsString()};
}

SmtpClient TDtmGnMailCliente::ConectarSmtp(const MailSettings& settings, const Mailbox& mailbox,
                                           const QString& user) {
    // The server is checked first, so a missing one is reported before anything about the user's
    // mailbox.
    if (settings.server.isEmpty()) throw Error("No se encontró el Servidor de Correos, Verificar Textos.ini");
    mailbox.RequireComplete(user, settings);
    return {settings, mailbox};
}

QString GetTipoEmail(const SuitePaths& paths) {
    const QString type = MailSettings::Read(paths).mailType;
    if (type == "ERR") throw Error("No Existe Tipo de Email Definido.");
    return type;
}

}  // namespace zolmar::vexora
