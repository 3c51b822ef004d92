// One mailing of pay slips: asks for the mail's texts, has the server do the job, and tells how it went.
#pragma once

#include "mailing/progress_window.h"
#include "payroll_data/payroll_data_module.h"
#include "platform/server/jobs/slip_order.h"

namespace zolmar::vexora {

class TThLiquidador;

class MailingRun {
public:
    explicit MailingRun(TDtmNmPreno& data) : data_(data), application_(data.application) {}

    // `order` brings the statement and the options form's choices; the rest is filled in here.
    // Every failure is shown, not thrown.
    void EnviarComprobantesCorreo(TFrmProgreso& progress, SlipOrder order, bool offerTrace);
    // Makes a run in progress stop waiting and end in an Abort; the server's job goes on.
    void Abandon() { abandoned_ = true; }

private:
    bool IsAutomatic() const;
    bool AskForMessage(SlipOrder& order, bool offerTrace);
    void EjecutarEnvioCorreo(TFrmProgreso& progress, SlipOrder order);
    // What went wrong; nothing when every slip went out.
    std::optional<QString> RunJob(const TFrmProgreso& progress, const SlipOrder& order);
    void WaitFor(const TThLiquidador& worker, const TFrmProgreso& progress);
    void ShowTrace();
    void ClearProcessRows();

    TDtmNmPreno& data_;
    Application& application_;
    bool abandoned_ = false;
};

}  // namespace zolmar::vexora
