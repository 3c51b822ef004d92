#include "mailing/mailing_run.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include "mailing/mailing_worker.h"
#include "mailing/message_dialog.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "platform/suite/general_utilities.h"

namespace zolmar::vexora {
namespace {

using namespace std::chrono_literals;

constexpr int kPdfOnlyCountry = 18;
constexpr auto kCheckInterval = 10s;
constexpr int kStalledChecks = 6;

QString DirectorioTemporal() {
    return QDir::tempPath() + u'/';
}

QString TracePath(QString userCode) {
    static const QRegularExpression kUnsafe("[^A-Za-z0-9_-]");
    return DirectorioTemporal() + Trim(userCode).replace(kUnsafe, "_") + "MailLog.txt";
}

QString ParameterText(SClientDataSet& dataSet, const char* name) {
    const Param* param = dataSet.FindParam(name);
    return param ? param->value.AsString() : QString();
}

}  // namespace

void MailingRun::EnviarComprobantesCorreo(TFrmProgreso& progress, SlipOrder order, bool offerTrace) try {
    order.from = data_.gFecDesd;
    order.to = data_.gfecHast;
    if (IsAutomatic() || AskForMessage(order, offerTrace)) EjecutarEnvioCorreo(progress, std::move(order));
} catch (const Abort&) {
    throw;
} catch (const std::exception& error) {
    application_.prompts.ShowError("Se ha producido un error en el envio de correo " + MessageOf(error));
}

bool MailingRun::IsAutomatic() const {
    return data_.gStDigiProtc == "S" && !Trim(data_.QryGnPazol["ARC_PHAT"].AsString()).isEmpty();
}

bool MailingRun::AskForMessage(SlipOrder& order, bool offerTrace) {
    TFrmMensaje dialog(application_.prompts, QApplication::activeModalWidget());
    dialog.Propose(order.from, order.to);
    dialog.OfferTrace(offerTrace);
    if (data_.ConsultarPaisEmpr() == kPdfOnlyCountry) dialog.RequirePdf();
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.Fill(order);
    return true;
}

void MailingRun::EjecutarEnvioCorreo(TFrmProgreso& progress, SlipOrder order) {
    ClearProcessRows();
    order.excludedPrototype = data_.QryPeConfi["COD_PROE"].AsInteger();
    // Such a company wants no list of deliveries, but must still learn what was not sent.
    if (data_.gStDigiProtc == "S") order.fullTrace = false;
    order.sessionId = application_.session.gInSessionID;
    order.changedFrom = ParameterText(data_.QryNmPreno, "PDT_ACT_HORA_INIC");
    order.changedTo = ParameterText(data_.QryNmPreno, "PDT_ACT_HORA_FINA");

    QStringList problems;
    if (const auto failure = RunJob(progress, order)) problems << *failure;
    if (abandoned_) throw Abort();
    // Each step runs whatever became of the one before, and no failure hides another.
    for (const auto step : {&MailingRun::ShowTrace, &MailingRun::ClearProcessRows}) {
        try {
            (this->*step)();
        } catch (const Error& error) {
            problems << error.Message();
        }
    }
    if (!problems.isEmpty()) throw Error(problems.join(u'\n'));
}

std::optional<QString> MailingRun::RunJob(const TFrmProgreso& progress, const SlipOrder& order) {
    const TThLiquidador worker(application_, order.Pack());
    WaitFor(worker, progress);
    if (!worker.Finished())
        return "Se dejó de esperar al servidor, que no ha confirmado el envío. Los desprendibles pueden seguir "
               "saliendo: verifique antes de repetirlo.";
    if (worker.Result().Resultado != 0) return worker.Result().reason;
    return std::nullopt;
}

void MailingRun::WaitFor(const TThLiquidador& worker, const TFrmProgreso& progress) {
    Clock& clock = application_.clock;
    auto lastCheck = clock.Ticks();
    for (int stalled = 0; stalled < kStalledChecks && !abandoned_ && !worker.Finished(10ms);) {
        clock.Wait(20ms);
        if (clock.Ticks() - lastCheck < kCheckInterval) continue;
        stalled += progress.Progress() == progress.gInRecordCount;
        lastCheck = clock.Ticks();
    }
}

void MailingRun::ShowTrace() {
    VariantArray answer;
    QString error;
    if (data_.Screen().Connection().AppServer().ExecRemoteFunction(
            "DescargarLog", {application_.session.gInSessionID}, answer, error) != 0 ||
        answer.empty())
        throw Error("No se pudo leer la traza del envío. " + error);
    const QString trace = answer[0].AsString();
    if (Trim(trace).isEmpty()) return;

    const QString path = TracePath(data_.gStCodUsuaAux);
    WriteFile(path, trace.toUtf8(), FileAccess::OwnerOnly);
    if (!application_.prompts.OpenDocument(path))
        application_.prompts.Inform("La traza del envío está en " + path);
}

void MailingRun::ClearProcessRows() {
    const Session& session = application_.session;
    TDtmGnLibre::LimpiarRegistroProc(data_.Screen().Connection(), data_.Company(), session.gInSessionID,
                                     session.gStCodiUsua, session.gStNombProg);
}

}  // namespace zolmar::vexora
