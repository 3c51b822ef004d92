// The base of every statement: its text as a chain of tokens, the clause parsers that are open, and
// the registries of the fields and tables met anywhere in it.
#pragma once

#include <array>

#include "sql/parser/clause_level.h"
#include "sql/parser/list_of_token_lists.h"

namespace zolmar::vexora {

class TqpAdvancedSQLParser;
class TqpNoSQLStatement;
class TqpSQLStatementPart;

enum TSQLStatementType {
    sstSelect,
    sstInsert,
    sstUpdate,
    sstDelete,
    sstCreate,
    sstAlter,
    sstDrop,
    sstUnknown,
    sstNoStatementFound,
};

enum class Registry { FieldReferences, Fields, Tables };

constexpr int kStatusMisplacedWord = 257;
constexpr int kStatusMisplacedSign = 258;

struct StatementOrigin {
    TqpAdvancedSQLParser& parser;
    // For a sub-statement: the window of its owner that its text will lie in.
    TqpSQLTokenList* enclosing = nullptr;
    // What collected the text before the first word. Its tokens are taken over.
    TqpNoSQLStatement* predecessor = nullptr;
};

class TqpCustomSQLStatement {
public:
    explicit TqpCustomSQLStatement(const StatementOrigin& origin);
    TqpCustomSQLStatement(const TqpCustomSQLStatement&) = delete;
    TqpCustomSQLStatement& operator=(const TqpCustomSQLStatement&) = delete;
    virtual ~TqpCustomSQLStatement() = default;

    virtual TSQLStatementType StatementType() const = 0;
    QString AsString() const { return currentSQL_->AsString(); }
    // The text that the parts edit, and the text as it was read. A sub-statement has only the first.
    TqpSQLTokenHolderList& CurrentSQL() const { return *currentSQL_; }
    const TqpSQLTokenHolderList& OriginalSQL() const { return originalSQL_ ? *originalSQL_ : *currentSQL_; }
    // Not 0 once the grammar has refused a token; the rest of the text is then only collected.
    int StatusCode() const { return statusCode_; }
    void SetStatusCode(int code) { statusCode_ = code; }
    // Empties the text and the registries.
    void Clear();

    // These include what sub-statements hold.
    TqpListOfSQLTokenLists& AllFieldReferences() { return Of(Registry::FieldReferences); }
    TqpListOfSQLTokenLists& AllFields() { return Of(Registry::Fields); }
    TqpListOfSQLTokenLists& AllTables() { return Of(Registry::Tables); }
    void Register(Registry registry, TqpSQLTokenList& part);
    void Deregister(Registry registry, const TqpSQLTokenList& part);

    // Appends the parser's current token and handles it.
    void DoTokenParsed();
    // Handles a token that is in the text already.
    void DoTokenAdded(const TokenPtr& token);
    // A SELECT whose text will lie in that window of this statement.
    std::unique_ptr<TqpCustomSQLStatement> CreateOwnedSelect(TqpSQLTokenList& enclosing) const;
    void FinishSubStatement();
    bool CanParseEnd() const;
    bool InBrackets() const { return level_.InBrackets(); }

    TqpSQLStatementPart* TopStatementPart() const { return partStack_.empty() ? nullptr : partStack_.back(); }
    void PushStatementPart(TqpSQLStatementPart& part) { partStack_.push_back(&part); }
    void PopStatementPart(const TqpSQLStatementPart& part);
    // For a part that is dropped before it is complete.
    void AbandonStatementPart(const TqpSQLStatementPart& part) { std::erase(partStack_, &part); }

protected:
    virtual void ModifyStatementInNormalState(const TokenPtr&) {}
    virtual void ModifyStatementInErrorState(const TokenPtr&) {}
    void DoStatementComplete();

    static bool IsStatementEnd(const TqpSQLTokenObj& token);
    bool MayBeKeyword(const TqpSQLTokenObj& token) const;
    TqpAdvancedSQLParser& OwnerParser() const { return ownerParser_; }
    const TokenPtr& CurrentToken() const { return currentToken_; }
    // Inserts a placeholder before the current token.
    TokenPtr InsertPlaceHolder();

private:
    TqpListOfSQLTokenLists& Of(Registry registry) { return registries_[static_cast<size_t>(registry)]; }

    TqpAdvancedSQLParser& ownerParser_;
    TqpCustomSQLStatement* ownerStm_ = nullptr;
    std::unique_ptr<TqpSQLTokenHolderList> currentSQL_;
    std::unique_ptr<TqpSQLTokenHolderList> originalSQL_;
    std::array<TqpListOfSQLTokenLists, 3> registries_;
    std::vector<TqpSQLStatementPart*> partStack_;
    TokenPtr currentToken_;
    ClauseLevel level_;
    int statusCode_ = 0;
};

// Collects what comes before the first word.
class TqpNoSQLStatement : public TqpCustomSQLStatement {
public:
    using TqpCustomSQLStatement::TqpCustomSQLStatement;
    TSQLStatementType StatementType() const override { return sstNoStatementFound; }
};

// Collects a text whose first word has no statement class.
class TqpUnkownSQLStatement : public TqpCustomSQLStatement {
public:
    using TqpCustomSQLStatement::TqpCustomSQLStatement;
    TSQLStatementType StatementType() const override { return sstUnknown; }
};

// A class of statement is known by the function that makes one: StatementClass<TqpSelectSQLStatement>.
using TqpSQLSTatementClass = std::unique_ptr<TqpCustomSQLStatement> (*)(const StatementOrigin&);

template <typename Statement>
std::unique_ptr<TqpCustomSQLStatement> StatementClass(const StatementOrigin& origin) {
    return std::make_unique<Statement>(origin);
}

}  // namespace zolmar::vexora
