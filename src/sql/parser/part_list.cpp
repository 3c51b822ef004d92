/*
 * Feeds a list clause to its elements token by token. ExecuteTokenAdded takes a token into the
 * list's own window; Distribute then ends the current item at a comma or closing bracket, or
 * passes the token to that item, making one if there is none. Setting a text forgets the old
 * items, sends the new tokens down the same path and then demands a whole list.
 */
#include "sql/parser/part_list.h"

namespace zolmar::vexora {

void TqpSQLStatementPartList::SetAsString(const QString& text) {
    tokenList_.Reparse(
        text, [this] { Forget(); },
        [this](const Tokens& tokens) {
            if (tokens.front()->Is(stPlaceHolder)) return CompleteEmpty(tokens.front());
            for (const TokenPtr& token : tokens) ExecuteTokenAdded(token);
            CompleteParseAtPreviousToken();
        });
}

void TqpSQLStatementPartList::RestartParse() {
    tokenList_.Reparse(
        {}, [this] { Forget(); }, [](const Tokens&) {});
}

void TqpSQLStatementPartList::Forget() {
    // Reset before the items go, since it is a bare pointer to one of them.
    currentPart_ = nullptr;
    TqpListOfSQLTokenLists::Clear();
    parseStarted_ = parseComplete_ = false;
    InitializeListParse();
}

void TqpSQLStatementPartList::ExecuteTokenAdded(const TokenPtr& token) {
    if (parseComplete_) ThrowParseFinished(typeid(*this));
    const bool first = !parseStarted_;
    if (first && token->IsFiller()) return;
    if (first && ParenEnclosedList && !token->Is(stLParen))
        throw EqpSQLInvalidParseState(R"(Parenthes enclosed statement part list must start with "(")");
    tokenList_.Take(token);
    parseStarted_ = true;
    if (!(first && ParenEnclosedList) && !Intercepts(*token)) Distribute(token);
}

void TqpSQLStatementPartList::Distribute(const TokenPtr& token) {
    const bool closes = ParenEnclosedList && token->Is(stRParen);
    // A comma inside an unfinished item belongs to that item: in F(A, B), C the first is passed on
    // and the second ends the item.
    if ((closes || token->Is(stComma)) && (!currentPart_ || currentPart_->CanParseEnd())) {
        CompleteCurrentPart();
        parseComplete_ = closes;
        return;
    }
    if (!currentPart_) {
        if (token->IsFiller()) return;
        const auto part = NewItemPart(*token);
        Add(part);
        Last();
        currentPart_ = part.get();
    }
    currentPart_->ExecuteTokenAdded(token);
    // An item can end by itself; the next comma then finds no current item and only separates.
    if (currentPart_->ParseComplete()) currentPart_ = nullptr;
}

bool TqpSQLStatementPartList::CanParseEnd() const {
    if (ParenEnclosedList) return parseComplete_;
    return !currentPart_ || currentPart_->CanParseEnd();
}

void TqpSQLStatementPartList::CompleteCurrentPart() {
    if (currentPart_) currentPart_->CompleteParseAtPreviousToken();
    currentPart_ = nullptr;
}

void TqpSQLStatementPartList::CompleteParseAtPreviousToken() {
    if (parseComplete_) return;
    if (!CanParseEnd()) ThrowUnfinished(tokenList_.AsString());
    CompleteCurrentPart();
    tokenList_.ShrinkWhile([](const TqpSQLTokenObj& token) { return token.Is(stDelimitier); });
    parseComplete_ = true;
}

void TqpSQLStatementPartList::CompleteEmpty(const TokenPtr& placeHolder) {
    tokenList_.Take(placeHolder);
    parseComplete_ = true;
}

}  // namespace zolmar::vexora
