// A connection's server that passes every call on to another, for tests that watch or add to some.
#pragma once

#include "platform/data/app_server.h"

namespace zolmar {

// Wraps another AppServer and hands each call to it with the same arguments, giving back its
// result and its output parameters untouched. A test derives from it and overrides just the calls
// that it wants to watch or change, reaching the real server through server_ or the inherited
// method. It keeps no state of its own besides that reference, so transactions and snapshots live
// in the wrapped server. Calls that the wrapped server makes on itself don't come back through
// here.
class ForwardingServer : public AppServer {
public:
    // The server is borrowed, not owned, and must outlive this object.
    explicit ForwardingServer(AppServer& server) : server_(server) {}

    std::shared_ptr<const RowSet> GetRecords(const QString& provider, const QString& statement,
                                             const ParamList& params) override {
        return server_.GetRecords(provider, statement, params);
    }
    std::vector<ColumnValue> ApplyUpdate(const RowChange& change) override {
        return server_.ApplyUpdate(change);
    }
    void StartTransaction(TransactionKind kind) override { server_.StartTransaction(kind); }
    void Commit() override { server_.Commit(); }
    void Rollback() noexcept override { server_.Rollback(); }
    void BeginSnapshot() override { server_.BeginSnapshot(); }
    void EndSnapshot() noexcept override { server_.EndSnapshot(); }
    // As with Rollback and EndSnapshot, an exception that got out of an override here would end
    // the process.
    std::vector<bool> Foresee(const std::vector<LookUp>& lookUps) noexcept override {
        return server_.Foresee(lookUps);
    }
    void Set_Appserver(const QString& protocol, const QString& server) override {
        server_.Set_Appserver(protocol, server);
    }
    int ProgramLogin(const VariantArray& login, VariantArray& out, QString& error) override {
        return server_.ProgramLogin(login, out, error);
    }
    int EjecutarSQL(const VariantArray& in, VariantArray& out, QString& error) override {
        return server_.EjecutarSQL(in, out, error);
    }
    DateTime BuscarFechaServidor() override { return server_.BuscarFechaServidor(); }
    void BuscarPathProgramaArreglo(const VariantArray& programs, const QString& credentials,
                                   const QString& userType, const QString& userCode,
                                   VariantArray& answer) override {
        server_.BuscarPathProgramaArreglo(programs, credentials, userType, userCode, answer);
    }
    int Generic(const VariantArray& in, VariantArray& out) override { return server_.Generic(in, out); }
    int ExecRemoteFunction(const QString& name, const VariantArray& in, VariantArray& out,
                           QString& error) override {
        return server_.ExecRemoteFunction(name, in, out, error);
    }

protected:
    AppServer& server_;
};

}  // namespace zolmar
