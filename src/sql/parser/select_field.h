// The select list. A field is a column or an expression, and then perhaps an alias.
#pragma once

#include "sql/parser/expression.h"
#include "sql/parser/field_reference.h"

namespace zolmar::vexora {

class TqpSQLSelectExpression : public TqpSQLExpression {
public:
    using TqpSQLExpression::TqpSQLExpression;

protected:
    bool IsWhole() const override;
    void Interpret(const TokenPtr& token) override;
    void ReleaseParseData() override;

private:
    // Remembered, so that the question is not asked of every token again at every token.
    bool hasTop_ = false;
};

class TqpSQLSelectField : public TqpSQLStatementPart {
public:
    using TqpSQLStatementPart::TqpSQLStatementPart;

    TqpSQLExpressionBase* ValueExpression() const { return value_.get(); }
    // Null for an expression, which has neither name nor prefix.
    TqpSQLFieldReference* FieldRef() const { return dynamic_cast<TqpSQLFieldReference*>(value_.get()); }
    QString FieldName() const { return FieldRef() ? FieldRef()->FieldName() : QString(); }
    void SetFieldName(const QString& name);
    QString FieldPrefix() const { return FieldRef() ? FieldRef()->FieldPrefix() : QString(); }
    void SetFieldPrefix(const QString& prefix);
    QString FieldAlias() const { return TextAt(alias_); }
    void SetFieldAlias(const QString& alias);
    const TokenBookmark& FieldAliasToken() const { return alias_; }

protected:
    void StartParse() override;
    void Interpret(const TokenPtr& token) override;
    bool IsWhole() const override { return value_ && value_->CanParseEnd() && openCases_ == 0; }
    void CompleteParse() override;
    void ReleaseParseData() override;

private:
    bool EndsValue(const TqpSQLTokenObj& token) const;
    void ReadValue(const TokenPtr& token);
    TqpSQLFieldReference& RequireFieldRef() const;

    std::unique_ptr<TqpSQLExpressionBase> value_;
    TokenBookmark alias_;
    bool lastWasDelimiter_ = false;
    bool afterBar_ = false;  // the last sign was that of "||"
    int openCases_ = 0;
};

class TqpSQLSelectFieldList : public PartList<TqpSQLSelectField> {
public:
    using PartList::PartList;
};

}  // namespace zolmar::vexora
