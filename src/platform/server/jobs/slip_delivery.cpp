/*
 * Chooses where finished slips go and delivers them one at a time. An automatic order is archived
 * in the company's folder; any other becomes a mail message, sent through the configured server
 * or, when there is none, left as a file in an outbox. ByMail composes the message and leaves the
 * sending to its two subclasses. The folder and the outbox count what they wrote, so their Notice
 * is meaningful only after the deliveries.
 */
#include "platform/server/jobs/slip_delivery.h"

#include <QDir>
#include <QUuid>

#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"
#include "platform/server/mail/smtp_client.h"

namespace zolmar {
namespace {

class CompanyFolder final : public SlipDelivery {
public:
    explicit CompanyFolder(const JobContext& job) {
        const QString path = job.Query("SELECT arc_phat FROM gn_pazol WHERE cod_empr = :empr", {job.company})
                                 .Text(u"arc_phat");
        if (path.isEmpty()) throw Error("La empresa no tiene una carpeta para los desprendibles");
        // A relative path is placed under the home folder; an absolute one is kept as it is.
        folder_.setPath(QDir(job.paths.Home()).filePath(job.paths.Resolve(path)));
    }

    QString Notice() const override {
        return "Ningún desprendible se envió por correo: en el envío automático de la empresa " +
               QString(archived_ ? "se archivan, protegidos, en la carpeta "
                                 : "no se pudo archivar ninguno en la carpeta ") +
               folder_.path();
    }

    QString Deliver(const SlipRecipient&, const MailAttachment& slip) override {
        WriteFile(folder_.filePath(slip.fileName), slip.content);
        // Counted after the write, so a slip whose writing throws does not make the notice claim
        // an archive.
        ++archived_;
        return folder_.filePath(slip.fileName);
    }

private:
    QDir folder_;
    int archived_ = 0;
};

class ByMail : public SlipDelivery {
public:
    ByMail(const SlipOrder& order, Mailbox sender) : order_(order), sender_(std::move(sender)) {}

    QString Deliver(const SlipRecipient& recipient, const MailAttachment& slip) final {
        const MailMessage message{
            .senderName = sender_.owner,
            .sender = sender_.address,
            .recipients = ParseAddresses(recipient.addresses),
            .subject = order_.subject,
            .body = order_.salutation + u' ' + recipient.name + "\n\n" + order_.body + u'\n' + PasswordHint(),
            .attachments = {slip},
        };
        // Checked before Send, so neither the server nor the outbox gets a message without
        // recipients.
        if (message.recipients.isEmpty()) throw Error("No tiene dirección de correo");
        Send(message, recipient);
        return message.recipients.join(", ");
    }

private:
    virtual void Send(const MailMessage& message, const SlipRecipient& recipient) = 0;

    QString PasswordHint() const {
        return order_.IsProtected() ? "\nEl archivo adjunto se abre con su número de identificación.\n" : "";
    }

    // Only referred to: the order must outlive the delivery, as each message takes its subject and
    // body from it.
    const SlipOrder& order_;
    Mailbox sender_;
};

class MailServer final : public ByMail {
public:
    MailServer(const SlipOrder& order, const Mailbox& sender, const MailSettings& settings,
               const Clock& clock)
        : ByMail(order, sender), client_(settings, sender, clock) {}

private:
    void Send(const MailMessage& message, const SlipRecipient&) override { client_.Send(message); }

    SmtpClient client_;
};

class Outbox final : public ByMail {
public:
    Outbox(const SlipOrder& order, const Mailbox& sender, const JobContext& job)
        : ByMail(order, sender),
          folder_(job.paths.Home() + "/outbox"),
          batch_(FormatDateTime(u"yyyymmdd-hhnnss-", job.clock.Now()) +
                 QUuid::createUuid().toString(QUuid::Id128).left(6)) {}

    QString Notice() const override {
        return "Ningún desprendible se envió por correo: no hay un servidor de correo configurado (SERVIDOR, "
               "sección CORREO de Textos.ini). " +
               QString(left_ ? "Los mensajes quedaron como archivos .eml en "
                             : "No se pudo dejar ningún mensaje en ") +
               folder_;
    }

private:
    // The names of its files are identifications.
    void Send(const MailMessage& message, const SlipRecipient& recipient) override {
        // The folder is made at the first message, so an order that sends nothing leaves none
        // behind. The flag is set before the call, so a failed attempt is not repeated for the
        // next recipient.
        if (!std::exchange(folderMade_, true)) MakePrivateFolder(folder_);
        WriteFile(folder_ + u'/' + batch_ + u'-' + recipient.identification + ".eml", ComposeMail(message));
        ++left_;
    }

    QString folder_;
    QString batch_;
    bool folderMade_ = false;
    int left_ = 0;
};

}  // namespace

std::unique_ptr<SlipDelivery> SlipDelivery::For(const JobContext& job, const SlipOrder& order) {
    // Decided first, so an automatic order needs neither a user's mailbox nor mail settings.
    if (order.IsAutomatic()) return std::make_unique<CompanyFolder>(job);

    const Answer user = job.Query(Mailbox::kStatement, {job.user});
    Mailbox sender{user.Text(u"nom_usua"), user.Text(u"usu_mbox"), user.Value(u"pas_mbox").AsString()};
    const MailSettings settings = MailSettings::Read(job.paths);
    if (settings.server.isEmpty()) {
        if (sender.address.isEmpty()) sender.address = "nomina@localhost";
        return std::make_unique<Outbox>(order, sender, job);
    }
    sender.RequireComplete(job.user, settings);
    return std::make_unique<MailServer>(order, sender, settings, job.clock);
}

}  // namespace zolmar
