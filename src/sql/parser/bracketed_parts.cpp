/*
 * Reads a bracketed sub-expression by passing the tokens between its brackets to a body, and makes
 * the "*" of an argument list a field reference where that list allows one.
 */
#include "sql/parser/bracketed_parts.h"

#include "sql/parser/field_reference.h"

namespace zolmar::vexora {

void TqpSQLSubExpression::Interpret(const TokenPtr& token) {
    if (!body_) {
        if (!token->Is(stLParen)) throw Error(R"(Subexpression must start with "(")");
        body_ = std::make_unique<TqpSQLExpression>(this);
    } else if (token->Is(stRParen) && body_->CanParseEnd()) {
        // In "((a))" the first ")" goes to the body, whose inner bracket is still open; the second
        // ends it.
        body_->CompleteParseAtPreviousToken();
        SetParseComplete();
    } else {
        body_->ExecuteTokenAdded(token);
    }
}

std::shared_ptr<TqpSQLStatementPart> TqpSQLFunctionParamsList::NewItemPart(const TqpSQLTokenObj& first) {
    if (AllowAsterixParam && first.IsSign('*')) return std::make_shared<TqpSQLFieldReference>(&TokenList());
    return TqpSQLExpressionList::NewItemPart(first);
}

}  // namespace zolmar::vexora
