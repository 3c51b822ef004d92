/*
 * Feeds a formatted text through the scanner and publishes one token at a time. SetText stores the
 * text and calls Reset, which reads the first token; from then on NextToken replaces the current
 * token and reports it through DoTokenParsed.
 */
#include "sql/parser/tokenizer.h"

#include <QRegularExpression>

#include "platform/runtime/errors.h"

namespace zolmar::vexora {
namespace {

void CheckQuotes(const ScannedToken& token) {
    // The caller must have checked that `quotes` is not null.
    const TqpSQLQuoteInfoItem& pair = *token.quotes;
    if (pair.QuotedIdentifierType == qtUnknown)
        throw Error(
            QString("The type of quote %1<text>%2 is unknown").arg(pair.StartDelimitier, pair.EndDelimitier));
    if (token.unclosed)
        throw Error(QString("No end quote (%1) found in SQL text for start quote (%2)")
                        .arg(pair.EndDelimitier, pair.StartDelimitier));
}

}  // namespace

void TqpBasicSQLParser::SetText(const QString& text) {
    // Compared with the stored, already formatted text, so handing Text() back does not restart
    // the parser.
    if (text == text_) return;
    text_ = FixSQLtext(text);
    Reset();
}

QStringList TqpBasicSQLParser::SQLText() const {
    // "\r\n" stands first so that it counts as one break, not two.
    static const QRegularExpression kLineBreak(R"(\r\n|\r|\n)");
    return text_.isEmpty() ? QStringList() : text_.split(kLineBreak);
}

void TqpBasicSQLParser::SetSQLText(const QStringList& lines) {
    if (lines != SQLText()) SetText(lines.join("\r\n"));
}

void TqpBasicSQLParser::Reset() {
    scanner_ = SqlScanner(text_, SymbolQuotes);
    // Clears a former stEnd, on which NextToken would raise Abort.
    token_ = stSymbol;
    tokenCount_ = 0;
    NextToken();
}

TqpSQLToken TqpBasicSQLParser::NextToken() {
    if (token_ == stEnd) throw Abort();
    const ScannedToken token = scanner_.Next();
    // Throws before the fields change, so the previous token stays the current one.
    if (token.quotes) CheckQuotes(token);
    token_ = token.type;
    tokenString_ = token.text.toString();
    tokenQuoted_ = token.quotes != nullptr;
    startQuote_ = token.quotes ? token.quotes->StartDelimitier : u' ';
    endQuote_ = token.quotes ? token.quotes->EndDelimitier : u' ';
    DoTokenParsed();
    return token_;
}

void TqpBasicSQLParser::DoTokenParsed() {
    // stEnd is counted too.
    ++tokenCount_;
    if (OnTokenParsed) OnTokenParsed(*this);
}

}  // namespace zolmar::vexora
