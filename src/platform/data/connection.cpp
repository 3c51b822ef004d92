/*
 * Opens the connection on first use and ties a transaction to a scope. Transaction keeps a bare
 * pointer to the connection's server, so the connection must stay open until the transaction has
 * committed or ended.
 */
#include "platform/data/connection.h"

#include "platform/runtime/errors.h"

namespace zolmar {

void SDCOMConnection::Open() {
    if (server_) return;
    auto server = factory_();
    // The hook must use the server passed to it: server_ is still empty, so AppServer() would
    // connect again.
    if (AfterConnect) AfterConnect(*server);
    server_ = std::move(server);
}

AppServer& SDCOMConnection::AppServer() {
    Open();
    return *server_;
}

int SDCOMConnection::Execute(const VariantArray& statementAndValues, const QString& failure) {
    VariantArray out;
    QString reason;
    if (AppServer().EjecutarSQL(statementAndValues, out, reason) != 0) throw Error(failure + reason);
    return out.empty() ? 0 : out.front().AsInteger();
}

Transaction::Transaction(SDCOMConnection& connection, TransactionKind kind)
    : server_(&connection.AppServer()) {
    server_->StartTransaction(kind);
}

Transaction::~Transaction() {
    if (server_) server_->Rollback();
}

// A commit that fails leaves the transaction open, for the destructor to roll back.
void Transaction::Commit() {
    server_->Commit();
    server_ = nullptr;
}

}  // namespace zolmar
