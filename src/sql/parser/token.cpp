/*
 * Holds what a token knows about its own text, and turns text into tokens and back. Tokenize runs
 * a tokenizer of its own over a text, and TextOf joins the written forms again, which is how edits
 * and error messages get their text.
 */
#include "sql/parser/token.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "sql/parser/tokenizer.h"

namespace zolmar::vexora {

void TqpSQLTokenObj::AssignTokenInfo(const TqpBasicSQLParser& parser) {
    SetTokenInfo(parser.TokenString(), parser.TokenType(), parser.TokenQuoted(), parser.StartQuote(),
                 parser.EndQuote());
}

void TqpSQLTokenObj::SetTokenInfo(const QString& text, TqpSQLToken type, bool quoted, QChar startQuote,
                                  QChar endQuote) {
    text_ = text;
    type_ = type;
    quoted_ = quoted;
    startQuote_ = startQuote;
    endQuote_ = endQuote;
}

QString TqpSQLTokenObj::TokenAsString() const {
    const QString written = quoted_ ? startQuote_ + text_ + endQuote_ : text_;
    // Puts back the colon that the stored text lacks: a parameter "id" is written ":id".
    return Is(stParameter) ? u':' + written : written;
}

bool TqpSQLTokenObj::TokenSymbolIs(QAnyStringView word) const {
    // A quoted name has another type and never matches, so a table named "WITH" in quotes is not
    // taken for the keyword.
    return Is(stSymbol) && QAnyStringView::compare(text_, word, Qt::CaseInsensitive) == 0;
}

bool TqpSQLTokenObj::IsOneOf(std::initializer_list<const char*> words) const {
    return std::ranges::any_of(words,
                               [this](const char* word) { return TokenSymbolIs(QLatin1String(word)); });
}

Tokens Tokenize(const QString& text) {
    TqpBasicSQLParser tokenizer;
    tokenizer.SetText(text);
    Tokens tokens;
    for (tokenizer.Reset(); tokenizer.TokenType() != stEnd; tokenizer.NextToken())
        tokens.emplace_back(std::make_shared<TqpSQLTokenObj>())->AssignTokenInfo(tokenizer);
    return tokens;
}

TokenPtr SingleToken(const QString& text, const QString& what) {
    const Tokens tokens = Tokenize(text);
    // Blanks count here but not in the message: "a b" is three tokens and is reported as 2.
    if (tokens.size() == 1) return tokens.front();
    const auto count =
        std::ranges::count_if(tokens, [](const auto& token) { return !token->Is(stDelimitier); });
    throw Error(QString("Wrong token count in argument for %1: expected 1 actual %2").arg(what).arg(count));
}

QString TextOf(const Tokens& tokens) {
    QString text;
    for (const TokenPtr& token : tokens) text += token->TokenAsString();
    return text;
}

QString CleanAndTrim(const QString& text) {
    // Inner line breaks are removed, not replaced by a blank, so words parted only by one are
    // joined.
    return Trim(text).remove(u'\r').remove(u'\n').remove(u'\t');
}

}  // namespace zolmar::vexora
