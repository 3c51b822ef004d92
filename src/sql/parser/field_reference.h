// A column name or "*", with or without qualifiers.
#pragma once

#include "sql/parser/expression_part.h"
#include "sql/parser/part_list.h"
#include "sql/parser/qualified_name.h"

namespace zolmar::vexora {

class TqpSQLFieldReference : public TqpSQLExpressionPart {
public:
    using TqpSQLExpressionPart::TqpSQLExpressionPart;
    TqpSQLExpressionPartType ExpressionType() const override { return eptFieldRef; }

    QString FieldName() const { return TextAt(name_.NameToken()); }
    void SetFieldName(const QString& name) { ReplaceToken(name_.NameToken(), name, "Field name"); }
    QString FieldPrefix() const { return name_.Prefix(); }
    void SetFieldPrefix(const QString& prefix) { name_.SetPrefix(prefix); }
    const TokenBookmark& FieldNameToken() const { return name_.NameToken(); }
    TqpSQLTokenList* FieldPrefixies() const { return name_.Prefixes(); }

protected:
    // Also decides what may follow a period, so "t.*" is accepted as well as "t.a".
    bool IsValidFirstToken(const TqpSQLTokenObj& token) const override;
    // Fillers are valid between any two tokens, so "t . a" is still one reference.
    bool IsValidNextToken(const TqpSQLTokenObj& token) const override;
    QString GetInvalidTokenMessage() const override;
    // Registration happens as the parse starts, before it is known whether the reference turns out
    // valid.
    void StartParse() override { RegisterIn(Registry::FieldReferences); }
    void Interpret(const TokenPtr& token) override;
    // False before the first name and straight after a period, since a name or "*" must still
    // come.
    bool IsWhole() const override { return !lastWasPeriod_; }
    void CompleteParse() override;
    void ReleaseParseData() override;

private:
    // Marked by CompleteParse and forgotten by ReleaseParseData, so the accessors above depend on
    // a completed parse.
    QualifiedName name_{*this};
    bool lastWasPeriod_ = true;  // a name is expected
};

class TqpSQLFieldList : public PartList<TqpSQLFieldReference> {
public:
    using PartList::PartList;
};

}  // namespace zolmar::vexora
