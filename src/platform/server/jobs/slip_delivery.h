// Where a finished pay slip goes: to the mail server, to the outbox, or to the company's folder.
#pragma once

#include <memory>

#include "platform/server/jobs/pay_slips.h"
#include "platform/server/mail/mail_message.h"

namespace zolmar {

class SlipDelivery {
public:
    virtual ~SlipDelivery() = default;

    // An Error when nothing can be delivered that way.
    static std::unique_ptr<SlipDelivery> For(const JobContext& job, const SlipOrder& order);

    // Tells where it went. A MailServerError means that no later one will go either.
    virtual QString Deliver(const SlipRecipient& recipient, const MailAttachment& slip) = 0;
    // What the user must be told even when all goes well: that nothing was mailed, why, and where the
    // slips were left, or that none could be.
    virtual QString Notice() const { return {}; }
};

}  // namespace zolmar
