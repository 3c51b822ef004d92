// Finds where one token of SQL text ends. It knows characters and quotes, and no grammar.
#pragma once

#include <QStringView>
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

// Double quotes around names, single quotes around strings.
const TqpSQLQuoteInfoCollection& DefaultQuotes();

struct ScannedToken {
    TqpSQLToken type = stEnd;
    qsizetype length = 0;  // with quotes and colon
    QStringView text;      // without them
    const TqpSQLQuoteInfoItem* quotes = nullptr;
    bool unclosed = false;  // the closing quote is missing, so the token took the rest of the text
};

// The token that `text` begins with. Never fails.
ScannedToken ScanToken(QStringView text, const TqpSQLQuoteInfoCollection& quotes);

}  // namespace zolmar::vexora
