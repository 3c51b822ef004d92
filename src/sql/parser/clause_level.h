// Follows a run of tokens to tell the keyword of a clause from the same word inside brackets, after
// a point, or as the name of a function.
#pragma once

#include <algorithm>

#include "sql/parser/token.h"

namespace zolmar::vexora {

class ClauseLevel {
public:
    void Pass(const TqpSQLTokenObj& token) {
        if (token.Is(stLParen)) ++openBrackets_;
        if (token.Is(stRParen)) openBrackets_ = std::max(0, openBrackets_ - 1);
        if (!token.IsFiller()) afterPeriod_ = token.Is(stPeriod);
    }

    bool InBrackets() const { return openBrackets_ > 0; }

    // `whole` tells whether what came before could end here; where it can't, LEFT and RIGHT are functions.
    bool MayBeKeyword(const TqpSQLTokenObj& token, bool whole) const {
        return token.Is(stSymbol) && !InBrackets() && !afterPeriod_ &&
               (whole || !token.IsOneOf({"LEFT", "RIGHT"}));
    }

private:
    int openBrackets_ = 0;
    bool afterPeriod_ = false;
};

}  // namespace zolmar::vexora
