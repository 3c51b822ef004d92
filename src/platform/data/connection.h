// A connection to the application server, and the scopes that group its work.
#pragma once

#include <functional>
#include <memory>

#include "platform/data/app_server.h"

namespace zolmar {

class LookAhead;

// Makes the server's side of one new connection; it is called on the thread that connects.
using ServerFactory = std::function<std::unique_ptr<AppServer>()>;

class SDCOMConnection {
public:
    explicit SDCOMConnection(ServerFactory factory) : factory_(std::move(factory)) {}

    // Which server is meant: the classic pair, or the bridge's pair with its token.
    QString ComputerName;
    QString ServerGUID;
    QString ServerName;
    QString ServerGUIDNet;
    QString ServerNameNet;
    QString PublicKeyToken;

    // While a report walks its rows: what watches the look-ups asked meanwhile.
    LookAhead* lookAhead = nullptr;

    // Runs after each connect, to log in. When it throws, the connection stays closed.
    std::function<void(zolmar::AppServer&)> AfterConnect;

    void Open();
    void Close() { server_.reset(); }
    bool Connected() const { return server_ != nullptr; }
    // Connects first when closed.
    zolmar::AppServer& AppServer();
    // Runs a set-based statement, given first and followed by its values, and gives the number of
    // rows it changed. A failure is an Error that begins with `failure`.
    int Execute(const VariantArray& statementAndValues, const QString& failure);

private:
    ServerFactory factory_;
    std::unique_ptr<zolmar::AppServer> server_;
};

// All of its changes or none: without Commit they are undone.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(SDCOMConnection& connection, TransactionKind kind = TransactionKind::Writing);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    AppServer* server_;
};

class [[nodiscard]] ReadSnapshot {
public:
    explicit ReadSnapshot(SDCOMConnection& connection) : ReadSnapshot(connection.AppServer()) {}
    explicit ReadSnapshot(AppServer& server) : server_(server) { server_.BeginSnapshot(); }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;
    ~ReadSnapshot() { server_.EndSnapshot(); }

private:
    AppServer& server_;
};

}  // namespace zolmar
