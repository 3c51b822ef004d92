// Sends mail over SMTP, on one connection for as long as the server keeps it. Certificates are verified.
#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "platform/runtime/clock.h"
#include "platform/runtime/errors.h"
#include "platform/server/mail/mail_message.h"
#include "platform/server/mail/mail_settings.h"

namespace zolmar {

// How long the server may take over one exchange: connecting and logging in, or one message. One
// that has stopped answering is not waited for again, not even to take leave.
inline constexpr std::chrono::seconds kMailExchangeLimit{120};

// The server can't be reached or won't let us in, so no other message would get through either.
// How long the server may take to answer QUIT. Every message has had its answer by then, so a server
// that says nothing to it changes no outcome.
inline constexpr std::chrono::seconds kQuitLimit{5};

class MailServerError : public Error {
public:
    using Error::Error;
};

// The whole message reached the server, which never said whether it would deliver it: it may well
// have, so it must not be sent again unasked.
class UnconfirmedMail : public Error {
public:
    UnconfirmedMail(const QString& message, QString serverProblem)
        : Error(message), serverProblem(std::move(serverProblem)) {}

    // Not empty when, as for a MailServerError, no later one would go either.
    QString serverProblem;
};

class SmtpClient {
public:
    // Connects and logs in, or throws MailServerError. The time allowed is that of `clock`.
    SmtpClient(const MailSettings& settings, const Mailbox& mailbox, const Clock& clock);
    SmtpClient(const MailSettings& settings, const Mailbox& mailbox);
    // Takes leave of a server that is still answering.
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    // A refused message is an Error with the server's answer; the next one may still go.
    void Send(const MailMessage& message);

    // What the server has said on this connection.
    struct Heard {
        QByteArray refusal;
        bool offersTls = false;
    };

private:
    // Gives libcurl's result.
    int Perform(std::chrono::milliseconds allowed = kMailExchangeLimit);
    void Hangup();
    QString Problem(int result, bool demandsTls) const;
    QString LibraryText(int result) const;
    static int PastDeadline(void* client, long long, long long, long long, long long);

    const Clock& clock_;
    std::array<char, 256> problem_{};
    Heard heard_;
    int timeoutsInARow_ = 0;
    bool answering_ = false;
    std::chrono::milliseconds deadline_{};
    std::unique_ptr<void, void (*)(void*)> curl_;
};

}  // namespace zolmar
