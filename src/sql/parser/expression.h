// Expressions of several parts: values, lists of values, and the conditions of WHERE, ON and HAVING.
#pragma once

#include "sql/parser/expression_builder.h"
#include "sql/parser/part_list.h"

namespace zolmar::vexora {

class TqpSQLMultipartExpression : public TqpSQLExpressionPart {
public:
    using TqpSQLExpressionPart::TqpSQLExpressionPart;
    TqpSQLExpressionPartType ExpressionType() const override { return eptMultipart; }

    TqpSQLExpressionPart* FirstSubPart() const { return parts_.empty() ? nullptr : parts_.front().get(); }
    // During the parse this may be a part that is still receiving tokens.
    TqpSQLExpressionPart* LastSubPart() const { return parts_.empty() ? nullptr : parts_.back().get(); }

protected:
    void Interpret(const TokenPtr& token) override;
    bool IsWhole() const override;
    void CompleteParse() override;
    void ReleaseParseData() override;
    // Closes what is still open but leaves trailing fillers in place, so that ConditionClause can
    // choose which of them to drop.
    void CompleteSubParts();

private:
    TqpSQLExpressionPart* PartInParse() const;
    void BuildScannedPart();

    // Owns the parts. When the vector grows the parts themselves stay where they are, so the plain
    // pointers that link neighbours hold until ReleaseParseData.
    std::vector<std::unique_ptr<TqpSQLExpressionPart>> parts_;
    // Set while the kind of the next part is undecided, and null again once that part is built.
    // IsWhole therefore asks the scanner first.
    std::unique_ptr<TqpSQLExpressionPartBuilder> scanner_;
};

// Adds nothing to its base; it is the type used for the body of a bracket and the items of a list,
// whereas the conditions derive from the base directly.
class TqpSQLExpression : public TqpSQLMultipartExpression {
public:
    using TqpSQLMultipartExpression::TqpSQLMultipartExpression;
};

class TqpSQLExpressionList : public PartList<TqpSQLExpression> {
public:
    using PartList::PartList;
};

// A condition behind a keyword. Its text is read without the keyword, and set with or without it.
class ConditionClause : public TqpSQLMultipartExpression {
public:
    using TqpSQLMultipartExpression::TqpSQLMultipartExpression;

    // Drops one keyword, so "where a = 1" is read as "a = 1".
    QString AsString() const override { return WithoutKeywords(Items(), 1); }
    void SetAsString(const QString& text) override;

protected:
    // Must be a single word: Interpret skips one token and AsString drops one keyword.
    virtual QString Keyword() const = 0;
    virtual QString MissingKeywordMessage() const = 0;

    // Throws when the first item is another word, which is why SetAsString supplies the keyword
    // before the text is parsed.
    void StartParse() override;
    void Interpret(const TokenPtr& token) override;
    // Does not call the base version, since that would drop the comments at the end along with the
    // other fillers.
    void CompleteParse() override;
};

// This clause and the two below differ in keyword and error text alone; the parse itself is in
// ConditionClause.
class TqpSQLWhereExpression : public ConditionClause {
public:
    using ConditionClause::ConditionClause;

protected:
    QString Keyword() const override { return "where"; }
    QString MissingKeywordMessage() const override {
        return R"(Where clause must start with "where" keyword)";
    }
};

class TqpJoinOnPredicate : public ConditionClause {
public:
    using ConditionClause::ConditionClause;

protected:
    QString Keyword() const override { return "on"; }
    QString MissingKeywordMessage() const override {
        return R"(JOIN ON predicate must start with "ON" keyword)";
    }
};

class TqpHavingClause : public ConditionClause {
public:
    using ConditionClause::ConditionClause;

protected:
    QString Keyword() const override { return "having"; }
    QString MissingKeywordMessage() const override {
        return R"(HAVING clause must start with "HAVING" keyword)";
    }
};

}  // namespace zolmar::vexora
