/*
 * Reads a possibly qualified name by letting names and periods take turns. lastWasPeriod_ holds
 * whose turn it is: the validity checks read it and Interpret updates it, while fillers pass
 * without changing it. A "*" ends the reference at once.
 */
#include "sql/parser/field_reference.h"

namespace zolmar::vexora {

bool TqpSQLFieldReference::IsValidFirstToken(const TqpSQLTokenObj& token) const {
    return token.IsName() || token.IsSign('*');
}

bool TqpSQLFieldReference::IsValidNextToken(const TqpSQLTokenObj& token) const {
    return token.IsFiller() || (lastWasPeriod_ ? IsValidFirstToken(token) : token.Is(stPeriod));
}

QString TqpSQLFieldReference::GetInvalidTokenMessage() const {
    if (!ParseStarted()) return "Field reference parsing: First token must be symbol but %1 found";
    return lastWasPeriod_ ? "Field reference parsing: Waiting for symbol but %1 found"
                          : "Field reference parsing: Waiting for period but %1 found";
}

void TqpSQLFieldReference::Interpret(const TokenPtr& token) {
    if (token->IsFiller()) return;
    lastWasPeriod_ = token->Is(stPeriod);
    if (token->IsSign('*')) SetParseComplete();
}

void TqpSQLFieldReference::CompleteParse() {
    DropTrailingFillers();
    // "t." ends with the flag still set, so it is invalid and no name is marked.
    if (lastWasPeriod_)
        SetIsInvalid(true);
    else
        name_.Mark();
}

void TqpSQLFieldReference::ReleaseParseData() {
    name_.Forget();
    // A new parse must expect a name first.
    lastWasPeriod_ = true;
}

}  // namespace zolmar::vexora
