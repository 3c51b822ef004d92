// SELECT, with its joins and unions.
#pragma once

#include "sql/parser/clause_statement.h"
#include "sql/parser/join_clause.h"
#include "sql/parser/ordering.h"
#include "sql/parser/select_field.h"

namespace zolmar::vexora {

// The states stand in the order in which the clauses are written, and JoinCaluses compares them by
// it, so a new one must go in its place.
enum TSelectStatementState {
    sssNone,
    sssFieldList,
    sssFromList,
    sssJoinClause,
    sssWhereClause,
    sssGroupBy,
    sssHavingClause,
    sssOrderBy,
    sssUnion,
    // Given to ClauseStatement as the state that ends the parse.
    sssStatementComplete,
};

enum TSelectStatementType { sstSelectAll, sstSelectDistinct };

// Unlike the other statements, it raises an Error as soon as its status code is set.
class TqpSelectSQLStatement : public ClauseStatement<TSelectStatementState, sssStatementComplete> {
public:
    using ClauseStatement::ClauseStatement;

    TSQLStatementType StatementType() const override { return sstSelect; }
    // A statement with neither ALL nor DISTINCT also answers sstSelectAll.
    TSelectStatementType SelectType() const { return selectType_; }
    TqpSQLSelectFieldList& StatementFields() { return fields_; }
    TqpSQLTableList& StatementTables() { return tables_; }
    // Makes the list on the first call, so a caller gets one even where no join is written.
    TqpJoinClauseList& JoinCaluses();
    // Null until the parse has come that far. A complete statement has all four, if only empty.
    TqpSQLWhereExpression* WhereClause() const { return where_.get(); }
    TqpSQLGroupByList* GroupByClause() const { return groupBy_.get(); }
    TqpHavingClause* HavingClause() const { return having_.get(); }
    TqpSQLOrderByList* OrderByClause() const { return orderBy_.get(); }
    // Null unless a UNION was read. It may have a next part of its own.
    TqpSelectSQLStatement* NextUnionPart() const { return nextUnionPart_.get(); }

protected:
    const Grammar& GetGrammar() const override;
    TSelectStatementState GetNextStatementState(const TqpSQLTokenObj& token) const override;
    void ModifyStatementInNormalState(const TokenPtr& token) override;
    void DoBeforeStatementStateChange(TSelectStatementState next) override;
    void DoAfterStatementStateChange() override;
    void HandToClause(const TokenPtr& token, bool opening) override;

private:
    void ReadSelectList(const TokenPtr& token);

    TSelectStatementType selectType_ = sstSelectAll;
    // The lists take CurrentSQL() from the base, which is built before them.
    TqpSQLSelectFieldList fields_{*this};
    TqpSQLTableList tables_{*this};
    std::unique_ptr<TqpJoinClauseList> joins_;
    std::unique_ptr<TqpSQLWhereExpression> where_;
    std::unique_ptr<TqpSQLGroupByList> groupBy_;
    std::unique_ptr<TqpHavingClause> having_;
    std::unique_ptr<TqpSQLOrderByList> orderBy_;
    // Owned here and destroyed before the base, whose token list it was given as its enclosing
    // one.
    std::unique_ptr<TqpSelectSQLStatement> nextUnionPart_;
};

}  // namespace zolmar::vexora
