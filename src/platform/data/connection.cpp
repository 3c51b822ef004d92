#include "platform/data/connection.h"

#include "platform/runtime/errors.h"

namespace zolmar {

void SDCOMConnection::Open() {
    if (server_) return;
    auto server = factory_();
    if (AfterConnect) AfterConnect(*server);
    server_ = std::move(server);
}

AppServer& SDCOMConnection::AppServer() {
    Open();
    return *server_;
}

void SDCOMConnection::Execute(const VariantArray& statementAndValues, const QString& failure) {
    VariantArray out;
    QString reason;
    if (AppServer().EjecutarSQL(statementAndValues, out, reason) != 0) throw Error(failure + reason);
}

Transaction::Transaction(SDCOMConnection& connection) : server_(&connection.AppServer()) {
    server_->StartTransaction();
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
