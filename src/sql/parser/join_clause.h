// The JOIN clauses of a SELECT.
#pragma once

#include "sql/parser/table.h"

namespace zolmar::vexora {

enum TqpJoinType { jtUnknown, jtInnerJoin, jtLeftOuterJoin, jtRightOuterJoin, jtFullOuterJoin };
enum TqpJoinParseState { jpsJoinType, jpsJoinTable, jpsOnPredicate };

// The type of the join that this word begins, or jtUnknown.
TqpJoinType JoinTypeOf(const TqpSQLTokenObj& word);

class TqpJoinClause : public TqpSQLStatementPart {
public:
    using TqpSQLStatementPart::TqpSQLStatementPart;

    TqpJoinType JoinType() const { return type_; }
    TqpJoinParseState ParseState() const;
    // Null until the parse has come that far.
    TqpSQLTable* JoinTable() const { return table_.get(); }
    TqpJoinOnPredicate* JoinOnPredicate() const { return predicate_.get(); }

protected:
    void Interpret(const TokenPtr& token) override;
    bool IsWhole() const override { return predicate_ && predicate_->CanParseEnd(); }
    void CompleteParse() override;
    void ReleaseParseData() override;

private:
    void ReadType(const TqpSQLTokenObj& token);
    void ReadTable(const TokenPtr& token);

    TqpJoinType type_ = jtUnknown;
    std::unique_ptr<TqpSQLTable> table_;
    TableHints hints_;  // those after the alias
    std::unique_ptr<TqpJoinOnPredicate> predicate_;
};

class TqpJoinClauseList : public PartList<TqpJoinClause> {
public:
    using PartList::PartList;

protected:
    bool Intercepts(const TqpSQLTokenObj& token) override;
    void InitializeListParse() override { level_ = {}; }

private:
    ClauseLevel level_;
};

}  // namespace zolmar::vexora
