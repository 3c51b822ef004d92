/*
 * Formats numbers by a mask or a pattern, and reads them back from what the user typed. Both kinds
 * of formatting end in a Shape, from which Digits lays out the number without its sign; Signed
 * then puts the minus before whatever prefix the text has. Both round through RoundTo, so the sign
 * and the digits agree on what has become zero. On the reading side, the TryStrTo functions return
 * nothing for bad text and the StrTo ones turn that into a ConversionError.
 */
#include <QRegularExpression>
#include <charconv>
#include <cmath>

#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"

namespace zolmar {
namespace {

// A mask that asks for more decimals gets this many.
constexpr int kMostDecimals = 15;

// How the digits of a number are laid out.
struct Shape {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool thousands = false;
};

// The digits of the value without its sign.
QString Digits(double value, const Shape& shape) {
    // The largest double has 309 digits before the point; with the point and 15 decimals that
    // makes 325 characters.
    char buffer[400];
    const int decimals = std::min(shape.mostDecimals, kMostDecimals);
    // Rounded before to_chars(), which works from the exact binary value and would print 1.005 as
    // 1.00 instead of 1.01.
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(RoundTo(value, decimals)),
                                    std::chars_format::fixed, decimals)
                          .ptr;
    const std::string_view text(buffer, end);
    std::string_view whole = text.substr(0, text.find('.'));
    // Without a point, `whole` is the entire text, and min() keeps the start at its end, which
    // leaves the fraction empty.
    std::string_view fraction = text.substr(std::min(text.size(), whole.size() + 1));
    // A zero before the point counts as no digit, so leastWhole alone decides whether it shows:
    // 0.5 is ",50" under "#.00" and "0,50" under "0.00".
    if (whole == "0") whole = {};
    while (std::ssize(fraction) > shape.leastDecimals && fraction.ends_with('0')) fraction.remove_suffix(1);

    QString digits;
    digits.reserve(std::ssize(text) + 8);
    // `left` counts the places still to write, this one included. Above the number's own length it
    // yields zeros, and a separator follows the places 4, 7, 10 and so on: 1234 with six places
    // gives "001.234".
    for (auto left = std::max<qsizetype>(shape.leastWhole, std::ssize(whole)); left > 0; --left) {
        digits += QLatin1Char(left > std::ssize(whole) ? '0' : whole[whole.size() - left]);
        if (shape.thousands && left > 1 && left % 3 == 1) digits += Formats().thousandSeparator;
    }
    if (!fraction.empty())
        digits.append(Formats().decimalSeparator)
            .append(QLatin1String(fraction.data(), std::ssize(fraction)));
    return digits;
}

// What rounds to zero has no sign.
QString Signed(double value, int decimals, const QString& text) {
    // The rounded value decides: -0.004 with two decimals prints as "0,00", not "-0,00".
    return RoundTo(value, decimals) < 0 ? u'-' + text : text;
}

QString Fixed(double value, int decimals, bool thousands, const QString& prefix = {}) {
    // The prefix is joined before the sign is added, so a negative amount reads "-$ 5,00".
    return Signed(value, decimals, prefix + Digits(value, {1, decimals, decimals, thousands}));
}

QString CurrencyPrefix() {
    return Formats().currencyString.isEmpty() ? QString() : Formats().currencyString + u' ';
}

struct Mask {
    QString before;
    QString after;
    // Starts at 0, unlike a plain Shape, because the zeros in the mask are counted up from here.
    Shape shape{.leastWhole = 0};
    bool hasDigits = false;
};

Mask ParseMask(QStringView text) {
    Mask mask;
    bool inFraction = false;
    QChar quote;
    for (const QChar c : text) {
        // Once a digit place has been seen, all further literals go behind the number, even those
        // between two places: "0-0" shows 12 as "12-".
        QString& literal = mask.hasDigits ? mask.after : mask.before;
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u',') {
            mask.shape.thousands = true;
        } else if (c == u'.') {
            inFraction = true;
        } else if (c != u'0' && c != u'#') {
            literal += c;
        } else {
            mask.hasDigits = true;
            if (inFraction) ++mask.shape.mostDecimals;
            // The last 0 sets the minimum, including any # before it: "0.0#" shows one or two
            // decimals, "0.#0" always two.
            if (inFraction && c == u'0') mask.shape.leastDecimals = mask.shape.mostDecimals;
            // From the first 0 on, each place before the point is required, # included: "#,##0"
            // needs one digit and "0#" needs two.
            if (!inFraction && (c == u'0' || mask.shape.leastWhole > 0)) ++mask.shape.leastWhole;
        }
    }
    return mask;
}

// Reads the digits at `at` and moves past them; `fallback` when there are none.
int ReadCount(QStringView text, qsizetype& at, int fallback) {
    const qsizetype start = at;
    while (at < text.size() && text[at].isDigit()) ++at;
    // Capped at 99, which bounds the padding and the decimals a pattern can ask for.
    return at > start ? std::min(text.sliced(start, at - start).toInt(), 99) : fallback;
}

}  // namespace

FormatSettings& Formats() {
    // A new thread starts with the defaults, not with the settings of the thread that started it.
    thread_local FormatSettings settings;
    return settings;
}

double RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // From 1e14 up the nudge below would add a tenth or more, so it is left out. The negated test
    // also catches NaN, which is returned as it came, like a value whose scaling overflows.
    if (!(std::abs(scaled) < 1e14)) return std::isfinite(scaled) ? std::round(scaled) / scale : value;
    // 1.005 * 100 comes out just under 100.5; the tiny factor lifts it over the half, so the
    // result is 1.01. Being a factor, it pushes negative values away from zero too. Adding 0.0
    // turns a negative zero into a plain one.
    return std::round(scaled * (1 + 1e-15)) / scale + 0.0;
}

QString FormatFloat(QStringView mask, double value) {
    if (mask.isEmpty()) return FloatToStr(value);
    const QList<QStringView> sections = mask.split(u';');
    const qsizetype wanted = value < 0 ? 1 : value == 0 ? 2 : 0;
    // A part that is missing or empty falls back to the first one.
    const qsizetype section = wanted < sections.size() && !sections[wanted].isEmpty() ? wanted : 0;
    const Mask parsed = ParseMask(sections[section]);
    const QString digits = parsed.hasDigits ? Digits(value, parsed.shape) : QString();
    // A part meant for negatives shows the sign in its own way, so no minus is added: "0;(0)"
    // gives "(5)" for -5.
    if (section != 0) return parsed.before + digits + parsed.after;
    // Blanks that lead the mask only set the number off, so the sign stays with its digits.
    if (parsed.before.trimmed().isEmpty())
        return parsed.before + Signed(value, parsed.shape.mostDecimals, digits) + parsed.after;
    return Signed(value, parsed.shape.mostDecimals, parsed.before + digits + parsed.after);
}

QString FormatNumber(QStringView pattern, double value) {
    const qsizetype percent = pattern.indexOf(u'%');
    if (percent < 0) return FormatFloat(pattern, value);
    qsizetype at = percent + 1;
    const int width = ReadCount(pattern, at, 0);
    // "%n" has two decimals, but "%.n" has none, because the point is there without a number after
    // it.
    const int decimals = pattern.sliced(at).startsWith(u'.') ? ReadCount(pattern, ++at, 0) : 2;

    QString number;
    // A pattern that ends before its letter yields 0 here and is refused like an unknown letter.
    switch (at < pattern.size() ? pattern[at].toLower().unicode() : 0) {
        case u'n': number = Fixed(value, decimals, true); break;
        case u'm': number = Fixed(value, decimals, true, CurrencyPrefix()); break;
        case u'f': number = Fixed(value, decimals, false); break;
        case u'd': number = Fixed(value, 0, false); break;
        case u'g': number = FloatToStr(value); break;
        default: throw Error("El formato '" + pattern.toString() + "' no es válido");
    }
    // The width pads with blanks on the left and never cuts: "%8.2f kg" with 3.5 gives four blanks
    // and "3,50 kg".
    return pattern.first(percent)
        .toString()
        .append(number.rightJustified(width))
        .append(pattern.sliced(at + 1));
}

QString FormatMoney(double value) {
    return Fixed(value, Formats().currencyDecimals, true, CurrencyPrefix());
}

QString FloatToStr(double value) {
    // Whole numbers below 1e15 are printed as integers, so they never take an exponent.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'G', 15).replace(u'.', Formats().decimalSeparator);
}

std::optional<double> TryStrToFloat(QStringView text) {
    // The whole part is plain digits, or groups of three after a first group that does not begin
    // with 0, or nothing if a point and a digit follow. So "1.234,5" becomes "1_234.5" and passes,
    // while "0.123" becomes "0_123" and is refused.
    static const QRegularExpression kNumber(
        R"(\A[-+]?(?:\d+|[1-9]\d{0,2}(?:_\d{3})+|(?=\.\d))(?:\.\d*)?(?:[eE][-+]?\d+)?\z)");
    QString plain = text.trimmed().toString();
    for (QChar& c : plain) {
        if (c == Formats().thousandSeparator)
            c = u'_';
        else if (c == Formats().decimalSeparator)
            c = u'.';
        else if (c == u'_' || c == u'.')
            return std::nullopt;
    }
    if (!kNumber.match(plain).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = plain.remove(u'_').toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<qint64> TryStrToInt(QStringView text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

double StrToFloat(QStringView text) {
    if (const auto value = TryStrToFloat(text)) return *value;
    throw ConversionError("'" + text.toString() + "' no es un número válido");
}

int StrToInt(QStringView text) {
    // The value is tested before it is narrowed, so 3000000000 is refused instead of turning
    // negative.
    if (const auto value = TryStrToInt(text); value && std::in_range<int>(*value))
        return static_cast<int>(*value);
    throw ConversionError("'" + text.toString() + "' no es un número entero válido");
}

}  // namespace zolmar
