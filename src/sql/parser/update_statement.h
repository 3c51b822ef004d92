// UPDATE. Each assignment is one expression.
#pragma once

#include "sql/parser/clause_statement.h"
#include "sql/parser/table.h"

namespace zolmar::vexora {

enum TUpdateStatementState { ussNone, ussUpdateTable, ussFieldList, ussWhereClause, ussStatementComplete };

class TqpUpdateSQLStatement : public ClauseStatement<TUpdateStatementState, ussStatementComplete> {
public:
    explicit TqpUpdateSQLStatement(const StatementOrigin& origin);

    TSQLStatementType StatementType() const override { return sstUpdate; }
    TqpSQLTable& StatementTable() { return table_; }
    TqpSQLExpressionList& UpdateExpressions() { return assignments_; }
    // Null until the parse has come that far; empty in a complete statement without WHERE.
    TqpSQLWhereExpression* WhereClause() const { return where_.get(); }

protected:
    const Grammar& GetGrammar() const override;
    void DoBeforeStatementStateChange(TUpdateStatementState next) override;
    void DoAfterStatementStateChange() override { Provide(where_, ussWhereClause); }
    void HandToClause(const TokenPtr& token, bool opening) override;

private:
    TqpSQLTable table_{*this};
    TqpSQLExpressionList assignments_{*this};
    std::unique_ptr<TqpSQLWhereExpression> where_;
};

}  // namespace zolmar::vexora
