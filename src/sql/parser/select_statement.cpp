/*
 * Splits a SELECT into clauses by a table of keywords and allowed states, and hands each token to
 * the clause of the current state. When the state changes, the clause being left is completed
 * first, and then the objects for later clauses are made; the code that follows their pointers
 * without a test counts on that order. What comes after UNION goes to a nested statement with the
 * same parser, enclosed in this one's token list.
 */
#include "sql/parser/select_statement.h"

namespace zolmar::vexora {

const TqpSelectSQLStatement::Grammar& TqpSelectSQLStatement::GetGrammar() const {
    // All join keywords lead to one state. In this table HAVING is reached from GROUP BY alone,
    // and the field list leads only to FROM.
    static const Grammar kGrammar{
        .keywords = {{"SELECT", sssFieldList},
                     {"FROM", sssFromList},
                     {"INNER", sssJoinClause},
                     {"JOIN", sssJoinClause},
                     {"LEFT", sssJoinClause},
                     {"RIGHT", sssJoinClause},
                     {"FULL", sssJoinClause},
                     {"WHERE", sssWhereClause},
                     {"GROUP", sssGroupBy},
                     {"HAVING", sssHavingClause},
                     {"ORDER", sssOrderBy},
                     {"UNION", sssUnion}},
        .allowedNext = {
            {sssNone, {sssFieldList}},
            {sssFieldList, {sssFromList}},
            {sssFromList,
             {sssJoinClause, sssWhereClause, sssGroupBy, sssOrderBy, sssUnion, sssStatementComplete}},
            {sssJoinClause, {sssWhereClause, sssGroupBy, sssOrderBy, sssUnion, sssStatementComplete}},
            {sssWhereClause, {sssGroupBy, sssOrderBy, sssUnion, sssStatementComplete}},
            {sssGroupBy, {sssHavingClause, sssOrderBy, sssUnion, sssStatementComplete}},
            {sssHavingClause, {sssOrderBy, sssUnion, sssStatementComplete}},
            {sssOrderBy, {sssUnion, sssStatementComplete}},
            {sssUnion, {sssStatementComplete}},
        }};
    return kGrammar;
}

TqpJoinClauseList& TqpSelectSQLStatement::JoinCaluses() {
    if (joins_) return *joins_;
    joins_ = std::make_unique<TqpJoinClauseList>(*this);
    // Relies on the order of the states. Past the join clause, a list asked for late has no place
    // yet, so it is put after the tables before Clear parses an empty text there.
    if (StatementState() > sssJoinClause) {
        joins_->TokenList().PlaceAfter(tables_.TokenList());
        joins_->Clear();
    }
    return *joins_;
}

// After UNION, every keyword is the second statement's.
TSelectStatementState TqpSelectSQLStatement::GetNextStatementState(const TqpSQLTokenObj& token) const {
    // With three SELECTs the second UNION belongs to the nested statement, which makes the third
    // SELECT its own nested part.
    if (StatementState() == sssUnion && !IsStatementEnd(token)) return sssUnion;
    return ClauseStatement::GetNextStatementState(token);
}

void TqpSelectSQLStatement::ModifyStatementInNormalState(const TokenPtr& token) {
    ClauseStatement::ModifyStatementInNormalState(token);
    if (StatusCode() != 0) throw Error(QString("Statement status code is %1").arg(StatusCode()));
}

void TqpSelectSQLStatement::DoBeforeStatementStateChange(TSelectStatementState) {
    // StatementState() is still the clause being left. The union is left only at the statement's
    // end, and that token goes to the nested statement so that it ends too.
    switch (StatementState()) {
        case sssFieldList: return fields_.CompleteParseAtPreviousToken();
        case sssFromList: return tables_.CompleteParseAtPreviousToken();
        case sssJoinClause: return JoinCaluses().CompleteParseAtPreviousToken();
        case sssWhereClause: return where_->CompleteParseAtPreviousToken();
        case sssGroupBy: return groupBy_->CompleteParseAtPreviousToken();
        case sssHavingClause: return having_->CompleteParseAtPreviousToken();
        case sssOrderBy: return orderBy_->CompleteParseAtPreviousToken();
        case sssUnion: return nextUnionPart_->DoTokenAdded(CurrentToken());
        default: return;
    }
}

void TqpSelectSQLStatement::DoAfterStatementStateChange() {
    // Called for all four, as a clause that the text skips must exist too once the parse has
    // passed it.
    Provide(where_, sssWhereClause);
    Provide(groupBy_, sssGroupBy);
    Provide(having_, sssHavingClause);
    Provide(orderBy_, sssOrderBy);
    if (StatementState() == sssUnion)
        nextUnionPart_ = std::make_unique<TqpSelectSQLStatement>(
            StatementOrigin{.parser = OwnerParser(), .enclosing = &CurrentSQL()});
}

void TqpSelectSQLStatement::HandToClause(const TokenPtr& token, bool opening) {
    const TSelectStatementState state = StatementState();
    // SELECT, FROM and UNION stop here; the opening keywords of the other clauses are handed on to
    // the clause itself.
    if (opening && (state == sssFieldList || state == sssFromList || state == sssUnion)) return;
    switch (state) {
        case sssFieldList: return ReadSelectList(token);
        case sssFromList: return tables_.ExecuteTokenAdded(token);
        case sssJoinClause: return JoinCaluses().ExecuteTokenAdded(token);
        case sssWhereClause: return where_->ExecuteTokenAdded(token);
        case sssGroupBy: return groupBy_->ExecuteTokenAdded(token);
        case sssHavingClause: return having_->ExecuteTokenAdded(token);
        case sssOrderBy: return orderBy_->ExecuteTokenAdded(token);
        case sssUnion: return nextUnionPart_->DoTokenAdded(token);
        default: return;
    }
}

void TqpSelectSQLStatement::ReadSelectList(const TokenPtr& token) {
    // Only ahead of the first field: the word sets the type and enters no field.
    if (fields_.IsEmpty() && token->IsOneOf({"ALL", "DISTINCT"}))
        selectType_ = token->TokenSymbolIs("ALL") ? sstSelectAll : sstSelectDistinct;
    else
        fields_.ExecuteTokenAdded(token);
}

}  // namespace zolmar::vexora
