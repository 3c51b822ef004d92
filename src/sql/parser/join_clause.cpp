/*
 * Reads the joins of a SELECT one clause at a time: the join words, the table with its hints, then
 * the ON predicate. The parts created so far decide where each token goes. The list watches for
 * the word that starts another join and completes the current clause before it.
 */
#include "sql/parser/join_clause.h"

namespace zolmar::vexora {

TqpJoinType JoinTypeOf(const TqpSQLTokenObj& word) {
    if (word.IsOneOf({"INNER", "JOIN"})) return jtInnerJoin;
    if (word.TokenSymbolIs("LEFT")) return jtLeftOuterJoin;
    if (word.TokenSymbolIs("RIGHT")) return jtRightOuterJoin;
    return word.TokenSymbolIs("FULL") ? jtFullOuterJoin : jtUnknown;
}

TqpJoinParseState TqpJoinClause::ParseState() const {
    // The state follows from which parts exist, so creating or clearing a part is what changes it.
    if (predicate_) return jpsOnPredicate;
    return table_ ? jpsJoinTable : jpsJoinType;
}

void TqpJoinClause::Interpret(const TokenPtr& token) {
    switch (ParseState()) {
        case jpsJoinType: return ReadType(*token);
        case jpsJoinTable: return ReadTable(token);
        case jpsOnPredicate: return predicate_->ExecuteTokenAdded(token);
    }
}

void TqpJoinClause::ReadType(const TqpSQLTokenObj& token) {
    if (token.IsFiller()) return;
    const bool first = type_ == jtUnknown;
    if (first) type_ = JoinTypeOf(token);
    if (token.TokenSymbolIs("JOIN"))
        table_ = std::make_unique<TqpSQLTable>(this);
    else if (first ? type_ == jtUnknown : (type_ == jtInnerJoin || !token.TokenSymbolIs("OUTER")))
        SetIsInvalid(true);
}

void TqpJoinClause::ReadTable(const TokenPtr& token) {
    if (table_->ParseComplete()) {
        if (hints_.Skips(*token) || token->IsFiller()) return;
    } else if (!token->TokenSymbolIs("ON") || (table_->ParseStarted() && !table_->CanParseEnd())) {
        return table_->ExecuteTokenAdded(token);
    }
    table_->CompleteParseAtPreviousToken();
    predicate_ = std::make_unique<TqpJoinOnPredicate>(this);
    predicate_->ExecuteTokenAdded(token);
}

void TqpJoinClause::CompleteParse() {
    if (!predicate_) ThrowUnfinished(AsString());
    predicate_->CompleteParseAtPreviousToken();
    ShrinkWhile([](const TqpSQLTokenObj& token) { return token.Is(stDelimitier); });
}

void TqpJoinClause::ReleaseParseData() {
    predicate_.reset();
    table_.reset();
    hints_ = {};
    type_ = jtUnknown;
}

bool TqpJoinClauseList::Intercepts(const TqpSQLTokenObj& token) {
    const auto* clause = static_cast<const TqpJoinClause*>(CurrentPart());
    // A clause still at jpsJoinType is left alone; otherwise the JOIN of "LEFT JOIN" would end the
    // clause that LEFT began.
    if (clause && clause->ParseState() != jpsJoinType && JoinTypeOf(token) != jtUnknown &&
        level_.MayBeKeyword(token, clause->CanParseEnd()))
        CompleteCurrentPart();
    level_.Pass(token);
    return false;
}

}  // namespace zolmar::vexora
