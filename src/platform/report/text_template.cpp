/*
 * Splits a text with bracketed expressions into pieces once, then evaluates them as often as the
 * text is printed. The constructor pairs each literal with the compiled expression after it.
 * Evaluate joins them again through FormatValue and, besides the words, hands back the number or
 * date itself when the text shows nothing else.
 */
#include "platform/report/expression.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

// Brackets inside single quotes do not count, so [a + ']'] ends at the last one. Gives -1 when the
// bracket is never closed.
qsizetype ClosingBracket(const QString& text, qsizetype opening) {
    bool quoted = false;
    for (qsizetype at = opening; at < text.size(); ++at) {
        if (text[at] == u'\'') quoted = !quoted;
        if (text[at] == u']' && !quoted) return at;
    }
    return -1;
}

bool IsNumberFormat(const QString& format) {
    return format.contains(u'%') || format.contains(u'#') || format.contains(u'0');
}

bool IsDate(const Variant& value) {
    return value.Kind() == Variant::Type::DateTime;
}

}  // namespace

// A format that does not suit the kind of value is passed over: a number under "dd/mm/yyyy" prints
// as its plain string.
QString FormatValue(const Variant& value, const QString& format) {
    if (format.isEmpty()) return value.AsString();
    if (value.IsNumber() && IsNumberFormat(format)) return FormatNumber(format, value.AsFloat());
    if (IsDate(value) && !IsNumberFormat(format)) return FormatDateTime(format, value.AsDateTime());
    return value.AsString();
}

// "Total: [total] Bs" becomes "Total: " with the expression total, then " Bs" with none. From a
// bracket that is never closed, the rest is kept as literal text.
TextTemplate::TextTemplate(const QString& source, ExpressionScope& scope) {
    for (qsizetype at = 0; at < source.size();) {
        const qsizetype opening = source.indexOf(u'[', at);
        const qsizetype closing = opening < 0 ? -1 : ClosingBracket(source, opening);
        if (closing < 0) {
            pieces_.push_back({source.sliced(at)});
            break;
        }
        pieces_.push_back({source.sliced(at, opening - at),
                           CompileExpression(source.sliced(opening + 1, closing - opening - 1), scope)});
        at = closing + 1;
    }
}

ShownText TextTemplate::Evaluate(const QString& format) const {
    ShownText shown;
    bool alone = true;
    const auto addWords = [&](const QString& words) {
        shown.text += words;
        const QStringView bare = QStringView(words).trimmed();
        // Blanks and the currency string may stand beside an amount without spoiling it as a
        // value; other words do.
        alone = alone && (bare.isEmpty() || bare == QStringView(Formats().currencyString).trimmed());
    };
    for (const Piece& piece : pieces_) {
        addWords(piece.literal);
        if (!piece.expression) continue;
        const Variant value = piece.expression();
        // The first number or date bypasses addWords, as its own digits would clear `alone`. A
        // second one goes through it, so "[a] [b]" with two amounts yields text only.
        if (shown.value.IsEmpty() && (value.IsNumber() || IsDate(value))) {
            shown.text += FormatValue(value, format);
            shown.value = value;
        } else {
            addWords(FormatValue(value, format));
        }
    }
    if (!alone) shown.value = {};
    return shown;
}

}  // namespace zolmar
