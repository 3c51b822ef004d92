// What a load copies into the session: the host's arguments and the module's server identity.
#pragma once

#include "platform/suite/application.h"

namespace zolmar::vexora {

struct ServerIdentity {
    QString guid;
    QString name;
    QString guidNet;
    QString nameNet;
    QString publicKeyToken;
};

// The class identifiers and the token belong to the deployment, which sets VEXORA_SERVER_GUID,
// VEXORA_SERVER_GUID_NET and VEXORA_PUBLIC_KEY_TOKEN. They are read once.
const ServerIdentity& ModuleIdentity();

struct LoadArguments {
    QString protocol, alias, server, user, password, company, parameters, versionAndDate;
};

void StoreLoadArguments(const LoadArguments& arguments, Session& session);

// Splits the extra parameters at blanks, keeping a token in double quotes whole. Tokens that begin
// with AND are conditions: they are left out, and `text` becomes the first of them.
QStringList ExtraerParametros(QString& text);

}  // namespace zolmar::vexora
