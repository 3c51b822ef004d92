// The base of the clauses that are lists: one statement part for each element, made as it arrives.
#pragma once

#include "sql/parser/statement_part.h"

namespace zolmar::vexora {

class TqpSQLStatementPartList : public TqpListOfSQLTokenLists {
public:
    explicit TqpSQLStatementPartList(TqpCustomSQLStatement& owner) : tokenList_(&owner.CurrentSQL()) {}
    explicit TqpSQLStatementPartList(TqpSQLTokenList* enclosing) : tokenList_(enclosing) {}

    // The list stands between brackets, which belong to no item.
    bool ParenEnclosedList = false;

    // The window on the whole list, with its commas and blanks.
    TqpSQLTokenList& TokenList() { return tokenList_; }
    QString AsString() const override { return tokenList_.AsString(); }
    // Parses the text in the place of the present one. A text that is refused changes nothing.
    virtual void SetAsString(const QString& text);
    // Both take the items and their text out of the statement.
    void Clear() override { SetAsString({}); }
    void RestartParse();

    void ExecuteTokenAdded(const TokenPtr& token);
    virtual bool CanParseEnd() const;
    bool ParseComplete() const { return parseComplete_; }
    // Ends the list; an error unless it is whole.
    void CompleteParseAtPreviousToken();
    // Makes this the list of a clause that is not written, standing at the placeholder.
    void CompleteEmpty(const TokenPtr& placeHolder);

protected:
    virtual std::shared_ptr<TqpSQLStatementPart> NewItemPart(const TqpSQLTokenObj& first) = 0;
    // Sees each token before the items do; true when the token is for none of them.
    virtual bool Intercepts(const TqpSQLTokenObj&) { return false; }
    virtual void InitializeListParse() {}

    TqpSQLStatementPart* CurrentPart() const { return currentPart_; }
    void CompleteCurrentPart();
    Tokens ListTokens() const { return tokenList_.Items(); }

private:
    void Distribute(const TokenPtr& token);
    void Forget();

    TqpSQLTokenList tokenList_;
    TqpSQLStatementPart* currentPart_ = nullptr;
    bool parseStarted_ = false;
    bool parseComplete_ = false;
};

template <typename Part>
class PartList : public TqpSQLStatementPartList {
public:
    using TqpSQLStatementPartList::TqpSQLStatementPartList;

    std::vector<Part*> Items() const { return Members<Part>(); }
    Part& CurrentItem() const { return dynamic_cast<Part&>(TqpSQLStatementPartList::CurrentItem()); }

protected:
    std::shared_ptr<TqpSQLStatementPart> NewItemPart(const TqpSQLTokenObj&) override {
        return std::make_shared<Part>(&TokenList());
    }
};

}  // namespace zolmar::vexora
