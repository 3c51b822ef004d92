/*
 * Fills the session at a load from the host's arguments and the module's identity.
 * StoreLoadArguments copies the texts and sends the extra parameters through ExtraerParametros,
 * which cuts them up token by token with TakeToken. The identity is built at the first call and
 * then shared by reference for the life of the process.
 */
#include "host/host_session.h"

#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

// Takes the first token off the text. A quote that is never closed gives an empty token.
QString TakeToken(QString& text) {
    const bool quoted = text.startsWith(u'"');
    if (quoted) text.remove(0, 1);
    // The added blank lets the last bare token end like the others. For a quote that is never
    // closed `end` is -1, so mid(0) keeps all that follows: "A B without its closing quote gives
    // an empty token, then A, then B.
    const qsizetype end = quoted ? text.indexOf(u'"') : (text + u' ').indexOf(u' ');
    const QString token = end < 0 ? QString() : Trim(text.left(end));
    text = Trim(text.mid(end + 1));
    return token;
}

}  // namespace

const ServerIdentity& ModuleIdentity() {
    static const QString kNoGuid = "{00000000-0000-0000-0000-000000000000}";
    static const ServerIdentity identity{
        .guid = qEnvironmentVariable("VEXORA_SERVER_GUID", kNoGuid),
        .name = "ZNmPreno.ZNmPrenoDmr",
        .guidNet = qEnvironmentVariable("VEXORA_SERVER_GUID_NET", kNoGuid),
        .nameNet = "ZNmPrenoBD.ZNmPreno",
        .publicKeyToken = qEnvironmentVariable("VEXORA_PUBLIC_KEY_TOKEN", "0000000000000000"),
    };
    return identity;
}

void StoreLoadArguments(const LoadArguments& arguments, Session& session) {
    session.gStProtocolo = arguments.protocol;
    session.gStAliasCnx = arguments.alias;
    session.gStParSrv = arguments.server;
    session.gStParUsu = arguments.user;
    session.gStParPas = arguments.password;
    session.gStParEmp = arguments.company;
    session.gStParHpv = arguments.parameters;
    // The call also changes gStParHpv, which afterwards holds just the first condition, or nothing
    // when there was none.
    if (!Trim(session.gStParHpv).isEmpty()) session.gSlParams = ExtraerParametros(session.gStParHpv);

    const ServerIdentity& identity = ModuleIdentity();
    session.gStServerGUID = identity.guid;
    session.gStServerName = identity.name;
    session.gStServerGUIDNet = identity.guidNet;
    session.gStServerNameNet = identity.nameNet;
    session.gStPublicKeyToken = identity.publicKeyToken;

    // "5.1;31/03/2026" gives 5.1 as the version and the rest as the date. Without a semicolon the
    // date is empty.
    session.gStVersionCliente = arguments.versionAndDate.section(u';', 0, 0);
    session.gStFechaCliente = arguments.versionAndDate.section(u';', 1, 1);
}

QStringList ExtraerParametros(QString& text) {
    QStringList parameters;
    QStringList conditions;
    // Each turn removes at least one character, so the loop ends. From 10 "AND x = 1" 20 it
    // returns 10 and 20, and leaves AND x = 1 in `text`.
    while (!Trim(text).isEmpty()) {
        const QString token = TakeToken(text);
        (token.startsWith("AND", Qt::CaseInsensitive) ? conditions : parameters) << token;
    }
    text = conditions.value(0);
    return parameters;
}

}  // namespace zolmar::vexora
