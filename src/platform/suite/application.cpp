/*
 * Logs the user in and makes connections that repeat that log-in with the session's values. LogIn
 * has to succeed before such a connection opens, since the connection reads the session it filled.
 */
#include "platform/suite/application.h"

#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

Application* current = nullptr;

VariantArray LogInOn(AppServer& server, const Session& session) {
    VariantArray answer;
    QString error;
    if (server.ProgramLogin(session.LoginArray(), answer, error) != 0) throw Error(error);
    return answer;
}

}  // namespace

bool Session::gSlParamTiene(const QString& value) const {
    // False when there is no parameter list or the value is blank.
    return gSlParams && !Trim(value).isEmpty() && gSlParams->contains(Trim(value), Qt::CaseInsensitive);
}

VariantArray Session::LoginArray() const {
    return {gStAliasCnx, gStCodiUsua,  gStPassUsua, gStTipoUsuario, StrToInt(gStCodiEmpr), gStNombProg,
            gStDirIP,    gStProtocolo, "N"};
}

Application::Application(Environment environment, ServerFactory serverFactory)
    : Environment(std::move(environment)),
      serverFactory(std::move(serverFactory)),
      previous_(std::exchange(current, this)) {}

Application::~Application() {
    // Clearing the vector destroys the jthreads, which joins them, so this blocks until they end.
    AwaitAdopted();
    if (current == this) current = previous_;
}

Application& Application::Current() {
    if (!current) throw Error("No hay una sesión de la suite");
    return *current;
}

void Application::LogIn(const QString& alias, const QString& user, const QString& password, int company) {
    // Works on a copy, so a refused log-in leaves the session and the company as they were.
    Session attempt = session;
    attempt.gStAliasCnx = alias;
    attempt.gStCodiUsua = user;
    attempt.gStPassUsua = password;
    attempt.gStCodiEmpr = QString::number(company);
    attempt.gStDirIP = "127.0.0.1";
    const VariantArray answer = LogInOn(*serverFactory(), attempt);
    // The server's form of the user code replaces the typed one.
    attempt.gStCodiUsua = answer.at(0).AsString();
    attempt.gStTipoUsuario = answer.at(1).AsString();
    attempt.gInSessionID = answer.at(2).AsInteger();
    attempt.gBoUsuaAudi = answer.at(3).AsBoolean();
    attempt.gpStPerBor = answer.at(4).AsString();
    session = std::move(attempt);
    Tag = company;
}

std::unique_ptr<SDCOMConnection> Application::NewConnection() {
    auto connection = std::make_unique<SDCOMConnection>(serverFactory);
    // The session is read at connect time, not now, so a later LogIn counts for the next connect.
    // The Application must outlive the connection.
    connection->AfterConnect = [this](AppServer& server) { LogInOn(server, session); };
    return connection;
}

}  // namespace zolmar
