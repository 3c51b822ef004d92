/*
 * Cuts SQL text into tokens by their first characters. Next looks at the current position, picks a
 * scanner for what stands there and moves on by the length it returns; the helper functions work
 * on a view that begins at the token and keep no state. The letter searches and the table of
 * dollar tags live in SqlScanner, so their results are reused from token to token. The views in
 * the results point into the scanned text or a part of it.
 */
#include "sql/parser/scanner.h"

#include <QString>
#include <algorithm>
#include <optional>

#include "sql/parser/characters.h"

namespace zolmar::vexora {
namespace {

bool IsLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool StartsSymbol(char16_t c) {
    return IsLetter(c) || c == u'$' || c == u'_' || (c >= 127 && c <= 255);
}

// A double quote inside a word does not end it: A"B is one symbol.
bool ContinuesSymbol(char16_t c) {
    return StartsSymbol(c) || IsDigit(c) || c == u'"';
}

bool ContinuesNumber(char16_t c) {
    return IsDigit(c) || QStringView(u"+-.Ee").contains(QChar(c));
}

bool ContinuesLine(char16_t c) {
    return c != 0 && c != u'\r' && c != u'\n';
}

ScannedToken Take(QStringView text, qsizetype length, TqpSQLToken type) {
    return {.type = type, .length = length, .text = text.first(length)};
}

// The first character, whatever it is, and those after it that pass the test.
ScannedToken TakeWhile(QStringView text, bool (*continues)(char16_t), TqpSQLToken type) {
    // Starting at one means the token is never empty, so the scan moves forward even on an
    // unexpected character.
    qsizetype length = 1;
    while (continues(At(text, length))) ++length;
    return Take(text, length, type);
}

ScannedToken TakeThrough(QStringView text, QStringView closing, qsizetype from, TqpSQLToken type) {
    const qsizetype at = text.indexOf(closing, from);
    return Take(text, at < 0 ? text.size() : at + closing.size(), type);
}

bool IsAlphaNum(QChar c) {
    return IsLetter(c.unicode()) || IsDigit(c.unicode());
}

const TqpSQLQuoteInfoItem* FindQuoteInfo(const TqpSQLQuoteInfoCollection& quotes, QChar start) {
    const auto found = std::ranges::find(quotes, start, &TqpSQLQuoteInfoItem::StartDelimitier);
    return found == quotes.end() ? nullptr : &*found;
}

// For 'ab' the closing quote is at 3, so the length is 4 and the text is ab. Doubled quotes are
// not joined here: 'it''s' gives two string tokens, it and s.
ScannedToken ScanQuoted(QStringView text, const TqpSQLQuoteInfoItem& pair) {
    const qsizetype closing = text.indexOf(pair.EndDelimitier, 1);
    const bool unclosed = closing < 0;
    return {.type = pair.QuotedIdentifierType == qtSymbol ? stQuotedSymbol : stString,
            .length = unclosed ? text.size() : closing + 1,
            .text = unclosed ? text.sliced(1) : text.sliced(1, closing - 1),
            .quotes = &pair,
            .unclosed = unclosed};
}

ScannedToken ScanSymbol(QStringView text) {
    return TakeWhile(text, ContinuesSymbol, stSymbol);
}

// For :AB the text is AB and the length 3. A colon before a blank, a comma or the end gives a
// parameter with empty text and length 1.
ScannedToken ScanParameter(QStringView text, const TqpSQLQuoteInfoCollection& quotes) {
    const char16_t first = At(text, 1);
    const auto* pair = first == u'"' || first == u'\'' ? FindQuoteInfo(quotes, first) : nullptr;
    ScannedToken name;
    if (pair)
        name = ScanQuoted(text.sliced(1), *pair);
    else if (first > u' ' && first != u',')
        name = ScanSymbol(text.sliced(1));
    name.type = stParameter;
    ++name.length;
    return name;
}

ScannedToken ScanOther(QStringView text) {
    return Take(text, 1, stOther);
}

// `word`: the two letters or digits that follow the brace.
ScannedToken ScanBrace(QStringView text, const QString& word) {
    if (word != u"IF" && word != u"FI") return ScanOther(text);
    // Searching from 3 passes the brace and the word; in {FI} the closing brace is found right
    // there, so the length is 4.
    return TakeThrough(text, u"}", 3, word == u"IF" ? stFiredacConditionStart : stFiredacConditionEnd);
}

// `next`: the letter or digit that follows the minus.
ScannedToken ScanMinus(QStringView text, const QString& next) {
    if (At(text, 1) == u'-') return TakeWhile(text, ContinuesLine, stComment);
    if (IsDigit(At(next, 0))) return TakeWhile(text, ContinuesNumber, stNumber);
    return ScanOther(text);
}

// Up to the "*/" that closes it, counting those inside; one left open ends at the first "*/", as an
// engine that does not nest them reads it.
ScannedToken ScanBlockComment(QStringView text) {
    int depth = 1;
    for (qsizetype at = 2; at + 1 < text.size(); ++at) {
        const QStringView pair = text.sliced(at, 2);
        if (pair == u"/*") {
            ++depth, ++at;
        } else if (pair == u"*/") {
            if (--depth == 0) return Take(text, at + 2, stComment);
            ++at;
        }
    }
    return TakeThrough(text, u"*/", 1, stComment);
}

// E'…' with its backslashes, and B'…', N'…', X'…' and U&'…', whose letters belong to them: as
// written, as one token. One left open fails as an open quote does.
std::optional<ScannedToken> ScanPrefixedString(QStringView text) {
    static const TqpSQLQuoteInfoItem kOpen{u'\'', qtString, u'\''};
    const char16_t letter = QChar::toLower(At(text, 0));
    const bool unicode = letter == u'u' && At(text, 1) == u'&';
    const qsizetype opening = unicode ? 2 : 1;
    const char16_t quote = At(text, opening);
    // Without a quote right after the prefix this is no string but perhaps a word, such as name,
    // and Next goes on to its other rules.
    if (!(unicode && (quote == u'\'' || quote == u'"')) &&
        !(QStringView(u"bnxe").contains(QChar(letter)) && quote == u'\''))
        return {};
    for (qsizetype at = opening + 1; at < text.size(); ++at) {
        // Only E strings take a backslash as an escape: E'a\'b' is one token, while in N'a\' the
        // second quote closes.
        if (letter == u'e' && text[at] == u'\\') {
            ++at;
        } else if (text[at] == quote) {
            // A doubled quote stays inside, so N'it''s' is one token of 8 characters, prefix and
            // quotes included.
            if (At(text, at + 1) != quote)
                return Take(text, at + 1, quote == u'"' ? stQuotedSymbol : stString);
            ++at;
        }
    }
    return ScannedToken{
        .type = stString, .length = text.size(), .text = text, .quotes = &kOpen, .unclosed = true};
}

bool IsTagLetter(char16_t c) {
    return ContinuesSymbol(c) && c != u'$' && c != u'"';
}

// A $ that no tag and $ follow is the start of a word, such as SQLite's parameter $$a.
qsizetype DollarTagLength(QStringView text, qsizetype at) {
    // The result counts both dollar signs: 2 for $$, 5 for $tag$, and 0 for $1, as a digit can't
    // start a tag.
    qsizetype end = at + 1;
    if (StartsSymbol(At(text, end)) && !IsDigit(At(text, end)))
        while (IsTagLetter(At(text, end))) ++end;
    return At(text, end) == u'$' ? end + 1 - at : 0;
}

ScannedToken ScanSlash(QStringView text) {
    if (At(text, 1) == u'*') return ScanBlockComment(text);
    if (At(text, 1) == u'/') return TakeWhile(text, ContinuesLine, stComment);
    return ScanOther(text);
}

}  // namespace

const TqpSQLQuoteInfoCollection& DefaultQuotes() {
    // The closing character comes first in each entry, which shows only in the bracket pair.
    static const TqpSQLQuoteInfoCollection kQuotes{
        {u'"', qtSymbol, u'"'}, {u'\'', qtString, u'\''}, {u']', qtSymbol, u'['}, {u'`', qtSymbol, u'`'}};
    return kQuotes;
}

qsizetype AlphaNumSearch::From(QStringView text, qsizetype from) {
    // An answer holds for every start between searchedFrom_ and itself: if a search from 1 found a
    // digit at 4, one from 3 reads nothing. The initial -1 makes the first call search.
    if (from < searchedFrom_ || from > found_) {
        searchedFrom_ = found_ = from;
        while (At(text, found_) != 0 && !IsAlphaNum(text[found_])) ++found_;
    }
    return found_ < text.size() && IsAlphaNum(text[found_]) ? found_ : text.size();
}

QString SqlScanner::PeekAlphaNumChars(qsizetype count) {
    QString found;
    // One search for each place of the result, so that each of them only moves forward.
    for (qsizetype at = position_ + 1; AlphaNumSearch * search : {&first_, &second_}) {
        if (found.size() == count || (at = search->From(text_, at)) == text_.size()) break;
        found += text_[at++];
    }
    return found;
}

// Where each tag stands is found once, so that tags left open cost no search each.
std::optional<ScannedToken> SqlScanner::ScanDollarQuoted() {
    const qsizetype length = DollarTagLength(text_, position_);
    if (length == 0) return {};
    // Filled once for the whole text. It can't stay empty, since the tag at the current position
    // enters it.
    if (dollarTags_.isEmpty())
        for (qsizetype at = 0; (at = text_.indexOf(u'$', at)) >= 0; ++at)
            if (const qsizetype found = DollarTagLength(text_, at))
                dollarTags_[text_.sliced(at, found)].push_back(at);
    const std::vector<qsizetype>& places = dollarTags_[text_.sliced(position_, length)];
    // The closing tag must begin after the last character of the opening one. In $$$a$$ the places
    // of $$ are 0, 1 and 4; 1 overlaps the opening, so 4 closes and the length is 6.
    const auto closing = std::ranges::upper_bound(places, position_ + length - 1);
    if (closing == places.end()) return {};
    return Take(text_.sliced(position_), *closing + length - position_, stString);
}

ScannedToken SqlScanner::Next() {
    const QStringView text = text_.sliced(position_);
    const ScannedToken token = [&]() -> ScannedToken {
        const char16_t c = At(text, 0);
        switch (c) {
            // This token has length 0, so further calls return stEnd again. A NUL inside the text
            // ends it too.
            case u'\0': return {};
            case u',': return Take(text, 1, stComma);
            case u'(': return Take(text, 1, stLParen);
            case u')': return Take(text, 1, stRParen);
            case u'.': return Take(text, 1, stPeriod);
            case u'=': return Take(text, 1, stEQ);
            case u'-': return ScanMinus(text, PeekAlphaNumChars(1));
            case u'/': return ScanSlash(text);
            case u'{': return ScanBrace(text, PeekAlphaNumChars(2).toUpper());
            case u':': return At(text, 1) == u':' ? ScanSymbol(text) : ScanParameter(text, *quotes_);
        }
        if (IsBlank(c)) return TakeWhile(text, IsBlank, stDelimitier);
        if (IsDigit(c)) return TakeWhile(text, ContinuesNumber, stNumber);
        if (c == u'$')
            if (const auto string = ScanDollarQuoted()) return *string;
        // Both string forms are tried before words, since $ and the prefix letters also start a
        // word.
        if (const auto string = ScanPrefixedString(text)) return *string;
        if (StartsSymbol(c)) return ScanSymbol(text);
        if (const auto* pair = FindQuoteInfo(*quotes_, c)) return ScanQuoted(text, *pair);
        return c == u'#' ? ScanSymbol(text) : ScanOther(text);
    }();
    position_ += token.length;
    return token;
}

}  // namespace zolmar::vexora
