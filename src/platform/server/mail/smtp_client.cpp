#include "platform/server/mail/smtp_client.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <QBuffer>
#include <QUrl>

#include "platform/runtime/scope_exit.h"

namespace zolmar {
namespace {

constexpr int kImplicitTlsPort = 465;
constexpr long kConnectSeconds = 20;

bool StartsEncrypted(const MailSettings& settings) {
    // With both settings on, the connection starts plain and is upgraded, as on port 587.
    return settings.useSsl && (!settings.useTls || settings.port == kImplicitTlsPort);
}

QByteArray AddressOf(const MailSettings& settings) {
    QUrl url;
    url.setScheme(StartsEncrypted(settings) ? "smtps" : "smtp");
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

std::size_t Listen(char* line, std::size_t size, std::size_t count, void* heard) {
    const QByteArray answer = QByteArray(line, static_cast<qsizetype>(size * count)).trimmed();
    auto& said = *static_cast<SmtpClient::Heard*>(heard);
    if (answer.startsWith('4') || answer.startsWith('5')) said.refusal = answer;
    // A line of the answer to EHLO: "250-STARTTLS" or, as its last, "250 STARTTLS".
    if (answer.startsWith("250") && answer.mid(4).compare("STARTTLS", Qt::CaseInsensitive) == 0)
        said.offersTls = true;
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

bool IsTimeout(CURLcode result) {
    return result == CURLE_OPERATION_TIMEDOUT || result == CURLE_ABORTED_BY_CALLBACK;
}

// It took the connection and then said nothing, or hung up.
bool IsSilence(CURLcode result) {
    return IsTimeout(result) || result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING;
}

QString CauseOf(CURLcode result, const SmtpClient::Heard& heard, bool demandsTls) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST: return "no se encontró el servidor de correo";
        case CURLE_COULDNT_CONNECT: return "el servidor de correo no acepta conexiones";
        case CURLE_LOGIN_DENIED:
            return "el servidor de correo no aceptó el buzón o la contraseña del usuario";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "el certificado del servidor de correo no es de confianza";
        case CURLE_SSL_CONNECT_ERROR: return "no se pudo cifrar la conexión con el servidor de correo";
        case CURLE_USE_SSL_FAILED:
            if (heard.offersTls)
                return "el servidor de correo ofreció cifrar la conexión y luego se negó; no se le envió nada "
                       "sin cifrar";
            if (demandsTls)
                return "el servidor de correo no ofrece cifrar la conexión (STARTTLS), que Textos.ini exige "
                       "(USETLS=S)";
            return "el servidor de correo no cifró la conexión";
        default:
            return heard.refusal.isEmpty() || IsSilence(result)
                       ? "el servidor de correo no responde"
                       : "el servidor de correo no atiende la conexión";
    }
}

const Clock& MachineClock() {
    static const SystemClock clock;
    return clock;
}

}  // namespace

SmtpClient::SmtpClient(const MailSettings& settings, const Mailbox& mailbox)
    : SmtpClient(settings, mailbox, MachineClock()) {}

SmtpClient::SmtpClient(const MailSettings& settings, const Mailbox& mailbox, const Clock& clock)
    : clock_(clock), curl_(curl_easy_init(), curl_easy_cleanup) {
    static_assert(std::tuple_size_v<decltype(problem_)> >= CURL_ERROR_SIZE);
    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_URL, AddressOf(settings).constData());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, PastDeadline);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, problem_.data());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Listen);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &heard_);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMail);
    if (!mailbox.password.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, mailbox.address.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, mailbox.password.toUtf8().constData());
    }

    // Once a server has offered STARTTLS, nothing goes in the clear: a refusal to encrypt may be
    // someone in the path who wants the password. Only one that never offers it gets plain text.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
    CURLcode result = static_cast<CURLcode>(Perform());
    // The second try has what is left of the time for logging in, so that logging in never takes longer.
    if (result == CURLE_USE_SSL_FAILED && !heard_.offersTls && !settings.useTls) {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_NONE));
        const auto left = deadline_ - clock_.Ticks();
        result = static_cast<CURLcode>(left > std::chrono::milliseconds::zero() ? Perform(left)
                                                                                : CURLE_OPERATION_TIMEDOUT);
    }
    if (result != CURLE_OK) throw MailServerError(Problem(result, settings.useTls));
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
}

// libcurl would say QUIT itself when the connection is closed, with none of this client's settings,
// and wait two minutes for a server that stays silent.
SmtpClient::~SmtpClient() {
    if (answering_) {
        CURL* curl = curl_.get();
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "QUIT");
        Perform(kQuitLimit);
    }
    Hangup();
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
    const auto result = static_cast<CURLcode>(Perform());
    if (result == CURLE_OK) return;
    curl_off_t uploaded = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_SIZE_UPLOAD_T, &uploaded);
    if (IsSilence(result) && heard_.refusal.isEmpty() && mail.atEnd() && uploaded >= mail.size())
        throw UnconfirmedMail(
            "El servidor de correo recibió el mensaje entero y no confirmó que lo entregará (" +
                LibraryText(result) + ")",
            timeoutsInARow_ > 1 ? Problem(result, false) : QString());
    if (!heard_.refusal.isEmpty() && !ConcernsTheServer(result))
        throw Error("El servidor de correo no aceptó el mensaje: " + heard_.refusal);
    if (ConcernsTheServer(result) || timeoutsInARow_ > 1) throw MailServerError(Problem(result, false));
    throw Error("El servidor de correo no responde (" + LibraryText(result) + ")");
}

int SmtpClient::Perform(std::chrono::milliseconds allowed) {
    heard_ = {};
    problem_[0] = 0;
    deadline_ = clock_.Ticks() + allowed;
    curl_easy_setopt(curl_.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(allowed.count()));
    const CURLcode result = curl_easy_perform(curl_.get());
    answering_ = result == CURLE_OK || (!heard_.refusal.isEmpty() && !IsSilence(result));
    // One slow message says little; two in a row mean that every other would wait as long.
    timeoutsInARow_ = IsTimeout(result) ? timeoutsInARow_ + 1 : 0;
    if (IsTimeout(result)) Hangup();
    return result;
}

// A connection on which the server stopped answering is of no more use, and saying QUIT on it would
// wait as long again: it is cut, so that libcurl finds it dead and neither reuses it nor takes leave.
void SmtpClient::Hangup() {
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(curl_.get(), CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK &&
        socket != CURL_SOCKET_BAD)
        shutdown(socket, SHUT_RDWR);
}

// The cause in words, then what libcurl or the server said.
QString SmtpClient::Problem(int code, bool demandsTls) const {
    const auto result = static_cast<CURLcode>(code);
    return "Error Conectando al SMTP :\r" + CauseOf(result, heard_, demandsTls) + " (" + LibraryText(result) +
           ")";
}

// What libcurl or the server said, as they said it.
QString SmtpClient::LibraryText(int code) const {
    if (!heard_.refusal.isEmpty()) return heard_.refusal;
    return problem_[0] ? QString(problem_.data()) : QString(curl_easy_strerror(static_cast<CURLcode>(code)));
}

// The time allowed is the injected clock's, so that waiting for a silent server can be tested.
int SmtpClient::PastDeadline(void* client, long long, long long, long long, long long) {
    const auto& self = *static_cast<const SmtpClient*>(client);
    return self.clock_.Ticks() >= self.deadline_ ? 1 : 0;
}

}  // namespace zolmar
