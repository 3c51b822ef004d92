/*
 * Works out from the first tokens which kind of expression part begins, then makes an empty part
 * of that kind. ScanFirst settles most kinds at once, while a leading name or "(" gives only a
 * suggestion that Interpret firms up with later tokens. Decide records each verdict in type_ and
 * state_. Once Decision reports ebdFinaldecision, no further token may be given.
 */
#include "sql/parser/expression_builder.h"

#include "sql/parser/bracketed_parts.h"
#include "sql/parser/field_reference.h"
#include "sql/parser/parser.h"

namespace zolmar::vexora {

TqpSQLExpressionBuilderDecision TqpSQLExpressionPartBuilder::Decision() const {
    if (state_ == ebsNoTokensParsed) return ebdInsufficientInfo;
    return state_ == ebsScanDone ? ebdFinaldecision : ebdSuggestion;
}

// For "COUNT (" the name suggests eptFieldRef, the blank moves the state to
// ebsAfterSymbolSequence, and "(" settles on eptFunction. After a leading "(", fillers change
// nothing until another token decides.
void TqpSQLExpressionPartBuilder::Interpret(const TokenPtr& token) {
    Require(state_ != ebsScanDone, "Expression scan done, can't continue scanning");
    if (state_ == ebsNoTokensParsed)
        ScanFirst(*token);
    else if (state_ == ebsLParenScanned && !token->IsFiller())
        Decide(token->TokenSymbolIs("SELECT") ? eptSubSelect : eptMultipart);
    else if (!token->IsFiller())
        Decide(token->Is(stLParen) ? eptFunction : eptFieldRef);
    else if (state_ == ebsSymbolParsed)
        state_ = ebsAfterSymbolSequence;
}

void TqpSQLExpressionPartBuilder::ScanFirst(const TqpSQLTokenObj& token) {
    // Operators are tested before names, so a word that the parser counts as an operator never
    // becomes a field reference.
    if (TqpAdvancedSQLParser::IsTokenOperator(token))
        Decide(eptOperator);
    else if (token.IsName())
        Decide(eptFieldRef, ebsSymbolParsed);
    else if (token.Is(stLParen))
        Decide(eptMultipart, ebsLParenScanned);
    else
        Decide(TqpSQLExpressionConstant::IsConstant(token) ? eptConstant : eptUnrecognized);
}

void TqpSQLExpressionPartBuilder::Decide(TqpSQLExpressionPartType type, TqpSQLExpressionBuilderState state) {
    type_ = type;
    state_ = state;
}

std::unique_ptr<TqpSQLExpressionPart> TqpSQLExpressionPartBuilder::CreateExpressionPart(
    TqpSQLTokenList& enclosing) const {
    switch (type_) {
        case eptMultipart: return std::make_unique<TqpSQLSubExpression>(&enclosing);
        case eptFieldRef: return std::make_unique<TqpSQLFieldReference>(&enclosing);
        case eptConstant: return std::make_unique<TqpSQLExpressionConstant>(&enclosing);
        case eptFunction: return std::make_unique<TqpSQLExpressionFunction>(&enclosing);
        case eptOperator: return std::make_unique<TqpSQLExpressionOperator>(&enclosing);
        case eptSubSelect: return std::make_unique<TqpSQLExpressionSubselect>(&enclosing);
        // eptUnknown ends here too, so a part comes back even before any token was read.
        default: return std::make_unique<TqpSQLUnrecognizedExpression>(&enclosing);
    }
}

}  // namespace zolmar::vexora
