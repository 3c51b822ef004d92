#include "platform/server/mail/smtp_client.h"

#include <curl/curl.h>

#include <QBuffer>
#include <QUrl>

#include "platform/runtime/scope_exit.h"

namespace zolmar {
namespace {

constexpr int kImplicitTlsPort = 465;
constexpr long kConnectSeconds = 20;
constexpr long kMessageSeconds = 120;

QByteArray AddressOf(const MailSettings& settings) {
    // With both settings on, the connection starts plain and is upgraded, as on port 587.
    const bool implicitTls = settings.useSsl && (!settings.useTls || settings.port == kImplicitTlsPort);
    QUrl url;
    url.setScheme(implicitTls ? "smtps" : "smtp");
    url.setHost(settings.server);
    if (settings.port != 0) url.setPort(settings.port);
    if (!url.isValid() || url.host().isEmpty())
        throw MailServerError(
            "Error Conectando al SMTP :\rEl servidor o el puerto de Textos.ini no es válido");
    return url.toEncoded();
}

std::size_t ReadMail(char* into, std::size_t size, std::size_t count, void* source) {
    return std::max<qint64>(0, static_cast<QBuffer*>(source)->read(into, static_cast<qint64>(size * count)));
}

std::size_t KeepRefusal(char* line, std::size_t size, std::size_t count, void* refusal) {
    const QByteArray answer(line, static_cast<qsizetype>(size * count));
    if (answer.startsWith('4') || answer.startsWith('5'))
        *static_cast<QByteArray*>(refusal) = answer.trimmed();
    return size * count;
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

bool ConcernsTheServer(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_LOGIN_DENIED:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION: return true;
        default: return false;
    }
}

}  // namespace

SmtpClient::SmtpClient(const MailSettings& settings, const Mailbox& mailbox)
    : curl_(curl_easy_init(), curl_easy_cleanup) {
    static_assert(std::tuple_size_v<decltype(problem_)> >= CURL_ERROR_SIZE);
    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_URL, AddressOf(settings).constData());
    // Whenever the server offers it, the password and the slips travel encrypted.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     static_cast<long>(settings.useTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kMessageSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, problem_.data());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepRefusal);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &lastRefusal_);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMail);
    if (!mailbox.password.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, mailbox.address.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, mailbox.password.toUtf8().constData());
    }

    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
    try {
        Perform();
    } catch (const MailServerError&) {
        throw;
    } catch (const Error& error) {
        throw MailServerError("Error Conectando al SMTP :\r" + error.Message());
    }
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
}

void SmtpClient::Send(const MailMessage& message) {
    if (message.AllRecipients().isEmpty()) throw Error("El mensaje no tiene destinatario");
    QBuffer mail;
    mail.setData(ComposeMail(message));
    mail.open(QIODevice::ReadOnly);

    curl_slist* recipients = nullptr;
    const ScopeExit release([&] { curl_slist_free_all(recipients); });
    for (const QString& address : message.AllRecipients())
        recipients = curl_slist_append(recipients, qPrintable("<" + address + ">"));
    curl_easy_setopt(curl_.get(), CURLOPT_MAIL_FROM, qPrintable("<" + message.sender + ">"));
    curl_easy_setopt(curl_.get(), CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl_.get(), CURLOPT_READDATA, &mail);
    Perform();
}

void SmtpClient::Perform() {
    lastRefusal_.clear();
    const CURLcode result = curl_easy_perform(curl_.get());
    // One slow message says little; two in a row mean that every other would wait as long.
    timeoutsInARow_ = result == CURLE_OPERATION_TIMEDOUT ? timeoutsInARow_ + 1 : 0;
    if (result == CURLE_OK) return;
    if (!lastRefusal_.isEmpty()) {
        if (ConcernsTheServer(result)) throw MailServerError("Error Conectando al SMTP :\r" + lastRefusal_);
        throw Error("El servidor de correo no aceptó el mensaje: " + lastRefusal_);
    }
    const QString reason = problem_[0] ? problem_.data() : curl_easy_strerror(result);
    if (ConcernsTheServer(result)) throw MailServerError("Error Conectando al SMTP :\r" + reason);
    // It took the connection and then said nothing, or hung up.
    const QString silence = "El servidor de correo no responde: " + reason;
    if (timeoutsInARow_ > 1) throw MailServerError("Error Conectando al SMTP :\r" + silence);
    throw Error(silence);
}

}  // namespace zolmar
