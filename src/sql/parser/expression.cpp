/*
 * Splits an expression into parts as its tokens arrive. A scanner collects tokens until it can
 * tell what kind of part begins; that part is then created and the collected tokens are read
 * again, this time into it. A part receives tokens until it refuses one, which then goes to a new
 * scanner. Condition clauses add a leading keyword that is checked and skipped.
 */
#include "sql/parser/expression.h"

namespace zolmar::vexora {

TqpSQLExpressionPart* TqpSQLMultipartExpression::PartInParse() const {
    return parts_.empty() || parts_.back()->ParseComplete() ? nullptr : parts_.back().get();
}

void TqpSQLMultipartExpression::Interpret(const TokenPtr& token) {
    if (auto* part = PartInParse()) {
        if (part->IsTokenValid(*token)) return part->ExecuteTokenAdded(token);
        part->CompleteParseAtPreviousToken();
    }
    if (!scanner_) {
        if (token->IsFiller()) return;
        if (token->Is(stRParen)) return SetIsInvalid(true);
        scanner_ = std::make_unique<TqpSQLExpressionPartBuilder>(this);
    }
    scanner_->ExecuteTokenAdded(token);
    if (scanner_->Decision() == ebdFinaldecision) BuildScannedPart();
}

void TqpSQLMultipartExpression::BuildScannedPart() {
    auto part = scanner_->CreateExpressionPart(*this);
    // Copied before the scanner goes, because reading the tokens again may start a new scanner.
    const Tokens scanned = scanner_->Items();
    scanner_.reset();
    part->PreviousExpressionPart = LastSubPart();
    if (!parts_.empty()) parts_.back()->NextExpressionPart = part.get();
    parts_.push_back(std::move(part));
    // The new part is last in parts_ by now, so it is offered these tokens first; one that it
    // refuses starts the next part. The qualified call goes past the override in ConditionClause.
    for (const TokenPtr& token : scanned) TqpSQLMultipartExpression::Interpret(token);
}

bool TqpSQLMultipartExpression::IsWhole() const {
    if (scanner_) return scanner_->CanParseEnd();
    // "a +" can't end, because its last part is an operator; "a + b" can, and so can an expression
    // without parts.
    return parts_.empty() || (parts_.back()->CanParseEnd() && parts_.back()->ExpressionType() != eptOperator);
}

// Reading scanned tokens again can leave some of them in a new scanner, hence the loop; the last
// part is closed after it.
void TqpSQLMultipartExpression::CompleteSubParts() {
    while (scanner_) BuildScannedPart();
    if (auto* part = PartInParse()) part->CompleteParseAtPreviousToken();
}

void TqpSQLMultipartExpression::CompleteParse() {
    CompleteSubParts();
    DropTrailingFillers();
}

void TqpSQLMultipartExpression::ReleaseParseData() {
    scanner_.reset();
    parts_.clear();
}

void ConditionClause::SetAsString(const QString& text) {
    TqpSQLMultipartExpression::SetAsString(WithKeywords(text, Keyword()));
}

void ConditionClause::StartParse() {
    if (!FirstItem()->TokenSymbolIs(Keyword())) throw EqpSQLParserException(MissingKeywordMessage());
}

void ConditionClause::Interpret(const TokenPtr& token) {
    // Compares the token itself, not its text, so that just the opening keyword is skipped.
    if (token != FirstItem()) TqpSQLMultipartExpression::Interpret(token);
}

// Comments at the end stay in the clause, since some of them are markers.
void ConditionClause::CompleteParse() {
    CompleteSubParts();
    // A keyword with no condition behind it, such as "where" alone, ends here as an error.
    if (!FirstSubPart()) ThrowUnfinished(TextOf(Items()));
    ShrinkWhile([](const TqpSQLTokenObj& token) { return token.Is(stDelimitier); });
}

}  // namespace zolmar::vexora
