// The server's dataset providers. Each runs the statement it is sent, or else its own.
#pragma once

#include <QString>

namespace zolmar {

// The server itself gives this parameter of a provider's statement the logged-in user's code.
inline const QString kSessionUserParameter = "SESSION_USER_CODE";

// What the provider runs when it is sent `statement`. An unknown provider, or nothing to run, is an Error.
QString ProviderStatement(const QString& provider, const QString& statement);

}  // namespace zolmar
