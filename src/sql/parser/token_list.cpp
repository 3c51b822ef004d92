/*
 * Sets the bounds of token windows and edits the token chain beneath them. `head_` and `tail_` are
 * the nodes just outside a window, so moving them changes what it covers and leaves the chain
 * alone. During a parse, a nested window starts empty through PlaceAfter and widens token by token
 * through GrowTo or Take. Replace and InsertWordAfter change the chain itself, and Reparse
 * combines Replace with a new parse and a way back to the old text.
 */
#include "sql/parser/token_list.h"

#include <cxxabi.h>

#include <algorithm>

#include "sql/parser/statement.h"

namespace zolmar::vexora {
namespace {

// The nearest token that has a text, from `node` on in one direction.
const TqpSQLTokenObj* VisibleToken(const TdllNode* node, TdllNode* TdllNode::*step) {
    for (; node; node = node->*step) {
        const auto* token = static_cast<const TqpSQLTokenObj*>(node->dllnData.get());
        if (token && !token->IsInvisible()) return token;
    }
    return nullptr;
}

// What must stand between two tokens to keep them apart, if anything.
TokenPtr Separator(const TqpSQLTokenObj* left, const TqpSQLTokenObj* right) {
    if (!left || !right || left->IsInvisible() || right->IsInvisible()) return nullptr;
    // Tested before the blanks, since a "--" comment runs to the end of its line: even a blank
    // after it would not stop it from swallowing the next token.
    if (left->Is(stComment) && !left->TokenString().startsWith("/*"))
        return std::make_shared<TqpSQLTokenObj>(stDelimitier, "\r\n");
    if (left->Is(stDelimitier) || left->Is(stLParen) || right->Is(stDelimitier) || right->Is(stRParen) ||
        right->Is(stComma))
        return nullptr;
    return TqpSQLTokenObj::CreateDelimitier();
}

Tokens OrPlaceHolder(Tokens tokens) {
    if (tokens.empty()) tokens.push_back(TqpSQLTokenObj::CreatePlaceHolder());
    return tokens;
}

}  // namespace

QString ClassName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. Of
    // "zolmar::vexora::TqpSQLTokenList" the last section is kept, "TqpSQLTokenList".
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

QString TextAt(const TokenBookmark& bookmark) {
    const TokenPtr token = bookmark ? bookmark->TokenObj() : nullptr;
    return token ? token->TokenAsString() : QString();
}

void ReplaceToken(const TokenBookmark& bookmark, const QString& text, const QString& what) {
    // Comes before the null check, so setting an empty text without a bookmark passes quietly;
    // only a real change needs one.
    if (text == TextAt(bookmark)) return;
    if (!bookmark) throw EqpListBookmarkError("Invalid bookmark: Can't set the item");
    bookmark->SetTokenObj(SingleToken(text, what));
}

TqpSQLTokenList::TqpSQLTokenList(TqpCustomSQLStatement& owner, TqpSQLTokenList& mirrored)
    : TqpSharedDoubleList(MirrorOf{mirrored}), owner_(&owner) {
    if (DataOwner() != owner.CurrentSQL().DataOwner())
        throw Error("List to be mirrored is not the OwnerStatement list");
    SetStartPos(mirrored, true);
}

TqpSQLTokenList::TqpSQLTokenList(TqpSQLTokenList* enclosing)
    : TqpSharedDoubleList(MirrorOf{*enclosing}), owner_(enclosing->owner_), depth_(enclosing->depth_ + 1) {
    // A chain of its own has depth 0, so 256 nested windows are accepted and the next one is
    // refused.
    if (depth_ > kMaxDepth) throw EqpSQLParserException("Statement is nested too deeply");
    enclosing_ = enclosing;
    PlaceAfter(*enclosing);
}

void TqpSQLTokenList::SetAsString(const QString& text) {
    for (const TokenPtr& token : OrPlaceHolder(Tokenize(text))) Add(token);
    Last();
}

void TqpSQLTokenList::ExecuteTokenAdded(const TokenPtr& token) {
    if (!LocateLast(token.get())) RefuseForeignToken();
}

void TqpSQLTokenList::RefuseForeignToken() const {
    throw EqpSQLParserException("Token beeing added is not part of the current statement part. Class: " +
                                ClassName(typeid(*this)));
}

bool TqpSQLTokenList::GrowTo(const TokenPtr& token) {
    if (!enclosing_) return LocateLast(token.get());
    RequireHead();
    TdllNode* node = nullptr;
    if (grown_) {
        // The search starts at the present last token and may run past `tail_`. With tokens a b c
        // d, growing to b and then d covers b c d; growing to b again gives false and leaves the
        // bounds as they were.
        node = tail_->dllnPrev;
        while (node && node->dllnData != token) node = node->dllnNext;
    } else {
        node = LocateLastNode(token.get());
        if (!node) node = static_cast<TqpSQLTokenList*>(enclosing_)->LocateLastNode(token.get());
    }
    if (!node) return false;
    SetBounds(grown_ ? head_ : node->dllnPrev, node->dllnNext);
    return grown_ = true;
}

void TqpSQLTokenList::Take(const TokenPtr& token) {
    if (!GrowTo(token)) RefuseForeignToken();
}

// `grown_` stays set, so a later GrowTo can take the dropped tokens in again.
void TqpSQLTokenList::ShrinkWhile(const std::function<bool(const TqpSQLTokenObj&)>& test) {
    while (!IsEmpty() && LastItem() != FirstItem() && test(*LastItem())) SetBounds(head_, tail_->dllnPrev);
}

void TqpSQLTokenList::PlaceAfter(const TqpSQLTokenList& other) {
    SetBounds(other.tail_->dllnPrev, other.tail_);
}

void TqpSQLTokenList::CoverUpTo(const TqpSQLTokenList& other, const TqpSQLTokenListBookmark& end) {
    SetBounds(other.head_, end.Node());
}

TokenBookmark TqpSQLTokenList::InsertWordAfter(const TqpSQLTokenList& inner, const TokenPtr& word) {
    // The qualified call skips overrides in derived classes: here the token must only become the
    // current one, not be parsed. The blank and the word then follow it in that order.
    TqpSQLTokenList::ExecuteTokenAdded(inner.LastItem());
    InsertAfterCurrent(TqpSQLTokenObj::CreateDelimitier(), true);
    InsertAfterCurrent(word, true);
    return GetBookmark();
}

void TqpSQLTokenList::Replace(const Tokens& tokens) {
    RequireHead();
    Clear();
    if (tokens.empty()) return;
    // After Clear, `head_` and `tail_` are the direct neighbours of the gap. The blanks go inside
    // the window, so the first must be added before the tokens and the other after them.
    if (auto before = Separator(VisibleToken(head_, &TdllNode::dllnPrev), tokens.front().get())) Add(before);
    for (const TokenPtr& token : tokens) Add(token);
    if (auto after = Separator(tokens.back().get(), VisibleToken(tail_, &TdllNode::dllnNext))) Add(after);
}

void TqpSQLTokenList::Reparse(const QString& text, const std::function<void()>& release,
                              const std::function<void(const Tokens&)>& parse) {
    // Tokenized before anything is released, so a text that fails here leaves the old tokens and
    // their parse untouched.
    const Tokens wanted = OrPlaceHolder(Tokenize(text));
    Tokens old = Items();
    std::erase_if(old, [](const TokenPtr& token) { return token->IsInvisible(); });
    const auto write = [&](const Tokens& tokens) {
        release();
        Replace(tokens);
        // Lets the first GrowTo of the coming parse choose a new first token instead of searching
        // on from the last one.
        grown_ = false;
    };

    write(wanted);
    // Remembers the bounds of all that was written. The parse may leave this window narrower, and
    // the rollback must remove every new token, not just those still covered.
    const TqpSharedDoubleList written(MirrorOf{*this});
    try {
        parse(wanted);
    } catch (const Error&) {
        SetBounds(written.Head(), written.Tail());
        old = OrPlaceHolder(old);
        write(old);
        parse(old);
        throw;
    }
}

TokenPtr TqpSQLTokenHolderList::NewToken() {
    auto token = std::make_shared<TqpSQLTokenObj>();
    AddToken(token);
    return token;
}

void TqpSQLTokenHolderList::AddToken(const TokenPtr& token) {
    Add(token);
    Last();
}

void TokenizeToList(const QString& text, TqpSQLTokenHolderList& list) {
    // Cleared before the text is tokenized, so the list stays empty if that throws.
    list.Clear();
    for (const TokenPtr& token : Tokenize(text)) list.AddToken(token);
}

void TrimTokenList(TqpSQLTokenList& list, std::initializer_list<TqpSQLToken> kinds) {
    const auto unwanted = [&] {
        return !list.IsEmpty() && std::ranges::count(kinds, list.CurrentItem()->TokenType()) > 0;
    };
    // Each deletion is followed by a fresh First or Last, so the test looks at the new end token.
    // A list made up of unwanted tokens ends empty.
    for (list.First(); unwanted(); list.First()) list.DeleteCurrent();
    for (list.Last(); unwanted(); list.Last()) list.DeleteCurrent();
}

}  // namespace zolmar::vexora
