// Asks for the password until the log-in succeeds or the user gives up.
#pragma once

#include <QString>
#include <functional>

namespace zolmar {

// `logIn` takes the password and throws the reason for refusing it. False when the user cancels.
bool RunLoginDialog(const QString& user, int company, const std::function<void(const QString&)>& logIn);

}  // namespace zolmar
