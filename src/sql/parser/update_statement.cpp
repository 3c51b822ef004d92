/*
 * Routes the tokens of an UPDATE to its table, its assignments or its WHERE clause, depending on
 * the statement's state. The grammar says which keyword leads to which state, and a clause is
 * completed before the state moves on.
 */
#include "sql/parser/update_statement.h"

namespace zolmar::vexora {

TqpUpdateSQLStatement::TqpUpdateSQLStatement(const StatementOrigin& origin) : ClauseStatement(origin) {
    table_.IsAliasAllowed = false;
}

const TqpUpdateSQLStatement::Grammar& TqpUpdateSQLStatement::GetGrammar() const {
    // WHERE is optional but SET is not: a field list may lead straight to the complete state,
    // while the table may only be followed by the field list.
    static const Grammar kGrammar{
        .keywords = {{"UPDATE", ussUpdateTable}, {"SET", ussFieldList}, {"WHERE", ussWhereClause}},
        .allowedNext = {
            {ussNone, {ussUpdateTable}},
            {ussUpdateTable, {ussFieldList}},
            {ussFieldList, {ussWhereClause, ussStatementComplete}},
            {ussWhereClause, {ussStatementComplete}},
        }};
    return kGrammar;
}

void TqpUpdateSQLStatement::DoBeforeStatementStateChange(TUpdateStatementState) {
    // StatementState() is still the state being left, so this ends the clause that came before the
    // new one.
    switch (StatementState()) {
        case ussUpdateTable: return table_.CompleteParseAtPreviousToken();
        case ussFieldList: return assignments_.CompleteParseAtPreviousToken();
        case ussWhereClause: return where_->CompleteParseAtPreviousToken();
        default: return;
    }
}

void TqpUpdateSQLStatement::HandToClause(const TokenPtr& token, bool opening) {
    // Only the WHERE clause receives its opening token as well; the other two start with the token
    // after it.
    if (StatementState() == ussWhereClause) return where_->ExecuteTokenAdded(token);
    if (opening) return;
    if (StatementState() == ussUpdateTable) table_.ExecuteTokenAdded(token);
    if (StatementState() == ussFieldList) assignments_.ExecuteTokenAdded(token);
}

}  // namespace zolmar::vexora
