#include "platform/data/connection.h"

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
