/*
 * Carries a clause parser from its first token to its end. ExecuteTokenAdded filters, checks,
 * takes and interprets each token, and the first one taken puts the part on its statement's stack.
 * SetParseComplete takes it off again, while Forget and Withdraw undo everything, so that
 * SetAsString can send new text down the same path.
 */
#include "sql/parser/statement_part.h"

#include <algorithm>

#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {

void ThrowParseFinished(const std::type_info& parser) {
    throw EqpSQLInvalidParseState(
        QString(R"(Cant "ExecuteTokeAdded": stament part parse finished, part parser class: "%1")")
            .arg(ClassName(parser)));
}

void ThrowUnfinished(const QString& text) {
    throw EqpSQLParserException(QString(R"(Statement part is unfinished or invalid: "%1")").arg(Trim(text)));
}

TqpSQLStatementPart::TqpSQLStatementPart(TqpSQLTokenList* enclosing) : TqpSQLTokenList(enclosing) {
    if (!owner_) throw Error("Can't create statement part without owner statement");
}

void TqpSQLStatementPart::ExecuteTokenAdded(const TokenPtr& token) {
    if (isInvalid_)
        throw EqpSQLInvalidParseState(
            QString(R"(Cant "ExecuteTokeAdded": stament part inavlid, part parser class: "%1")")
                .arg(ClassName(typeid(*this))));
    // Stands before the filter, so a finished part refuses even a blank.
    if (parseComplete_) ThrowParseFinished(typeid(*this));
    if (PassesOver(*token)) return;
    // Must precede Take, so that a refused token is not taken into the window.
    CheckTokenValid(token);
    Take(token);
    // The push comes before Interpret because inner parts created there go on the stack above this
    // one.
    if (!parseStarted_) {
        owner_->PushStatementPart(*this);
        parseStarted_ = true;
        StartParse();
    }
    Interpret(token);
}

// A part may complete itself midway, as a table does at its alias. In "T a " the last blank is
// then left out, while in "T a b" the "b" still reaches ExecuteTokenAdded and throws.
void TqpSQLStatementPart::SetAsString(const QString& text) {
    CheckOwnerStatement();
    Reparse(
        text, [this] { Forget(); },
        [this](const Tokens& tokens) {
            if (tokens.front()->Is(stPlaceHolder)) return CompleteEmpty(tokens.front());
            for (const TokenPtr& token : tokens)
                if (!parseComplete_ || !token->IsFiller()) ExecuteTokenAdded(token);
            CompleteParseAtPreviousToken();
        });
}

void TqpSQLStatementPart::RestartParse() {
    Reparse(
        {}, [this] { Forget(); }, [](const Tokens&) {});
}

bool TqpSQLStatementPart::IsTokenValid(const TqpSQLTokenObj& token) const {
    return parseStarted_ ? IsValidNextToken(token) : IsValidFirstToken(token);
}

void TqpSQLStatementPart::CheckTokenValid(const TokenPtr& token) const {
    if (!IsTokenValid(*token)) Refuse(token);
}

void TqpSQLStatementPart::Refuse(const TokenPtr& token) const {
    throw EqpSQLInvalidTokenEncountered(GetInvalidTokenMessage().arg(token->TokenAsString()), this, token);
}

QString TqpSQLStatementPart::GetInvalidTokenMessage() const {
    return "Statement part parser \"" + ClassName(typeid(*this)) +
           R"(" does not accept token "%1" in it's current state)";
}

void TqpSQLStatementPart::SetParseComplete() {
    if (parseComplete_) return;
    if (parseStarted_) {
        // Runs before the pop, since it may complete inner parts that still lie above this one on
        // the stack.
        CompleteParse();
        CheckOwnerStatement().PopStatementPart(*this);
    }
    parseComplete_ = true;
}

void TqpSQLStatementPart::CompleteParseAtPreviousToken() {
    if (isInvalid_ || !CanParseEnd()) ThrowUnfinished(TextOf(Items()));
    SetParseComplete();
}

void TqpSQLStatementPart::CompleteEmpty(const TokenPtr& placeHolder) {
    // The part is neither pushed nor started, so there is nothing to pop later and StartParse does
    // not run.
    Take(placeHolder);
    parseComplete_ = true;
}

TqpCustomSQLStatement& TqpSQLStatementPart::CheckOwnerStatement() const {
    if (!OwnerStatement()) throw Error("Statement part cannot be editied if owning statement not set");
    return *owner_;
}

void TqpSQLStatementPart::RegisterIn(Registry registry) {
    owner_->Register(registry, *this);
    registry_ = registry;
}

void TqpSQLStatementPart::Forget() {
    // Inner parts go first; their destructors withdraw them from the stack and the registries.
    ReleaseParseData();
    Withdraw();
    isInvalid_ = parseStarted_ = parseComplete_ = false;
}

void TqpSQLStatementPart::Withdraw() {
    if (!OwnerStatement()) return;
    // Erases the part wherever it is on the stack, and does nothing if it has been popped already.
    owner_->AbandonStatementPart(*this);
    if (registry_) owner_->Deregister(*registry_, *this);
    registry_.reset();
}

QString WithKeywords(const QString& text, const QString& keywords) {
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty() || sql_text::IndexOfWord(trimmed, keywords) == 0) return trimmed;
    return keywords + u' ' + trimmed;
}

// Fillers do not count as words: with a count of 2, "ORDER BY a" gives "a". Blanks after the
// keywords are dropped too, but a comment there stays. Fewer words than the count give an empty
// text.
QString WithoutKeywords(const Tokens& tokens, int count) {
    auto rest = tokens.begin();
    for (; rest != tokens.end() && count > 0; ++rest)
        if (!(*rest)->IsFiller()) --count;
    while (rest != tokens.end() && (*rest)->Is(stDelimitier)) ++rest;
    return TextOf({rest, tokens.end()});
}

}  // namespace zolmar::vexora
