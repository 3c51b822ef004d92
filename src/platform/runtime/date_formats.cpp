/*
 * Turns dates into text by walking a mask one run of letters at a time, and turns typed text back
 * into dates. The short date format in Formats() steers both ways: DateToStr uses it as a mask,
 * and ShortDate takes the order of day, month and year from it. Names come from the Spanish tables
 * here, so the machine's locale has no part in the result. Text that names no real date or time
 * yields nothing from TryStrToDateTime and an exception from StrToDateTime.
 */
#include <QRegularExpression>
#include <array>

#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"

namespace zolmar {
namespace {

constexpr std::array kMonths{"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                             "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr std::array kDays{"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};

QString Padded(int value, qsizetype letters) {
    // Padding stops at two places however long the run is: 7 gives "7" for one letter and "07" for
    // two or more.
    return QString::number(value).rightJustified(std::min<qsizetype>(letters, 2), u'0');
}

QString NumberOrName(int value, const QString& name, qsizetype letters) {
    // March gives "3", "03", "mar" and "marzo" for one to four letters.
    return letters <= 2 ? Padded(value, letters) : letters == 3 ? name.left(3) : name;
}

// What a run of one letter stands for; nothing when the letter has no meaning in a mask.
std::optional<QString> DatePart(char16_t letter, qsizetype count, QDate date, QTime time) {
    switch (letter) {
        // dayOfWeek() counts from 1 for Monday, hence the minus one and the table that starts with
        // "lunes".
        case u'd': return NumberOrName(date.day(), kDays.at(date.dayOfWeek() - 1), count);
        case u'm': return NumberOrName(date.month(), MonthName(date.month()), count);
        case u'y': return count <= 2 ? Padded(date.year() % 100, 2) : QString::number(date.year());
        case u'h': return Padded(time.hour(), count);
        case u'n': return Padded(time.minute(), count);
        case u's': return Padded(time.second(), count);
        default: return std::nullopt;
    }
}

// The three numbers of a short date, taken in the order of the short date format.
QDate ShortDate(const QStringList& numbers) {
    const QString format = Formats().shortDateFormat.trimmed().toLower();
    // Each entry is the position of that part among the numbers typed. Only the first letter of
    // the format decides, and anything but y or m means day, month, year.
    const auto [d, m, y] = format.startsWith(u'y')   ? std::array{2, 1, 0}
                           : format.startsWith(u'm') ? std::array{1, 0, 2}
                                                     : std::array{0, 1, 2};
    const int year = numbers[y].toInt();
    // Two-digit years turn at 70: 69 is 2069 and 70 is 1970. A year of one or three digits gives
    // an invalid date, which the caller refuses.
    if (numbers[y].size() == 2)
        return {year + (year < 70 ? 2000 : 1900), numbers[m].toInt(), numbers[d].toInt()};
    return numbers[y].size() == 4 ? QDate(year, numbers[m].toInt(), numbers[d].toInt()) : QDate();
}

}  // namespace

QString FormatDateTime(QStringView mask, DateTime value) {
    const QDate date = value.Date();
    const QTime time = value.Time();
    QString text;
    char16_t previous = 0;
    for (qsizetype at = 0, end = 0; at < mask.size(); at = end) {
        char16_t letter = mask[at].toLower().unicode();
        if (letter == u'\'' || letter == u'"') {
            const qsizetype closing = mask.indexOf(mask[at], at + 1);
            end = (closing < 0 ? mask.size() : closing) + 1;
            // `end` lies one past the closing quote. With no closing quote it lies one past the
            // mask's end, so the same length takes all the rest: for 'ab it is 4 - 0 - 2 = 2.
            text += mask.sliced(at + 1, end - at - 2);
            continue;
        }
        while (end < mask.size() && mask[end].toLower() == QChar(letter)) ++end;
        // `previous` skips over separators, so in "hh:mm" the colon leaves it at h and the m run
        // is read as minutes. It then becomes n, and a later m is the month again.
        if (letter == u'm' && previous == u'h') letter = u'n';
        const auto part = DatePart(letter, end - at, date, time);
        text += part ? QStringView(*part) : mask.sliced(at, end - at);
        if (part) previous = letter;
    }
    return text;
}

QString DateToStr(DateTime value) {
    const QStringView format = QStringView(Formats().shortDateFormat).trimmed();
    // A blank format falls back to the same order that ShortDate assumes.
    return FormatDateTime(format.isEmpty() ? QStringView(u"dd/MM/yyyy") : format, value);
}

QString TimeToStr(DateTime value) {
    return FormatDateTime(Formats().longTimeFormat, value);
}

QString DateTimeToStr(DateTime value) {
    return value.HasTime() ? DateToStr(value) + u' ' + TimeToStr(value) : DateToStr(value);
}

QString MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonths.at(month - 1) : "";
}

std::optional<DateTime> TryStrToDateTime(QStringView text) {
    static const QRegularExpression kShortDate(
        R"(\A(\d{1,4})[-/](\d{1,2})[-/](\d{1,4})(?: +(\d{1,2}):(\d{2})(?::(\d{2}))?)?\z)");
    const QString trimmed = text.trimmed().toString();
    // ISO goes first because its year leads whatever the short format says. "2026-3-1" is not ISO
    // here and falls through to the user's order.
    if (const auto iso = DateTime::FromIso(trimmed.toStdString())) return iso;
    const auto match = kShortDate.match(trimmed);
    if (!match.hasMatch()) return std::nullopt;
    const QDate date = ShortDate(match.capturedTexts().mid(1, 3));
    // Groups that did not match convert to 0, so a date alone gets midnight and "8:30" gets zero
    // seconds.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return DateTime(date, time);
}

DateTime StrToDateTime(QStringView text) {
    if (const auto value = TryStrToDateTime(text)) return *value;
    throw ConversionError("'" + text.toString() + "' no es una fecha válida");
}

}  // namespace zolmar
