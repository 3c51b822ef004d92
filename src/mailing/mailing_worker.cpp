/*
 * Runs one server call on a thread of its own and hands the result back through a shared future.
 * The constructor copies what the call needs and starts the thread, where Execute names the
 * server, logs in, runs the remote function and turns exceptions into an outcome. The creator
 * polls Finished before it reads Result, and the destructor gives a thread still at work to the
 * application.
 */
#include "mailing/mailing_worker.h"

#include "platform/runtime/formats.h"

namespace zolmar::vexora {
namespace {

bool UsesBridge(const Session& session) {
    return session.gStProtocolo != "DCOM";
}

void NameServer(SDCOMConnection& connection, const Session& session) {
    if (UsesBridge(session)) {
        connection.ServerGUID = connection.ServerGUIDNet = session.gStServerGUIDNet;
        connection.ServerName = connection.ServerNameNet = session.gStServerNameNet;
        connection.PublicKeyToken = session.gStPublicKeyToken;
    } else {
        connection.ComputerName = session.gStParSrv;
        connection.ServerGUID = session.gStServerGUID;
        connection.ServerName = session.gStServerName;
    }
}

}  // namespace

TThLiquidador::TThLiquidador(Application& application, VariantArray dataIn) : application_(application) {
    std::packaged_task task([factory = application.serverFactory, session = application.session,
                             formats = Formats(), dataIn = std::move(dataIn)] {
        Formats() = formats;
        return Execute(factory, session, dataIn);
    });
    // The future has to be taken before the task is moved into the thread.
    outcome_ = task.get_future();
    thread_ = std::jthread(std::move(task));
}

TThLiquidador::~TThLiquidador() {
    // A jthread joins when it is destroyed, so without the hand-over this would block until the
    // server answered.
    if (!Finished()) application_.Adopt(std::move(thread_));
}

bool TThLiquidador::Finished(std::chrono::milliseconds patience) const {
    return outcome_.wait_for(patience) == std::future_status::ready;
}

TThLiquidador::Outcome TThLiquidador::Execute(const ServerFactory& factory, const Session& session,
                                              const VariantArray& dataIn) try {
    const VariantArray login = session.LoginArray();
    SDCOMConnection connection(factory);
    NameServer(connection, session);
    AppServer& server = connection.AppServer();
    // The bridge learns the host here, which NameServer sets on the connection only for DCOM, so
    // this comes before the log-in.
    if (UsesBridge(session)) server.Set_Appserver(session.gStProtocolo, session.gStParSrv);

    VariantArray answer;
    Outcome outcome;
    if (server.ProgramLogin(login, answer, outcome.reason) != 0)
        throw Error("Error al iniciar sesión: " + outcome.reason);
    // A failure code is returned, not thrown, so the server's reason reaches the creator without
    // the prefix added below.
    outcome.Resultado = server.ExecRemoteFunction("EnviarDesprendibles", dataIn, answer, outcome.reason);
    if (!answer.empty()) outcome.notice = answer[0].AsString();
    return outcome;
} catch (const std::exception& error) {
    return {1, "Error en la ejecución de la Liquidación: " + MessageOf(error)};
}

}  // namespace zolmar::vexora
