#include "sql/parser/formatter.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/runtime/text.h"
#include "sql/parser/kept_spans.h"

namespace zolmar::vexora {
namespace {

// Private-use characters that stand in for what must not change.
constexpr QChar kKept = u'\uE000';
constexpr QChar kKeptLineComment = u'\uE001';
// A name that one engine reads as a parameter and the other as an operator that runs on into it.
constexpr QChar kKeptAfterSign = u'\uE002';

// Rule adds DotMatchesEverythingOption to these, so a "." crosses line breaks in regexReplace but
// not in regexMatch.
constexpr auto kMatchOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption;

class Rule {
public:
    Rule(const QString& pattern, QString replacement)
        : pattern_(pattern, kMatchOptions | QRegularExpression::DotMatchesEverythingOption),
          replacement_(std::move(replacement)) {}

    QString operator()(QString text) const { return text.replace(pattern_, replacement_); }

private:
    QRegularExpression pattern_;
    QString replacement_;
};

QString Apply(const std::vector<Rule>& rules, QString text) {
    // Each rule sees what the one before it left, so the order within a list matters.
    for (const Rule& rule : rules) text = rule(std::move(text));
    return text;
}

bool IsStandIn(QChar c) {
    return c == kKept || c == kKeptLineComment || c == kKeptAfterSign;
}

// The text with each kept span, and each stand-in that the text itself holds, replaced by what
// `standIn` gives for it.
template <typename StandIn>
QString ReplaceKept(QStringView text, StandIn standIn) {
    QString result;
    qsizetype at = 0;
    const auto copyUpTo = [&](qsizetype end) {
        while (at < end) {
            const qsizetype standInAt =
                std::find_if(text.begin() + at, text.begin() + end, IsStandIn) - text.begin();
            result += text.sliced(at, standInAt - at);
            if (standInAt < end) result += standIn(text.sliced(standInAt, 1), false);
            at = standInAt + 1;
        }
        at = end;
    };
    for (const KeptSpan& span : KeptSpans(text)) {
        copyUpTo(span.begin);
        result += standIn(text.sliced(span.begin, span.end - span.begin), span.lineComment);
        at = span.end;
    }
    copyUpTo(text.size());
    return result;
}

template <typename Change>
QString OutsideKept(const QString& text, const Change& change) {
    // Whatever is pulled up behind a line comment would become part of it.
    static const Rule kEndLineComment(R"((\x{E001})(?!\r?\n|\z)\r?)", "\\1\r\n");
    // Views into `text`, which outlives them here; the masked copy is a separate string.
    std::vector<QStringView> kept;
    const QString masked = ReplaceKept(text, [&](QStringView piece, bool lineComment) {
        kept.push_back(piece);
        if (lineComment) return kKeptLineComment;
        return QStringView(u"?@#").contains(piece.front()) ? kKeptAfterSign : kKept;
    });
    QString result;
    auto next = kept.begin();
    for (const QChar c : kEndLineComment(change(masked))) {
        if (IsStandIn(c) && next != kept.end())
            result += *next++;
        else
            result += c;
    }
    return result;
}

// The blanks before the keyword give way to the line break: "a  FROM t" becomes "a\r\nFROM t". The
// second alternative lets the first blank of an indented line serve as the character before, so a
// keyword behind two or more blanks at a line start matches too.
Rule LineBreakBefore(const QString& keyword) {
    return {R"(([^\n\h]|(?<![^\n])\h)\h++()" + QRegularExpression::escape(keyword) + ")", "\\1\r\n\\2"};
}

Rule UpperCase(const QString& word) {
    return {R"(\b)" + QRegularExpression::escape(Trim(word)) + R"(\b)", Trim(word).toUpper()};
}

std::vector<Rule> RulesFor(const QStringList& words, Rule (*make)(const QString&)) {
    std::vector<Rule> rules;
    for (const QString& word : words) rules.push_back(make(word));
    return rules;
}

// Wide gaps go first and keep their blanks, so "a    FROM" turns into "a\r\n    FROM". The clause
// rule then makes it "a\r\n \r\nFROM", and DropEmptyLines has to follow to take out the line that
// holds one blank.
QString BreakLines(const QString& text) {
    static const Rule kAtWideGaps(R"((\S)(\s{3,}))", "\\1\r\n\\2");
    static const auto kAtClauses =
        RulesFor({"FROM", "INNER", "LEFT", "RIGHT", "WHERE", "ORDER", "GROUP", "HAVING"}, LineBreakBefore);
    return Apply(kAtClauses, kAtWideGaps(text));
}

// One match spans a whole run of blank lines, and the indent of the line after it stays.
QString DropEmptyLines(const QString& text) {
    static const std::vector<Rule> kRules{
        {R"(\r\n\s*\r\n)", "\r\n"}, {R"(\r\s*\r)", "\r"}, {R"(\n\s*\n)", "\n"}};
    return Apply(kRules, Trim(text));
}

// An operator is a whole run of these characters, as both engines read it, but for a "+" or "-" at
// its end, which starts the next one unless the run holds one of "~!@#%^&|`?". One that holds "=",
// and "<>", stand between blanks; none is cut.
QString SpaceOperators(const QString& text) {
    // Only the runs that hold "=" or "<>", each from its start.
    static const QRegularExpression kRun(
        R"((?<![-+*/<>=~!@#%^&|`?:])(?::(?==))?[-+*/<>=~!@#%^&|`?]*?(?:=|<>)[-+*/<>=~!@#%^&|`?]*+\x{E002}?)");
    const auto keepsEndSign = [](QChar c) { return QStringView(u"~!@#%^&|`?").contains(c); };
    QString result;
    qsizetype done = 0;
    for (auto runs = kRun.globalMatch(text); runs.hasNext();) {
        const auto run = runs.next();
        QStringView sign = run.capturedView();
        // In "a=-1" the run is "=-"; the minus is cut off as the sign of the number, which gives
        // "a = -1". In "a~=-1" the "~" keeps the minus in the operator, which gives "a ~=- 1".
        if (std::ranges::none_of(sign, keepsEndSign))
            while (sign.size() > 1 && (sign.endsWith(u'+') || sign.endsWith(u'-'))) sign.chop(1);
        const QStringView bare = sign.endsWith(kKeptAfterSign) ? sign.chopped(1) : sign;
        // `done` stays where it was, so a skipped run is copied unchanged with the text around it.
        if (!bare.contains(u'=') && bare != u"<>") continue;
        const qsizetype begin = run.capturedStart();
        const qsizetype end = begin + sign.size();
        result += QStringView(text).sliced(done, begin - done);
        if (begin > 0 && !text[begin - 1].isSpace()) result += u' ';
        result += sign;
        if (end < text.size() && !text[end].isSpace()) result += u' ';
        done = end;
    }
    return result.append(QStringView(text).sliced(done));
}

QString EvenSpacing(const QString& text) {
    // The gap before a comma goes first, then the one after it is made a single blank: "a ,b"
    // passes through "a,b" to "a, b". A line break after a comma stays, as \h does not match it.
    static const std::vector<Rule> kCommas{
        {R"((?<!\s)\s++,)", ","},
        {R"(,\h{2,}+(\S))", R"(, \1)"},
        {R"(,(\S))", R"(, \1)"},
    };
    static const std::vector<Rule> kRules{
        {R"((\S)\{)", R"(\1 {)"}, {R"(\}(\S))", R"(} \1)"}, {R"(\(\s)", "("},
        {R"(\s\))", ")"},         {R"(\)(\S))", R"() \1)"}, {R"((?<=\w)\s*+\.\s*+(?=\w))", "."},
    };
    return Apply(kRules, SpaceOperators(Apply(kCommas, text)));
}

QString DropStrayBreaks(const QString& text) {
    static const Rule kAtLineStart(R"((?<=\n)[\n\r])", "");
    return kAtLineStart(Trim(text));
}

QString CapitalizeKeywords(const QString& text) {
    static const auto kRules =
        RulesFor({"SELECT", "DISTINCT", "AS",      "COALESCE", "SUM",   "MAX",  "COUNT",   "CASE",
                  "FROM",   "INNER",    "LEFT",    "RIGHT",    "OUTER", "JOIN", "ON",      "WHERE",
                  "AND",    "OR",       "BETWEEN", "ORDER BY", "ASC",   "DESC", "GROUP BY"},
                 UpperCase);
    return Apply(kRules, text);
}

}  // namespace

QString SqlFormatter::FixSQLtext(const QString& text) {
    return OutsideKept(text, [](QString masked) {
        for (const auto step :
             {BreakLines, DropEmptyLines, EvenSpacing, DropEmptyLines, DropStrayBreaks, CapitalizeKeywords})
            masked = step(masked);
        return masked;
    });
}

QString SqlFormatter::AgregarSaltoLineaEnToken(const QString& text, const QString& keyword) {
    return OutsideKept(text, LineBreakBefore(keyword));
}

QString SqlFormatter::LimpiarSaltosDeLineaContinuos(const QString& text) {
    return OutsideKept(text, DropEmptyLines);
}

QString SqlFormatter::LimpiarSaltoDeLineaInicioFinal(const QString& text) {
    return OutsideKept(text, DropStrayBreaks);
}

QString SqlFormatter::IdentificadoresEnMayusculas(const QString& text) {
    return OutsideKept(text, CapitalizeKeywords);
}

QString SqlFormatter::regexUpperCase(const QString& text, const QString& word) {
    return OutsideKept(text, UpperCase(word));
}

bool SqlFormatter::regexMatch(const QString& text, const QString& pattern) {
    return text.contains(QRegularExpression(pattern, kMatchOptions));
}

QString SqlFormatter::regexReplace(const QString& text, const QString& pattern, const QString& replacement) {
    // The replacement of a Rule names its groups with a backslash, so "$1" to "$9" are rewritten
    // to that form.
    QString withGroups = replacement;
    for (char group = '1'; group <= '9'; ++group)
        withGroups.replace(QString('$') + group, QString('\\') + group);
    return Rule(pattern, withGroups)(text);
}

// One blank for each character keeps positions aligned: "a='FROM'" becomes "a=" and six blanks, so
// an index found in the result is valid in `text`.
QString SqlFormatter::Blotted(const QString& text) {
    return ReplaceKept(text, [](QStringView piece, bool) { return QString(piece.size(), u' '); });
}

}  // namespace zolmar::vexora
