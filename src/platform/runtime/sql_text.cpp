/*
 * Searches and rewrites statements by means of a masked copy of the same length, in which the
 * inside of literals, and for some searches comments as well, is overwritten. A position found in
 * the copy is therefore valid in the statement, and results are cut from the statement itself.
 * Plain-text searches go through Find, which searches the statement and consults the copy; word
 * and clause searches go through FindWords, which reads the copy alone. Nothing is kept between
 * calls, so loops such as those in Split and ReplaceWhere mask once and reuse the copy.
 */
#include "platform/runtime/sql_text.h"

#include <QLocale>
#include <cmath>

#include "platform/runtime/text.h"

namespace zolmar::sql_text {
namespace {

constexpr QChar kBlot = u'\1';
// Every whole number below this is exactly a double.
constexpr double kWholeFloats = 9'007'199'254'740'992.0;

// Plain-text searches leave comments visible, so ReplaceAll also changes text inside a comment;
// word, clause and parameter searches hide them.
enum class Hide { Literals, LiteralsAndComments };

// Where `closing` ends, or the end of the text.
qsizetype After(const QString& sql, QStringView closing, qsizetype from) {
    const qsizetype at = sql.indexOf(closing, from);
    return at < 0 ? sql.size() : at + closing.size();
}

// The closing quote of the literal that opens at `opening`, or the end of the text.
qsizetype EndOfLiteral(const QString& sql, qsizetype opening) {
    for (qsizetype at = opening + 1; at < sql.size(); ++at) {
        if (sql[at] != u'\'') continue;
        // A doubled quote is part of the literal, so both are stepped over: in 'O''HARA' the pair
        // at 2 and 3 is skipped and 8 is returned.
        if (at + 1 == sql.size() || sql[at + 1] != u'\'') return at;
        ++at;
    }
    return sql.size();
}

// Comments are always recognised, since an apostrophe inside one opens no literal.
QString Mask(const QString& sql, Hide hide) {
    QString masked = sql;
    const auto fill = [&](qsizetype from, qsizetype to, QChar c) {
        std::fill(masked.begin() + from, masked.begin() + to, c);
    };
    for (qsizetype at = 0; at < sql.size();) {
        const QStringView rest = QStringView(sql).sliced(at);
        if (rest[0] == u'\'') {
            const qsizetype end = EndOfLiteral(sql, at);
            // The quotes themselves stay visible, and an unclosed literal is blotted to the end of
            // the text.
            fill(at + 1, end, kBlot);
            at = end + 1;
        } else if ((rest[0] == u'/' && rest.startsWith(u"/*")) ||
                   (rest[0] == u'-' && rest.startsWith(u"--"))) {
            const qsizetype end =
                After(sql, rest[0] == u'/' ? QStringView(u"*/") : QStringView(u"\n"), at + 2);
            if (hide == Hide::LiteralsAndComments) fill(at, end, u' ');
            at = end;
        } else {
            ++at;
        }
    }
    return masked;
}

bool IsWordLetter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Positions off either end are allowed and give false, which spares callers a check at the borders
// of the text.
bool WordLetterAt(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && IsWordLetter(text[at]);
}

// The end of `words` when they stand, whole, at `at`; otherwise -1.
qsizetype MatchWords(const QString& masked, qsizetype at, const QString& words,
                     Qt::CaseSensitivity sensitivity) {
    // `words` must not be empty. The borders are checked only where `words` begins or ends with a
    // word letter, so a sign such as "," matches between letters too.
    if (IsWordLetter(words.front()) && WordLetterAt(masked, at - 1)) return -1;
    for (const QChar wanted : words) {
        if (at == masked.size()) return -1;
        if (wanted == u' ') {
            if (!masked[at].isSpace()) return -1;
            while (at < masked.size() && masked[at].isSpace()) ++at;
        } else if (masked[at] == wanted ||
                   (sensitivity == Qt::CaseInsensitive && masked[at].toUpper() == wanted.toUpper())) {
            ++at;
        } else {
            return -1;
        }
    }
    return IsWordLetter(words.back()) && WordLetterAt(masked, at) ? -1 : at;
}

// Half open; a negative `begin` means not found.
struct Span {
    qsizetype begin = -1;
    qsizetype end = -1;
};

enum class Depth { Any, Outermost };

Span FindWords(const QString& masked, const QString& words, qsizetype from, Qt::CaseSensitivity sensitivity,
               Depth wanted) {
    if (words.isEmpty()) return {};
    int depth = 0;
    // Starts at 0 even when `from` lies further on, because the depth at `from` depends on the
    // brackets before it. In "(SELECT a FROM b) FROM t" the outermost FROM is the one at 18, as
    // the one at 10 has depth 1.
    for (qsizetype at = 0; at < masked.size(); ++at) {
        // A fragment may close brackets it never opened; its depth is then negative and still
        // counts as outermost.
        if (at >= from && (wanted == Depth::Any || depth <= 0))
            if (const qsizetype end = MatchWords(masked, at, words, sensitivity); end >= 0) return {at, end};
        // Counted after the match is tried, so a search for "(" itself finds an outermost one.
        depth += (masked[at] == u'(') - (masked[at] == u')');
    }
    return {};
}

// A text that brings a literal of its own, such as "TIP_ENTI = 'BAN'", may reach into one; it
// only must not begin inside one.
qsizetype Find(const QString& sql, const QString& masked, const QString& text, qsizetype from,
               Qt::CaseSensitivity sensitivity) {
    // An empty text would match everywhere, and the loop in ReplaceWhere would never move on.
    if (text.isEmpty()) return -1;
    // The statement is searched, not the copy, since the literal that `text` may bring is blotted
    // out there.
    qsizetype at = sql.indexOf(text, from, sensitivity);
    while (at >= 0 && masked[at] == kBlot) at = sql.indexOf(text, at + 1, sensitivity);
    return at;
}

// Copies the stretches between accepted matches and puts the replacement in their place. The
// search goes on behind the match in the old text, so a replacement that contains `text` is not
// replaced again. A match that `accept` refuses stays in the stretch copied next.
template <typename Accept>
QString ReplaceWhere(const QString& sql, const QString& text, const QString& replacement,
                     Qt::CaseSensitivity sensitivity, Accept accept) {
    const QString masked = MaskLiterals(sql);
    QString result;
    qsizetype copied = 0;
    for (qsizetype at = 0; (at = Find(sql, masked, text, at, sensitivity)) >= 0; at += text.size()) {
        if (!accept(at)) continue;
        result.append(QStringView(sql).sliced(copied, at - copied)).append(replacement);
        copied = at + text.size();
    }
    return result.append(QStringView(sql).sliced(copied));
}

}  // namespace

QString Quote(QStringView text) {
    return u'\'' + text.toString().replace(u'\'', "''") + u'\'';
}

// Gives three items a part: two parts make four letter items followed by two accent items. The
// accent items stand behind the letters of every part, so García Ana comes before Garcia Luis: the
// given name decides before the accent does.
QStringList NameOrder(const QStringList& parts) {
    QStringList letters, accents;
    for (const QString& part : parts) {
        // Null and empty are one, as the engines put nulls at different ends.
        const QString trimmed = "TRIM(COALESCE(" + part + ", ''))";
        letters << "CASE WHEN " + trimmed + " > '' THEN 0 ELSE 1 END"
                << trimmed + " COLLATE " + kNameLettersCollation;
        accents << trimmed + " COLLATE " + kNameCollation;
    }
    return letters + accents;
}

QString Literal(const Variant& value) {
    switch (value.Kind()) {
        case Variant::Type::Empty:
        case Variant::Type::Null: return "NULL";
        // A Boolean is written as 1 or 0.
        case Variant::Type::Boolean:
        case Variant::Type::Integer: return QString::number(value.AsInt64());
        case Variant::Type::Float: {
            // A whole number is the most common key, and far quicker to write as one.
            const double number = value.AsFloat();
            // 12.0 becomes 12. Fractions, zero and numbers from the limit up take the next return,
            // which writes a decimal point and no exponent; the limit also keeps the cast within
            // range.
            if (number != 0 && std::trunc(number) == number && std::abs(number) < kWholeFloats)
                return QString::number(static_cast<qint64>(number));
            return QString::number(number, 'f', QLocale::FloatingPointShortest);
        }
        case Variant::Type::DateTime:
            return "TO_DATE('" + value.AsDateTime().ToIso() + "', 'YYYY-MM-DD HH24:MI:SS')";
        // Takes texts, and blobs as decoded text; an array ends in the ConversionError of
        // AsString.
        default: return Quote(value.AsString());
    }
}

QString MaskLiterals(const QString& sql) {
    return Mask(sql, Hide::Literals);
}

qsizetype IndexOf(const QString& sql, const QString& text, qsizetype from, Qt::CaseSensitivity sensitivity) {
    return Find(sql, MaskLiterals(sql), text, from, sensitivity);
}

qsizetype IndexOfWord(const QString& sql, const QString& words, qsizetype from,
                      Qt::CaseSensitivity sensitivity) {
    return FindWords(Mask(sql, Hide::LiteralsAndComments), words, from, sensitivity, Depth::Any).begin;
}

qsizetype IndexOfClause(const QString& sql, const QString& words, qsizetype from,
                        Qt::CaseSensitivity sensitivity) {
    return FindWords(Mask(sql, Hide::LiteralsAndComments), words, from, sensitivity, Depth::Outermost).begin;
}

bool Contains(const QString& sql, const QString& text, Qt::CaseSensitivity sensitivity) {
    return IndexOf(sql, text, 0, sensitivity) >= 0;
}

QString ReplaceAll(const QString& sql, const QString& text, const QString& replacement,
                   Qt::CaseSensitivity sensitivity) {
    return ReplaceWhere(sql, text, replacement, sensitivity, [](qsizetype) { return true; });
}

QString ReplaceFirst(const QString& sql, const QString& text, const QString& replacement,
                     Qt::CaseSensitivity sensitivity) {
    const qsizetype at = IndexOf(sql, text, 0, sensitivity);
    return at < 0 ? sql : QString(sql).replace(at, text.size(), replacement);
}

// In "PLAN.X = N.X" the "N." at 3 follows a letter and is refused, while the one at 9 follows a
// blank and is replaced.
QString ReplaceQualifier(const QString& sql, const QString& qualifier, const QString& replacement) {
    return ReplaceWhere(sql, qualifier, replacement, Qt::CaseInsensitive,
                        [&](qsizetype at) { return !WordLetterAt(sql, at - 1); });
}

QString ToUpper(const QString& sql) {
    QString upper = MaskLiterals(sql);
    // Goes character by character because upper-casing a whole string can lengthen it (ß becomes
    // SS), which would shift the positions.
    for (qsizetype at = 0; at < sql.size(); ++at)
        upper[at] = upper[at] == kBlot ? sql[at] : sql[at].toUpper();
    return upper;
}

// Cuts are found in the copy and pieces taken from the statement, so they keep their literals and
// comments. "a, f(b, c), 'x,y'" split at "," gives three pieces: a, f(b, c) and 'x,y'. Empty
// pieces are kept, and without a cut the whole trimmed text is the one piece.
QStringList Split(const QString& sql, const QString& words, Qt::CaseSensitivity sensitivity) {
    const QString masked = Mask(sql, Hide::LiteralsAndComments);
    QStringList pieces;
    qsizetype start = 0;
    for (Span cut; (cut = FindWords(masked, words, start, sensitivity, Depth::Outermost)).begin >= 0;
         start = cut.end)
        pieces << Trim(QStringView(sql).sliced(start, cut.begin - start));
    return pieces << Trim(QStringView(sql).sliced(start));
}

std::vector<ParameterMarker> FindParameters(const QString& sql) {
    const QString masked = Mask(sql, Hide::LiteralsAndComments);
    std::vector<ParameterMarker> markers;
    for (qsizetype colon = 0, end = 0; (colon = masked.indexOf(u':', end)) >= 0;) {
        for (end = colon + 1; WordLetterAt(masked, end);) ++end;
        // In "X::DATE" the first colon has no name behind it and the second follows a colon, so
        // neither is a marker.
        const bool isCast = colon > 0 && masked[colon - 1] == u':';
        if (end > colon + 1 && !isCast) markers.push_back({colon, masked.sliced(colon + 1, end - colon - 1)});
    }
    return markers;
}

}  // namespace zolmar::sql_text
