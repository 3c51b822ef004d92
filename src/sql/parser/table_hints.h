// Recognises what may stand around a table without being part of it: a WITH (NOLOCK) hint, and a
// block between the data layer's {IF ...} and {FI}.
#pragma once

#include "sql/parser/token.h"

namespace zolmar::vexora {

class TableHints {
public:
    // To be asked once for each token, in order.
    bool Skips(const TqpSQLTokenObj& token);
    bool IsWhole() const { return state_ == State::Outside || state_ == State::InBlock; }

private:
    enum class State { Outside, InBlock, AfterWith, InHint };

    State state_ = State::Outside;
};

}  // namespace zolmar::vexora
