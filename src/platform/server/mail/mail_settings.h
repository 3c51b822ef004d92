// How the installation sends mail (section CORREO of Textos.ini), and from which mailbox.
#pragma once

#include "platform/runtime/suite_paths.h"

namespace zolmar {

struct MailSettings {
    QString server;  // empty when there is none
    int port = 0;    // 0 is the usual one
    bool useSsl = false;
    bool useTls = false;
    bool allowsNoPassword = false;
    QString mailType;

    static MailSettings Read(const SuitePaths& paths);
};

struct Mailbox {
    QString owner;
    QString address;
    QString password;

    // Gives NOM_USUA, USU_MBOX and PAS_MBOX for the user code P_COD_USUA.
    static const char* const kStatement;

    // An Error unless it has all that these settings need to send from it.
    void RequireComplete(const QString& userCode, const MailSettings& settings) const;
};

}  // namespace zolmar
