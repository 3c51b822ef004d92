// Sends mail over SMTP, on one connection for as long as the server keeps it. Certificates are verified.
#pragma once

#include <array>
#include <memory>

#include "platform/runtime/errors.h"
#include "platform/server/mail/mail_message.h"
#include "platform/server/mail/mail_settings.h"

namespace zolmar {

// The server can't be reached or won't let us in, so no other message would get through either.
class MailServerError : public Error {
public:
    using Error::Error;
};

class SmtpClient {
public:
    // Connects and logs in, or throws MailServerError.
    SmtpClient(const MailSettings& settings, const Mailbox& mailbox);
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    // A refused message is an Error with the server's answer; the next one may still go.
    void Send(const MailMessage& message);

private:
    void Perform();

    std::array<char, 256> problem_{};
    QByteArray lastRefusal_;
    int timeoutsInARow_ = 0;
    std::unique_ptr<void, void (*)(void*)> curl_;
};

}  // namespace zolmar
