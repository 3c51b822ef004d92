// One mailing of pay slips: asks for the mail's texts, has the server do the job, and tells how it went.
#pragma once

#include <future>

#include "mailing/mailing_worker.h"
#include "mailing/progress_window.h"
#include "payroll_data/payroll_data_module.h"
#include "platform/server/jobs/slip_order.h"

namespace zolmar::vexora {

class MailingRun {
public:
    explicit MailingRun(TDtmNmPreno& data) : data_(data), application_(data.application) {}

    // `order` brings the statement and the options form's choices; the rest is filled in here.
    // Every failure is shown, not thrown.
    void EnviarComprobantesCorreo(TFrmProgreso& progress, SlipOrder order, bool offerTrace);
    // Makes a run in progress stop waiting and end in an Abort; the server's job goes on.
    void Abandon() { abandoned_ = true; }

private:
    // A run that the screen stopped waiting for, whose job may still be under way.
    struct UnfinishedRun {
        std::shared_future<TThLiquidador::Outcome> outcome;
        DateTime start;
    };

    bool IsAutomatic() const;
    bool AskForMessage(SlipOrder& order, bool offerTrace);
    void OfferToResendUnconfirmed(const SlipOrder& order);
    // The answer of one of the server's remote functions, which has at least one value.
    VariantArray CallServer(const QString& function, const VariantArray& in);
    // False while the job of a run that was no longer waited for is still under way.
    bool TellHowTheEarlierRunEnded();
    void EjecutarEnvioCorreo(TFrmProgreso& progress, SlipOrder order);
    TThLiquidador::Outcome RunJob(const TFrmProgreso& progress, const SlipOrder& order, DateTime start);
    void WaitFor(const TThLiquidador& worker, const TFrmProgreso& progress);
    QString FetchTrace();
    // Where the trace is, when nothing could open it.
    QString ShowTrace();
    void ClearProcessRows();
    QString TracePath(std::optional<DateTime> ofRun = std::nullopt) const;

    TDtmNmPreno& data_;
    Application& application_;
    bool abandoned_ = false;
    std::optional<UnfinishedRun> unfinished_;
};

}  // namespace zolmar::vexora
