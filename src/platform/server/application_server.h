// The application server, as a library in the client's own process. Each connection opens the
// database that its log-in names, and answers nothing before that.
#pragma once

#include "platform/data/connection.h"
#include "platform/runtime/environment.h"

namespace zolmar {

// ProgramLogin answers with user code, user type, session number, audit flag and delete permission;
// EjecutarSQL with the number of rows changed. The environment's clock must outlive the connections.
ServerFactory LocalServer(const Environment& environment);

}  // namespace zolmar
