// The floor of database work: the engine's own library, with nothing of ours in between.
#pragma once

#include "measures.h"
#include "platform/data/params.h"

namespace zolmar::bench {

// Runs a statement of the suite's dialect and touches every value of its answer. Connecting and
// translating are not counted.
Cost RunBare(const QString& alias, QString statement, const ParamList& params = {});

}  // namespace zolmar::bench
