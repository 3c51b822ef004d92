/*
 * Reads one table entry token by token. Hint words are filtered out first, then tokens go to the
 * reference until it is complete, and after that to the alias reader. What kind of reference it is
 * shows only as tokens arrive, so a table name can still turn into a procedure call.
 */
#include "sql/parser/table.h"

#include <algorithm>

namespace zolmar::vexora {

bool TqpSQLTableReference::IsValidNextToken(const TqpSQLTokenObj& token) const {
    return token.IsName() || token.IsFiller() || token.Is(stPeriod);
}

void TqpSQLTableReference::Interpret(const TokenPtr& token) {
    if (token->IsName()) lastName_ = token;
}

void TqpSQLTableReference::CompleteParse() {
    // Cuts the window back to the last name, so "dbo.T " ends at "T" before the name is marked.
    ShrinkWhile([this](const TqpSQLTokenObj& token) { return &token != lastName_.get(); });
    name_.Mark();
}

bool TqpSQLTable::PassesOver(const TqpSQLTokenObj& token) {
    // While a bracket of the reference is open, the hint filter is not asked: a WITH in there
    // belongs to the sub-select or call.
    const bool inBrackets = reference_ && !reference_->CanParseEnd();
    return (!inBrackets && hints_.Skips(token)) || TqpSQLStatementPart::PassesOver(token);
}

void TqpSQLTable::Interpret(const TokenPtr& token) {
    // A name after a filler begins the alias. In "T a" the blank sets the flag and "a" completes
    // the reference; in "dbo.T" the "T" follows a period and stays in the name.
    if (lastWasDelimiter_ && token->CanBeAlias() && reference_ && reference_->CanParseEnd())
        reference_->CompleteParseAtPreviousToken();
    lastWasDelimiter_ = token->IsFiller();
    if (reference_ && reference_->ParseComplete())
        ReadAlias(*token);
    else
        ReadReference(token);
}

// Reread replays the whole window, which already holds this token, so it is not passed on again.
// For "f(" the new part is built before the old table reference is destroyed, and that one then
// leaves the stack from below it.
void TqpSQLTable::ReadReference(const TokenPtr& token) {
    if (!reference_ && token->IsName())
        reference_ = Reread<TqpSQLTableReference>();
    else if (!reference_ && token->Is(stLParen))
        reference_ = Reread<TqpSQLSelectReference>();
    else if (TableReference() && token->Is(stLParen))
        reference_ = Reread<TqpSQLStoredProcReference>();
    else if (reference_ && reference_->IsTokenValid(*token))
        reference_->ExecuteTokenAdded(token);
    else
        Refuse(token);
}

void TqpSQLTable::ReadAlias(const TqpSQLTokenObj& token) {
    if (!IsAliasAllowed) throw EqpSQLParserException("Alias not allowed for table reference");
    if (token.IsFiller() || token.TokenSymbolIs("AS")) return;
    // Does not throw here; the mark makes the next token, or an attempt to complete the part,
    // fail.
    if (!token.CanBeAlias()) return SetIsInvalid(true);
    alias_ = GetBookmark();
    SetParseComplete();
}

void TqpSQLTable::CompleteParse() {
    if (!reference_ || alias_) return;
    reference_->CompleteParseAtPreviousToken();
    const TokenPtr last = reference_->LastItem();
    // Without an alias the entry ends with its reference: "T WITH (NOLOCK)" shrinks to "T".
    ShrinkWhile([&](const TqpSQLTokenObj& token) { return &token != last.get(); });
}

void TqpSQLTable::ReleaseParseData() {
    reference_.reset();
    alias_.reset();
    hints_ = {};
    lastWasDelimiter_ = false;
}

void TqpSQLTable::SetTableName(const QString& name) {
    if (TableReference()) TableReference()->SetTableName(name);
}

void TqpSQLTable::SetTablePrefix(const QString& prefix) {
    if (TableReference()) TableReference()->SetTablePrefix(prefix);
}

void TqpSQLTable::SetTableAlias(const QString& alias) {
    // Comes first, so setting the present alias again is accepted even where aliases are not
    // allowed.
    if (alias == TableAlias()) return;
    if (!IsAliasAllowed) throw Error("Using table alias is not allowed");
    if (Tokenize(alias).empty())
        throw EqpLinkListError("Either Bof or Eof is true - no current item for the operation");
    if (alias_ || !reference_)
        ReplaceToken(alias_, alias, "Table alias");
    else
        alias_ = InsertWordAfter(*reference_, SingleToken(alias, "Table alias"));
}

TokenPtr TqpSQLTableList::NameTokenOf(const TqpSQLTable& entry) {
    if (const auto* table = entry.TableReference(); table && table->TableNameToken())
        return table->TableNameToken()->TokenObj();
    const Tokens tokens = entry.Items();
    const auto name = std::ranges::find_if(tokens, &TqpSQLTokenObj::IsName);
    return name == tokens.end() ? nullptr : *name;
}

QString TqpSQLTableList::TableName(const TqpSQLTable& entry) {
    const TokenPtr name = NameTokenOf(entry);
    return name ? CleanAndTrim(name->TokenAsString()) : QString();
}

QString TqpSQLTableList::TableAlias(const TqpSQLTable& entry) {
    const auto isHint = [](const TokenPtr& token) { return token->IsOneOf({"WITH", "NOLOCK"}); };
    // A hint is inside the window only if an alias follows it. "T WITH (NOLOCK) a" therefore gives
    // no alias, while "T a WITH (NOLOCK)" gives "a". Sub-selects are exempt because their own text
    // may hold these words.
    if (!entry.IsSubSelect() && std::ranges::any_of(entry.Items(), isHint)) return {};
    return CleanAndTrim(entry.TableAlias());
}

}  // namespace zolmar::vexora
