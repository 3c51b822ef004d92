/*
 * Keeps a moment as one signed count of seconds from date 0 and works out the date and the time
 * from it on demand. Both go through WholeDays, so they split the count at the same midnight, also
 * before date 0.
 */
#include "platform/runtime/date_time.h"

namespace zolmar {
namespace {

constexpr qint64 kJulianDayZero = 2415019;

// Division truncates towards zero, so days before date 0 need one less: -1 second is day -1 at
// 23:59:59, not day 0 with a negative time.
qint64 WholeDays(qint64 seconds) {
    const qint64 days = seconds / DateTime::kSecondsPerDay;
    return seconds % DateTime::kSecondsPerDay < 0 ? days - 1 : days;
}

// -1 unless all of them are digits.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (const char digit : text.substr(from, count)) {
        if (digit < '0' || digit > '9') return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

}  // namespace

// An invalid date gives date 0 and discards the time as well.
DateTime::DateTime(QDate date, QTime time)
    : seconds_(date.isValid() ? (date.toJulianDay() - kJulianDayZero) * kSecondsPerDay +
                                    time.msecsSinceStartOfDay() / 1000
                              : 0) {}

DateTime DateTime::FromSeconds(qint64 seconds) {
    DateTime value;
    value.seconds_ = seconds;
    return value;
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const int year = Digits(text, 0, 4);
    // A -1 from Digits makes the month or day invalid. The year is tested apart, since QDate
    // accepts negative years.
    const QDate date(year, Digits(text, 5, 2), Digits(text, 8, 2));
    if (year < 0 || !date.isValid()) return std::nullopt;
    if (text.size() == 10) return DateTime(date);

    if (text.size() < 19 || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const QTime time(Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2));
    if (!time.isValid() || (text.size() > 19 && text[19] != '.')) return std::nullopt;
    return DateTime(date, time);
}

QDate DateTime::Date() const {
    return QDate::fromJulianDay(kJulianDayZero + WholeDays(seconds_));
}

QTime DateTime::Time() const {
    // The remainder lies between 0 and 86399, so it still fits an int as milliseconds.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds_ - WholeDays(seconds_) * kSecondsPerDay) *
                                           1000);
}

QString DateTime::ToIso() const {
    return Date().toString(Qt::ISODate) + u' ' + Time().toString(Qt::ISODate);
}

}  // namespace zolmar
