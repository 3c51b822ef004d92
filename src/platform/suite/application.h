// What the shell shares with the modules it loads: the surroundings, the session and the company.
#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <thread>

#include "platform/data/connection.h"
#include "platform/runtime/environment.h"

namespace zolmar {

class SClientDataSet;

struct Session {
    // Written by a module's load.
    QString gStProtocolo, gStAliasCnx, gStParSrv, gStParUsu, gStParPas, gStParEmp, gStParHpv;
    QString gStVersionCliente, gStFechaCliente;
    QString gStServerGUID, gStServerName, gStServerGUIDNet, gStServerNameNet, gStPublicKeyToken;
    std::optional<QStringList> gSlParams;

    // Filled by the log-in.
    QString gStCodiUsua, gStPassUsua, gStTipoUsuario, gStCodiEmpr, gStDirIP;
    int gInSessionID = 0;
    bool gBoUsuaAudi = false;
    QString gpStPerBor;  // "N" forbids deleting a whole selection
    std::function<void(SClientDataSet&)> pBeforeDele;

    // Written by a module's main form.
    QString gStCampoLlave, gStNombProg;
    quint8 gByParametro = 0;

    bool gSlParamTiene(const QString& value) const;
    // The nine values that ProgramLogin takes.
    VariantArray LoginArray() const;
};

// There is one at a time. Only a module's exports look it up; everything else is handed it.
class Application : public Environment {
public:
    Application(Environment environment, ServerFactory serverFactory);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& Current();

    // Checks the password and fills the session and the company; an Error says why not.
    void LogIn(const QString& alias, const QString& user, const QString& password, int company);
    // A connection that logs in as the session's user whenever it connects.
    std::unique_ptr<SDCOMConnection> NewConnection();

    // Takes over a thread that nobody waits for any more, so that it may outlive its module.
    void Adopt(std::jthread thread) { adopted_.push_back(std::move(thread)); }
    // A host calls this before it takes Qt down, which those threads may still be using.
    void AwaitAdopted() { adopted_.clear(); }

    const ServerFactory serverFactory;
    Session session;
    // The current company.
    int Tag = 0;

private:
    Application* previous_;
    std::vector<std::jthread> adopted_;
};

}  // namespace zolmar
