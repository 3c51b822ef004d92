// The mail data module: sends one mail from a suite user's mailbox, without the server's help.
#pragma once

#include "platform/data/client_dataset.h"
#include "platform/server/mail/smtp_client.h"

namespace zolmar::vexora {

struct OutgoingMail {
    QString user;  // whose mailbox sends it
    QString subject;
    QString body;
    QString attachment;  // a file's path, or empty
    // Lists of addresses.
    QString recipients;
    QString copies;
    QString blindCopies;
};

class TDtmGnMailCliente {
public:
    explicit TDtmGnMailCliente(SuitePaths paths) : paths_(std::move(paths)) {}

    void EnvCorreo(SDCOMConnection& connection, const OutgoingMail& mail);

    SClientDataSet QryTemporal{{.name = "QryTemporal", .provider = "DtsPTemporal"}};

private:
    Mailbox BuscarBuzonUsuario(const QString& user);
    static SmtpClient ConectarSmtp(const MailSettings& settings, const Mailbox& mailbox, const QString& user);

    SuitePaths paths_;
};

// The kind of mail service that the installation uses; an Error when it names none.
QString GetTipoEmail(const SuitePaths& paths);

}  // namespace zolmar::vexora
