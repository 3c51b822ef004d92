// How long work tells where it is.
#pragma once

#include <functional>

namespace zolmar {

// Called often, with the rows or pages done so far. It cancels the work by throwing Abort.
using ProgressHandler = std::function<void(int done, int total)>;

}  // namespace zolmar
