/*
 * Reads the mail settings from the CORREO section of Textos.ini and checks that a user's mailbox
 * has what they require.
 */
#include "platform/server/mail/mail_settings.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/text.h"

namespace zolmar {

MailSettings MailSettings::Read(const SuitePaths& paths) {
    const IniFile ini(paths.Resolve(R"(C:\ZOLMAR\Version\Textos.ini)"));
    const auto isOn = [&](const char* key) { return SameText(ini.ReadString("CORREO", key), u"S"); };
    // Without a PORT the value is 0, and SmtpClient then puts no port in the URL.
    return {
        .server = ini.ReadString("CORREO", "SERVIDOR"),
        .port = ini.ReadInteger("CORREO", "PORT", 0),
        .useSsl = isOn("USEASSL"),
        .useTls = isOn("USETLS"),
        .allowsNoPassword = isOn("USEAEXCHANGE"),
        .mailType = ini.ReadString("CORREO", "USAGMAIL", "ERR"),
    };
}

const char* const Mailbox::kStatement =
    " SELECT NOM_USUA, USU_MBOX, PAS_MBOX  FROM GN_USUAR  WHERE (UPPER (COD_USUA) = UPPER (:P_COD_USUA)) ";

void Mailbox::RequireComplete(const QString& userCode, const MailSettings& settings) const {
    // With an empty password SmtpClient sets no user name either, so that is accepted only where
    // the settings allow it.
    if (address.isEmpty() || (password.isEmpty() && !settings.allowsNoPassword))
        throw Error("El Usuario " + userCode + " no tiene asignados los datos de Mail Box.");
}

}  // namespace zolmar
