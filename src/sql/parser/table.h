// The entries of FROM, and the tables of JOIN, INSERT, UPDATE and DELETE: a table name, a procedure
// call or a sub-select, and then perhaps an alias.
#pragma once

#include "sql/parser/bracketed_parts.h"
#include "sql/parser/qualified_name.h"
#include "sql/parser/table_hints.h"

namespace zolmar::vexora {

// The common type lets a table entry hold any kind of reference and tell them apart by a cast.
class TqpSQLDataReference : public TqpSQLStatementPart {
public:
    using TqpSQLStatementPart::TqpSQLStatementPart;
};

class TqpSQLTableReference : public TqpSQLDataReference {
public:
    using TqpSQLDataReference::TqpSQLDataReference;

    // The name is marked in CompleteParse, so it is to be read once the reference is complete.
    QString TableName() const { return TextAt(name_.NameToken()); }
    void SetTableName(const QString& name) { ReplaceToken(name_.NameToken(), name, "Table name"); }
    QString TablePrefix() const { return name_.Prefix(); }
    void SetTablePrefix(const QString& prefix) { name_.SetPrefix(prefix); }
    const TokenBookmark& TableNameToken() const { return name_.NameToken(); }
    TqpSQLTokenList* TablePrefixies() const { return name_.Prefixes(); }

protected:
    bool IsValidFirstToken(const TqpSQLTokenObj& token) const override { return token.IsName(); }
    bool IsValidNextToken(const TqpSQLTokenObj& token) const override;
    void Interpret(const TokenPtr& token) override;
    void CompleteParse() override;
    // lastName_ needs no reset: the first token must be a name, and Interpret overwrites it at
    // once.
    void ReleaseParseData() override { name_.Forget(); }

private:
    QualifiedName name_{*this};
    TokenPtr lastName_;  // the window may also span the words of a hint
};

class TqpSQLStoredProcReference : public Call<TqpSQLDataReference, TqpSQLExpressionList> {
public:
    using Call::Call;

    QString StoredProcedureName() const { return TextAt(name_); }
    void SetStoredProcedureName(const QString& name) { ReplaceToken(name_, name, "Stored procedure name"); }
    // Borrowed; the part keeps ownership.
    TqpSQLExpressionList* StoredProcedureParameters() const { return arguments_.get(); }
};

// A SELECT in brackets used as a table, chosen when "(" is the entry's first token.
class TqpSQLSelectReference : public EnclosedSelect<TqpSQLDataReference> {
public:
    using EnclosedSelect::EnclosedSelect;
};

// One entry, such as "T AS a". It has no reference at first, then an open one, then a complete one
// that waits for an alias; the alias completes the entry at once.
class TqpSQLTable : public TqpSQLStatementPart {
public:
    using TqpSQLStatementPart::TqpSQLStatementPart;

    // Must be set before the tokens arrive, as it is checked when the alias is read. A reparse
    // leaves it as it is.
    bool IsAliasAllowed = true;

    // Null until the reference has begun. The object is replaced when "(" turns a name into a
    // procedure call, so the pointer must not be kept from one token to the next.
    TqpSQLDataReference* DataReference() const { return reference_.get(); }
    // Null for a procedure or a sub-select, which have neither name nor prefix.
    TqpSQLTableReference* TableReference() const {
        return dynamic_cast<TqpSQLTableReference*>(DataReference());
    }
    bool IsSubSelect() const { return dynamic_cast<TqpSQLSelectReference*>(DataReference()) != nullptr; }
    QString TableName() const { return TableReference() ? TableReference()->TableName() : QString(); }
    void SetTableName(const QString& name);
    QString TablePrefix() const { return TableReference() ? TableReference()->TablePrefix() : QString(); }
    void SetTablePrefix(const QString& prefix);
    QString TableAlias() const { return TextAt(alias_); }
    void SetTableAlias(const QString& alias);
    const TokenBookmark& TableAliasToken() const { return alias_; }

protected:
    bool PassesOver(const TqpSQLTokenObj& token) override;
    // Registers at the first token, so the entry is listed before its name is complete.
    void StartParse() override { RegisterIn(Registry::Tables); }
    void Interpret(const TokenPtr& token) override;
    // "T WITH (" is not whole although its reference is, because the hint is still open.
    bool IsWhole() const override { return reference_ && reference_->CanParseEnd() && hints_.IsWhole(); }
    void CompleteParse() override;
    void ReleaseParseData() override;

private:
    void ReadReference(const TokenPtr& token);
    void ReadAlias(const TqpSQLTokenObj& token);

    std::unique_ptr<TqpSQLDataReference> reference_;
    TokenBookmark alias_;
    TableHints hints_;
    bool lastWasDelimiter_ = false;
};

// The list has a hint state of its own, for hints that come when no entry is open; each entry
// keeps another for those within it.
class TqpSQLTableList : public PartList<TqpSQLTable> {
public:
    using PartList::PartList;

    // Of any entry: the name of its table or procedure ("SELECT" for a sub-select), and its alias
    // unless a hint comes first.
    static TokenPtr NameTokenOf(const TqpSQLTable& entry);
    static QString TableName(const TqpSQLTable& entry);
    static QString TableAlias(const TqpSQLTable& entry);
    // Of the current entry.
    QString TableName() const { return TableName(CurrentItem()); }
    QString TableAlias() const { return TableAlias(CurrentItem()); }

    // An open hint after the last entry keeps the list from ending.
    bool CanParseEnd() const override { return hints_.IsWhole() && PartList::CanParseEnd(); }

protected:
    // While an entry is open this filter is not asked, and its state stays put.
    bool Intercepts(const TqpSQLTokenObj& token) override { return !CurrentPart() && hints_.Skips(token); }
    void InitializeListParse() override { hints_ = {}; }

private:
    TableHints hints_;
};

}  // namespace zolmar::vexora
