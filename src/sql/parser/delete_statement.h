// DELETE.
#pragma once

#include "sql/parser/clause_statement.h"
#include "sql/parser/table.h"

namespace zolmar::vexora {

enum TDeleteStatementState { dssNone, dssDeleteTable, dssWhereClause, dssStatementComplete };

class TqpDeleteSQLStatement : public ClauseStatement<TDeleteStatementState, dssStatementComplete> {
public:
    explicit TqpDeleteSQLStatement(const StatementOrigin& origin);

    TSQLStatementType StatementType() const override { return sstDelete; }
    TqpSQLTable& StatementTable() { return table_; }
    // Null until the parse has come that far; empty in a complete statement without WHERE.
    TqpSQLWhereExpression* WhereClause() const { return where_.get(); }

protected:
    const Grammar& GetGrammar() const override;
    void ModifyStatementInNormalState(const TokenPtr& token) override;
    void DoBeforeStatementStateChange(TDeleteStatementState next) override;
    // where_ is made right after the move, so that HandToClause finds it when it passes on the
    // WHERE that caused the move.
    void DoAfterStatementStateChange() override { Provide(where_, dssWhereClause); }
    void HandToClause(const TokenPtr& token, bool opening) override;

private:
    // Splits dssDeleteTable in two: false while FROM is awaited, true once the tokens of the table
    // may come.
    bool fromRead_ = false;
    // Exists from the start, unlike where_, so the constructor can forbid an alias before a token
    // is read.
    TqpSQLTable table_{*this};
    std::unique_ptr<TqpSQLWhereExpression> where_;
};

}  // namespace zolmar::vexora
