/*
 * Reads one element of the select list. The value starts as a column reference and is read again
 * as an expression once a token does not fit; a word after a blank that can't continue a whole
 * value is taken as the alias and completes the field. The setters edit the parsed field
 * afterwards, name and prefix only where it is a column.
 */
#include "sql/parser/select_field.h"

#include "sql/parser/parser.h"

namespace zolmar::vexora {

// The star of "TOP 10 *" multiplies nothing.
bool TqpSQLSelectExpression::IsWhole() const {
    if (TqpSQLExpression::IsWhole()) return true;
    const TqpSQLExpressionPart* last = LastSubPart();
    // The last token first, so that a long part is not printed again at each token it takes.
    return hasTop_ && last && !last->IsEmpty() && last->LastItem()->IsSign('*') && last->AsString() == u"*";
}

void TqpSQLSelectExpression::Interpret(const TokenPtr& token) {
    hasTop_ = hasTop_ || token->TokenSymbolIs("TOP");
    TqpSQLExpression::Interpret(token);
}

void TqpSQLSelectExpression::ReleaseParseData() {
    hasTop_ = false;
    TqpSQLExpression::ReleaseParseData();
}

void TqpSQLSelectField::StartParse() {
    value_ = std::make_unique<TqpSQLFieldReference>(this);
    RegisterIn(Registry::Fields);
}

void TqpSQLSelectField::Interpret(const TokenPtr& token) {
    // Asked before lastWasDelimiter_ is updated, as it needs to know what stood before this token.
    // In A AS X the word AS ends the value and X becomes the alias.
    if (EndsValue(*token)) value_->CompleteParseAtPreviousToken();
    lastWasDelimiter_ = token->IsFiller();
    if (!value_->ParseComplete()) {
        ReadValue(token);
    } else if (token->CanBeAlias() && !token->TokenSymbolIs("AS")) {
        alias_ = GetBookmark();
        SetParseComplete();
    }
}

bool TqpSQLSelectField::EndsValue(const TqpSQLTokenObj& token) const {
    return lastWasDelimiter_ && !afterBar_ && token.CanBeAlias() &&
           !TqpAdvancedSQLParser::IsTokenOperator(token) && IsWhole();
}

void TqpSQLSelectField::ReadValue(const TokenPtr& token) {
    // Fillers leave afterBar_ alone, so in A || B the blank does not make B an alias.
    if (!token->IsFiller()) afterBar_ = token->IsSign('|');
    // Counted before the test below, so that CASE turns a column reference into an expression at
    // once; until its END no word can be an alias.
    if (token->TokenSymbolIs("CASE")) ++openCases_;
    if (token->TokenSymbolIs("END") && openCases_ > 0) --openCases_;

    if (FieldRef() && (openCases_ > 0 || !value_->IsTokenValid(*token)))
        value_ = Reread<TqpSQLSelectExpression>();
    else
        value_->ExecuteTokenAdded(token);
    // Only a star ends by itself, and it takes no alias.
    if (value_->ParseComplete()) SetParseComplete();
}

void TqpSQLSelectField::CompleteParse() {
    value_->CompleteParseAtPreviousToken();
    DropTrailingFillers();
}

void TqpSQLSelectField::ReleaseParseData() {
    value_.reset();
    alias_.reset();
    lastWasDelimiter_ = afterBar_ = false;
    openCases_ = 0;
}

TqpSQLFieldReference& TqpSQLSelectField::RequireFieldRef() const {
    if (!FieldRef()) throw Error("Can not change field attributes in expression");
    return *FieldRef();
}

void TqpSQLSelectField::SetFieldName(const QString& name) {
    // Setting the name it already has is allowed even for an expression, whose name is empty.
    if (name != FieldName()) RequireFieldRef().SetFieldName(name);
}

void TqpSQLSelectField::SetFieldPrefix(const QString& prefix) {
    if (prefix != FieldPrefix()) RequireFieldRef().SetFieldPrefix(prefix);
}

void TqpSQLSelectField::SetFieldAlias(const QString& alias) {
    if (alias_ || alias.isEmpty())
        ReplaceToken(alias_, alias, "Field alias");
    else
        alias_ = InsertWordAfter(*this, SingleToken(alias, "Field alias"));
}

}  // namespace zolmar::vexora
