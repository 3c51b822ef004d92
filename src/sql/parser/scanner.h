// Finds where one token of SQL text ends. It knows characters and quotes, and no grammar.
#pragma once

#include <QHash>
#include <QStringView>
#include <optional>
#include <vector>

namespace zolmar::vexora {

enum TqpSQLToken {
    stSymbol,
    stQuotedSymbol,
    stString,
    stDelimitier,
    stParameter,
    stNumber,
    stComment,
    stComma,
    stPeriod,
    stEQ,
    stLParen,
    stRParen,
    stOther,
    stPlaceHolder,      // never scanned: keeps the place of a clause that is not written
    stSubStatementEnd,  // never scanned: ends a statement inside another
    stEnd,
    stFiredacConditionStart,  // {IF ...}
    stFiredacConditionEnd,    // {FI}
};

enum TqpQuoteType { qtUnknown, qtString, qtSymbol };

struct TqpSQLQuoteInfoItem {
    QChar EndDelimitier;
    TqpQuoteType QuotedIdentifierType = qtUnknown;
    QChar StartDelimitier;
};

// The first pair that starts with a character is that character's pair.
using TqpSQLQuoteInfoCollection = std::vector<TqpSQLQuoteInfoItem>;

// Double quotes, brackets and backticks around names, single quotes around strings.
const TqpSQLQuoteInfoCollection& DefaultQuotes();

struct ScannedToken {
    TqpSQLToken type = stEnd;
    qsizetype length = 0;  // with quotes and colon
    QStringView text;      // without them
    const TqpSQLQuoteInfoItem* quotes = nullptr;
    bool unclosed = false;  // the closing quote is missing, so the token took the rest of the text
};

// Where the next letter or digit lies. Asked from places that never move back, it reads each
// character of the text once.
class AlphaNumSearch {
public:
    // The first at or after `from`; the text's size when there is none before a NUL, which ends the
    // text as far as looking ahead goes.
    qsizetype From(QStringView text, qsizetype from);

private:
    qsizetype searchedFrom_ = 0;
    qsizetype found_ = -1;  // none from searchedFrom_ up to it, where a letter, a digit or the end is
};

// Cuts one text into tokens, front to back, in time linear in the text's length.
class SqlScanner {
public:
    // Both must outlive the scanner; the quotes may change between tokens.
    SqlScanner(QStringView text, const TqpSQLQuoteInfoCollection& quotes) : text_(text), quotes_(&quotes) {}

    // The token at the current place, which it then passes; stEnd at the end. Never fails.
    ScannedToken Next();
    qsizetype Position() const { return position_; }

private:
    // Up to `count` (one or two) letters and digits after the current character, however far away.
    QString PeekAlphaNumChars(qsizetype count);
    // $$…$$ or $tag$…$tag$, as written; nothing when no same tag closes it.
    std::optional<ScannedToken> ScanDollarQuoted();

    QStringView text_;
    const TqpSQLQuoteInfoCollection* quotes_;
    qsizetype position_ = 0;
    AlphaNumSearch first_;
    AlphaNumSearch second_;
    QHash<QStringView, std::vector<qsizetype>> dollarTags_;  // where each $tag$ begins, once asked
};

}  // namespace zolmar::vexora
