// INSERT, with VALUES or with a SELECT.
#pragma once

#include "sql/parser/clause_statement.h"
#include "sql/parser/field_reference.h"
#include "sql/parser/table.h"

namespace zolmar::vexora {

// issColumnList, issAfterColumnList and issAfterInsertValues are reached without a keyword,
// through parentheses or the end of the value list.
enum TInsertStatementState {
    issNone,
    issInsertInto,
    issInsertTable,
    issColumnList,
    issAfterColumnList,
    issInsertValues,
    issAfterInsertValues,
    issInsertSelect,
    issStatementComplete,
};

// Owns the parts it reads; the accessors hand out plain pointers or references that are valid no
// longer than the statement.
class TqpInsertSQLStatement : public ClauseStatement<TInsertStatementState, issStatementComplete> {
public:
    explicit TqpInsertSQLStatement(const StatementOrigin& origin);

    TSQLStatementType StatementType() const override { return sstInsert; }
    TqpSQLTable& StatementTable() { return table_; }
    // Null where the statement has none.
    TqpSQLFieldList* InsertFields() const { return fields_.get(); }
    // The grammar has no path between VALUES and SELECT, so one statement is not meant to have
    // both this and SelectStm.
    TqpSQLExpressionList* InsertValues() const { return values_.get(); }
    TqpCustomSQLStatement* SelectStm() const { return select_.get(); }

protected:
    const Grammar& GetGrammar() const override;
    TInsertStatementState GetNextStatementState(const TqpSQLTokenObj& token) const override;
    void DoBeforeStatementStateChange(TInsertStatementState next) override;
    void DoAfterStatementStateChange() override;
    void HandToClause(const TokenPtr& token, bool opening) override;

private:
    void ReadTable(const TokenPtr& token);

    // Present from construction, unlike the parts below, which are created when their clause
    // begins.
    TqpSQLTable table_{*this};
    std::unique_ptr<TqpSQLFieldList> fields_;
    std::unique_ptr<TqpSQLExpressionList> values_;
    std::unique_ptr<TqpCustomSQLStatement> select_;
};

}  // namespace zolmar::vexora
