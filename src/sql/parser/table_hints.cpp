/*
 * Steps through a small state machine that tells the caller which tokens to leave out, including
 * those that open and close a hint or block.
 */
#include "sql/parser/table_hints.h"

#include "sql/parser/parser_errors.h"

namespace zolmar::vexora {

bool TableHints::Skips(const TqpSQLTokenObj& token) {
    switch (state_) {
        case State::Outside:
            if (token.Is(stFiredacConditionStart)) state_ = State::InBlock;
            if (token.TokenSymbolIs("WITH")) state_ = State::AfterWith;
            // A block's end is skipped even when this object has not seen its start.
            return state_ != State::Outside || token.Is(stFiredacConditionEnd);
        case State::InBlock:
            if (token.Is(stFiredacConditionEnd)) state_ = State::Outside;
            break;
        case State::AfterWith:
            if (token.IsFiller()) break;
            if (!token.Is(stLParen)) throw EqpSQLParserException(R"(Table hint: "WITH" not followed by "(")");
            state_ = State::InHint;
            break;
        case State::InHint:
            // The first ")" ends the hint.
            if (token.Is(stRParen)) state_ = State::Outside;
            break;
    }
    return true;
}

}  // namespace zolmar::vexora
