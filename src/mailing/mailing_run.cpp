#include "mailing/mailing_run.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include "mailing/message_dialog.h"
#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"
#include "platform/server/mail/smtp_client.h"
#include "platform/suite/general_utilities.h"

namespace zolmar::vexora {
namespace {

using namespace std::chrono_literals;

constexpr int kPdfOnlyCountry = 18;
const QString kMailingFailed = "Se ha producido un error en el envio de correo";
constexpr auto kCheckInterval = 10s;
constexpr int kStalledChecks = 6;

QString DirectorioTemporal() {
    return QDir::tempPath() + u'/';
}

QString ParameterText(SClientDataSet& dataSet, const char* name) {
    const Param* param = dataSet.FindParam(name);
    return param ? param->value.AsString() : QString();
}

// The run's own account, such as how many were left without a slip and why, which is shown on a line
// of its own.
class Account final : public Error {
public:
    using Error::Error;
};

}  // namespace

void MailingRun::EnviarComprobantesCorreo(TFrmProgreso& progress, SlipOrder order, bool offerTrace) try {
    if (!TellHowTheEarlierRunEnded()) return;
    order.from = data_.gFecDesd;
    order.to = data_.gfecHast;
    if (IsAutomatic()) return EjecutarEnvioCorreo(progress, std::move(order));
    if (!AskForMessage(order, offerTrace)) return;
    OfferToResendUnconfirmed(order);
    EjecutarEnvioCorreo(progress, std::move(order));
} catch (const Abort&) {
    throw;
} catch (const Account& account) {
    application_.prompts.ShowError(kMailingFailed + u'\n' + account.Message());
} catch (const std::exception& error) {
    application_.prompts.ShowError(kMailingFailed + u' ' + MessageOf(error));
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

// A slip that reached the mail server in an earlier run of the period, which never confirmed it, goes
// again only when the user says so: the employee may well have it.
void MailingRun::OfferToResendUnconfirmed(const SlipOrder& order) {
    const QString names = CallServer("EntregasSinConfirmar", {order.from, order.to}).at(0).AsString();
    if (Trim(names).isEmpty()) return;
    if (application_.prompts.Ask("En un envío anterior de este periodo, el servidor de correo recibió el "
                                 "desprendible de estos empleados y no confirmó que lo entregaría; puede que "
                                 "ya lo tengan:\n" +
                                     names +
                                     "\n\n¿Desea enviárselo otra vez? Si responde No, este envío los deja "
                                     "por fuera.",
                                 "Entregados sin confirmación"))
        CallServer("ReenviarSinConfirmar", {order.from, order.to});
}

// Its trace is fetched before the next run's job starts, which would clear it.
bool MailingRun::TellHowTheEarlierRunEnded() {
    if (!unfinished_) return true;
    const QString when = FormatDateTime(u"dd/mm/yyyy hh:nn:ss", unfinished_->start);
    if (unfinished_->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        application_.prompts.Warn("El envío de desprendibles del " + when +
                                  ", que se dejó de esperar, sigue en curso en el servidor. Espere a que "
                                  "termine antes de repetirlo.");
        return false;
    }
    const UnfinishedRun run = *std::exchange(unfinished_, std::nullopt);
    const TThLiquidador::Outcome& outcome = run.outcome.get();
    QString told = "El envío de desprendibles del " + when + ", que se dejó de esperar, terminó";
    if (const QString trace = FetchTrace(); !Trim(trace).isEmpty()) {
        const QString path = TracePath(run.start);
        WriteFile(path, trace.toUtf8());
        told += ". Su traza, con quién quedó sin desprendible y por qué, quedó en " + path +
                ": revísela antes de repetir el envío.";
    } else {
        told += outcome.Resultado == 0 ? " sin fallas." : ": " + outcome.reason;
    }
    if (!outcome.notice.isEmpty()) told += u'\n' + outcome.notice;
    application_.prompts.Warn(told);
    return true;
}

void MailingRun::EjecutarEnvioCorreo(TFrmProgreso& progress, SlipOrder order) {
    ClearProcessRows();
    const DateTime start = application_.clock.Now();
    order.excludedPrototype = data_.QryPeConfi["COD_PROE"].AsInteger();
    // Such a company wants no list of deliveries, but must still learn what was not sent.
    if (data_.gStDigiProtc == "S") order.fullTrace = false;
    order.sessionId = application_.session.gInSessionID;
    order.changedFrom = ParameterText(data_.QryNmPreno, "PDT_ACT_HORA_INIC");
    order.changedTo = ParameterText(data_.QryNmPreno, "PDT_ACT_HORA_FINA");

    const TThLiquidador::Outcome outcome = RunJob(progress, order, start);
    if (abandoned_) throw Abort();
    QStringList problems;
    if (outcome.Resultado != 0) problems << outcome.reason;
    QString whereTrace;
    // Each step runs whatever became of the one before, and no failure hides another.
    const auto attempt = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const Error& error) {
            problems << error.Message();
        }
    };
    attempt([&] { whereTrace = ShowTrace(); });
    attempt([&] { ClearProcessRows(); });

    const bool failed = !problems.isEmpty();
    // Nothing was mailed: that comes first, whatever else is to be told.
    if (!outcome.notice.isEmpty()) problems.prepend(outcome.notice);
    // The one message about the run also says where the trace is, when nothing could open it.
    if (!whereTrace.isEmpty()) problems << whereTrace;
    if (problems.isEmpty()) return;
    const QString told = problems.join(u'\n');
    if (!failed)
        return outcome.notice.isEmpty() ? application_.prompts.Inform(told) : application_.prompts.Warn(told);
    if (!outcome.notice.isEmpty()) return application_.prompts.ShowError(told);
    throw Account(told);
}

TThLiquidador::Outcome MailingRun::RunJob(const TFrmProgreso& progress, const SlipOrder& order,
                                          DateTime start) {
    const TThLiquidador worker(application_, order.Pack());
    WaitFor(worker, progress);
    if (worker.Finished()) return worker.Result();
    unfinished_ = UnfinishedRun{worker.Future(), start};
    // It is given up on once the gauge has stood at the count: the job is in its last delivery, whose
    // connection and message the mail server may each take that long over, and then takes leave.
    const DateTime end =
        application_.clock.Now().AddSeconds(2 * kMailExchangeLimit.count() + kQuitLimit.count());
    return {1,
            "Se dejó de esperar al servidor, que no ha confirmado el envío. Los desprendibles pueden seguir "
            "saliendo; el envío termina en el servidor a más tardar a las " +
                FormatDateTime(u"hh:nn:ss", end) +
                ". Al iniciar el próximo envío se le dirá cómo terminó este, y su traza (quién quedó sin "
                "desprendible y por qué) quedará en " +
                TracePath(start) + "; verifíquela antes de repetirlo."};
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

VariantArray MailingRun::CallServer(const QString& function, const VariantArray& in) {
    VariantArray answer;
    QString error;
    if (data_.Screen().Connection().AppServer().ExecRemoteFunction(function, in, answer, error) != 0 ||
        answer.empty())
        throw Error(error);
    return answer;
}

QString MailingRun::FetchTrace() try {
    return CallServer("DescargarLog", {application_.session.gInSessionID})[0].AsString();
} catch (const Error& error) {
    throw Error("No se pudo leer la traza del envío. " + error.Message());
}

QString MailingRun::ShowTrace() {
    const QString trace = FetchTrace();
    if (Trim(trace).isEmpty()) return {};

    const QString path = TracePath();
    WriteFile(path, trace.toUtf8());
    return application_.prompts.OpenDocument(path) ? QString() : "La traza del envío está en " + path;
}

// That of a run the screen stopped waiting for carries the run's start.
QString MailingRun::TracePath(std::optional<DateTime> ofRun) const {
    static const QRegularExpression kUnsafe("[^A-Za-z0-9_-]");
    return DirectorioTemporal() + Trim(data_.gStCodUsuaAux).replace(kUnsafe, "_") +
           (ofRun ? FormatDateTime(u"_yyyymmdd_hhnnss", *ofRun) : QString()) + "MailLog.txt";
}

void MailingRun::ClearProcessRows() {
    const Session& session = application_.session;
    TDtmGnLibre::LimpiarRegistroProc(data_.Screen().Connection(), data_.Company(), session.gInSessionID,
                                     session.gStCodiUsua, session.gStNombProg);
}

}  // namespace zolmar::vexora
