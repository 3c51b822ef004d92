/*
 * Splits an INSERT into its table, column list and either VALUES or a SELECT, driven by states.
 * Keywords and the column list's parentheses move the state; leaving a state completes the part
 * that was being read, and entering one creates the next part. HandToClause gives the tokens in
 * between to the part of the current state. "INSERT INTO t (a) VALUES (1)" passes from
 * issInsertInto through issInsertTable, issColumnList, issAfterColumnList and issInsertValues to
 * issAfterInsertValues.
 */
#include "sql/parser/insert_statement.h"

namespace zolmar::vexora {

TqpInsertSQLStatement::TqpInsertSQLStatement(const StatementOrigin& origin) : ClauseStatement(origin) {
    table_.IsAliasAllowed = false;
}

const TqpInsertSQLStatement::Grammar& TqpInsertSQLStatement::GetGrammar() const {
    // Built once and shared by all INSERT statements. Column list states have no keyword here, as
    // GetNextStatementState finds them by their parentheses.
    static const Grammar kGrammar{.keywords = {{"INSERT", issInsertInto},
                                               {"INTO", issInsertTable},
                                               {"VALUES", issInsertValues},
                                               {"SELECT", issInsertSelect}},
                                  .allowedNext = {
                                      {issNone, {issInsertInto}},
                                      {issInsertInto, {issInsertTable}},
                                      {issInsertTable, {issColumnList, issInsertValues, issInsertSelect}},
                                      {issColumnList, {issAfterColumnList}},
                                      {issAfterColumnList, {issInsertValues, issInsertSelect}},
                                      {issInsertValues, {issAfterInsertValues}},
                                      {issAfterInsertValues, {issStatementComplete}},
                                      {issInsertSelect, {issStatementComplete}},
                                  }};
    return kGrammar;
}

TInsertStatementState TqpInsertSQLStatement::GetNextStatementState(const TqpSQLTokenObj& token) const {
    // Parentheses count only in these two states, so those around values or within the SELECT do
    // not open a column list.
    if (StatementState() == issInsertTable && token.Is(stLParen)) return issColumnList;
    if (StatementState() == issColumnList && token.Is(stRParen)) return issAfterColumnList;
    return ClauseStatement::GetNextStatementState(token);
}

void TqpInsertSQLStatement::DoBeforeStatementStateChange(TInsertStatementState) {
    // StatementState() is still the state being left. The pointers used here were set by
    // DoAfterStatementStateChange on entering that state.
    switch (StatementState()) {
        case issInsertTable: return table_.CompleteParseAtPreviousToken();
        case issColumnList: return fields_->CompleteParseAtPreviousToken();
        case issInsertValues: return values_->CompleteParseAtPreviousToken();
        case issInsertSelect: return select_->FinishSubStatement();
        default: return;
    }
}

void TqpInsertSQLStatement::DoAfterStatementStateChange() {
    if (StatementState() == issColumnList) {
        fields_ = std::make_unique<TqpSQLFieldList>(*this);
    } else if (StatementState() == issInsertValues) {
        values_ = std::make_unique<TqpSQLExpressionList>(*this);
        // The value list takes in its own parentheses, unlike the column list, whose "(" and ")"
        // change the state of the statement.
        values_->ParenEnclosedList = true;
    } else if (StatementState() == issInsertSelect) {
        select_ = CreateOwnedSelect(CurrentSQL());
    }
}

void TqpInsertSQLStatement::HandToClause(const TokenPtr& token, bool opening) {
    // The SELECT needs its opening word as its own first token, so this comes before the test that
    // drops the opening token of the other clauses.
    if (StatementState() == issInsertSelect) return select_->DoTokenAdded(token);
    if (opening) return;
    switch (StatementState()) {
        case issInsertInto:
            if (!token->IsFiller()) SetStatusCode(kStatusMisplacedWord);
            return;
        case issInsertTable: return ReadTable(token);
        case issColumnList: return fields_->ExecuteTokenAdded(token);
        case issInsertValues:
            values_->ExecuteTokenAdded(token);
            // No keyword ends the values, so the list itself tells when it is done.
            if (values_->ParseComplete()) SetStatementState(issAfterInsertValues);
            return;
        default: return;
    }
}

void TqpInsertSQLStatement::ReadTable(const TokenPtr& token) {
    if (!table_.ParseComplete())
        table_.ExecuteTokenAdded(token);
    else if (!token->IsFiller())
        throw EqpSQLInvalidParseState(
            QString("Waiting for insert column list/insert values but %1 found").arg(token->TokenAsString()));
}

}  // namespace zolmar::vexora
