/*
 * Parses DELETE with the shared clause machine, plus a step of its own between DELETE and the
 * table, where FROM must come. A token that changes the state first completes the clause being
 * left; the new state then decides which clause receives tokens.
 */
#include "sql/parser/delete_statement.h"

namespace zolmar::vexora {

TqpDeleteSQLStatement::TqpDeleteSQLStatement(const StatementOrigin& origin) : ClauseStatement(origin) {
    table_.IsAliasAllowed = false;
}

const TqpDeleteSQLStatement::Grammar& TqpDeleteSQLStatement::GetGrammar() const {
    static const Grammar kGrammar{.keywords = {{"DELETE", dssDeleteTable}, {"WHERE", dssWhereClause}},
                                  .allowedNext = {
                                      {dssNone, {dssDeleteTable}},
                                      {dssDeleteTable, {dssWhereClause, dssStatementComplete}},
                                      {dssWhereClause, {dssStatementComplete}},
                                  }};
    return kGrammar;
}

void TqpDeleteSQLStatement::ModifyStatementInNormalState(const TokenPtr& token) {
    // Waiting for FROM is not a state of its own, so until it is read the tokens bypass the
    // keyword table. "DELETE t" therefore sets the misplaced-word status, and so does "DELETE
    // WHERE".
    if (StatementState() != dssDeleteTable || fromRead_)
        ClauseStatement::ModifyStatementInNormalState(token);
    else if (token->TokenSymbolIs("FROM"))
        fromRead_ = true;
    else if (!token->IsFiller())
        SetStatusCode(token->Is(stSymbol) ? kStatusMisplacedWord : kStatusMisplacedSign);
}

void TqpDeleteSQLStatement::DoBeforeStatementStateChange(TDeleteStatementState) {
    // The token behind the move already belongs to what follows, so the clause ends one token
    // earlier.
    if (StatementState() == dssDeleteTable) table_.CompleteParseAtPreviousToken();
    if (StatementState() == dssWhereClause) where_->CompleteParseAtPreviousToken();
}

void TqpDeleteSQLStatement::HandToClause(const TokenPtr& token, bool opening) {
    // WHERE itself goes to its clause, which demands that keyword as its first item; DELETE is not
    // passed to the table.
    if (StatementState() == dssWhereClause) where_->ExecuteTokenAdded(token);
    if (StatementState() == dssDeleteTable && !opening) table_.ExecuteTokenAdded(token);
}

}  // namespace zolmar::vexora
