// A statement's text is one chain of tokens. A token list is that chain, or a window onto it.
#pragma once

#include <functional>
#include <typeinfo>

#include "sql/parser/double_list.h"
#include "sql/parser/token.h"

namespace zolmar::vexora {

class TqpCustomSQLStatement;

// The class's name without its namespace, for messages.
QString ClassName(const std::type_info& type);

class TqpSQLTokenListBookmark : public TqpDoubleListBookmark {
public:
    using TqpDoubleListBookmark::TqpDoubleListBookmark;

    TokenPtr TokenObj() const { return std::static_pointer_cast<TqpSQLTokenObj>(Item()); }
    void SetTokenObj(TokenPtr token) { SetItem(std::move(token)); }
};

using TokenBookmark = std::unique_ptr<TqpSQLTokenListBookmark>;

// Empty without a bookmark.
QString TextAt(const TokenBookmark& bookmark);
// Puts the one token of `text` in the place of the bookmark's; `what` names it in errors.
void ReplaceToken(const TokenBookmark& bookmark, const QString& text, const QString& what);

class TqpSQLTokenList : public TqpSharedDoubleList {
public:
    // Windows inside windows; a text nested deeper is refused, which bounds the parser's recursion.
    static constexpr int kMaxDepth = 256;

    // A chain of its own.
    TqpSQLTokenList() = default;
    // A window onto the statement's text from the current token of `mirrored` on.
    TqpSQLTokenList(TqpCustomSQLStatement& owner, TqpSQLTokenList& mirrored);
    // An empty window at the end of `enclosing`, which must outlive it. It widens through GrowTo.
    explicit TqpSQLTokenList(TqpSQLTokenList* enclosing);

    TqpCustomSQLStatement* OwnerStatement() const { return DataOwner() ? owner_ : nullptr; }
    TokenPtr CurrentItem() const { return Typed(TqpDoubleList::CurrentItem()); }
    TokenPtr FirstItem() const { return Typed(TqpDoubleList::FirstItem()); }
    TokenPtr LastItem() const { return Typed(TqpDoubleList::LastItem()); }
    Tokens Items() const { return ItemsAs<TqpSQLTokenObj>(); }
    TokenBookmark GetBookmark() { return TqpDoubleList::GetBookmark<TqpSQLTokenListBookmark>(); }

    virtual QString AsString() const { return TextOf(Items()); }
    // Appends the text's tokens, or a placeholder for an empty text.
    virtual void SetAsString(const QString& text);
    // Moves the cursor to a token of the window.
    virtual void ExecuteTokenAdded(const TokenPtr& token);

    // Makes the token the last and current one; the first call also makes it the first. False for
    // a token that does not lie ahead.
    bool GrowTo(const TokenPtr& token);
    // GrowTo, or the parser's error.
    void Take(const TokenPtr& token);
    // Leaves the last tokens that pass the test outside the window, but never the first.
    void ShrinkWhile(const std::function<bool(const TqpSQLTokenObj&)>& test);
    // Makes this an empty window right after `other`.
    void PlaceAfter(const TqpSQLTokenList& other);
    // Makes this a window on the tokens of `other` that come before the bookmark.
    void CoverUpTo(const TqpSQLTokenList& other, const TqpSQLTokenListBookmark& end);
    // Inserts a blank and the token after the last token of `inner`, and marks the token.
    TokenBookmark InsertWordAfter(const TqpSQLTokenList& inner, const TokenPtr& word);
    // Replaces the window's tokens, adding a blank where they would run into a neighbour.
    void Replace(const Tokens& tokens);
    // Replaces the window's text and has it parsed, after `release` has dropped the old parse. When
    // `parse` refuses the new text, the old one comes back.
    void Reparse(const QString& text, const std::function<void()>& release,
                 const std::function<void(const Tokens&)>& parse);

protected:
    TqpCustomSQLStatement* owner_ = nullptr;

private:
    static TokenPtr Typed(const ListItem& item) { return std::static_pointer_cast<TqpSQLTokenObj>(item); }
    [[noreturn]] void RefuseForeignToken() const;

    int depth_ = 0;
    bool grown_ = false;
};

// The list that a statement's tokens are added to.
class TqpSQLTokenHolderList : public TqpSQLTokenList {
public:
    using TqpSQLTokenList::TqpSQLTokenList;

    // Both append, and move the cursor to the new token.
    TokenPtr NewToken();
    void AddToken(const TokenPtr& token);
    void SetOwner(TqpCustomSQLStatement& owner) { owner_ = &owner; }
};

void TokenizeToList(const QString& text, TqpSQLTokenHolderList& list);
// Deletes the tokens of these kinds at both ends.
void TrimTokenList(TqpSQLTokenList& list, std::initializer_list<TqpSQLToken> kinds);

}  // namespace zolmar::vexora
