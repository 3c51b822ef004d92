// Numbers, money and dates as the user reads and types them, whatever the machine's locale.
#pragma once

#include <QString>
#include <optional>

#include "platform/runtime/date_time.h"

namespace zolmar {

struct FormatSettings {
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QString currencyString = "$";
    int currencyDecimals = 2;
    QString shortDateFormat = "dd/MM/yyyy";
    QString longTimeFormat = "hh:nn:ss";
};

// The settings of the process. Each thread has its own, so a worker never sees one half written.
FormatSettings& Formats();

// Halves go away from zero, also where binary arithmetic leaves them a hair short (1.005).
double RoundTo(double value, int decimals);

// Masks such as "#,##0.00", " #,##" or "###,####,##0.00": 0 is a digit, # a digit if needed, any
// comma asks for thousands, other characters stand as they are; ";" parts positive, negative, zero.
QString FormatFloat(QStringView mask, double value);
// One value in a pattern such as "%2.2n" (thousands), "%2.2m" (money), "%2.2f" (plain) or "%d".
QString FormatNumber(QStringView pattern, double value);
// "$ 1.234,50"
QString FormatMoney(double value);
// Up to fifteen digits, no thousands: 1234,5
QString FloatToStr(double value);

// d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss in either case; names are Spanish, an m
// after an h is the minute, and quoted text stands as it is.
QString FormatDateTime(QStringView mask, DateTime value);
QString DateToStr(DateTime value);
QString TimeToStr(DateTime value);
// The date, followed by the time when there is one.
QString DateTimeToStr(DateTime value);
// "enero" for 1.
QString MonthName(int month);

// Thousands separators are accepted only where they belong, so "1.5" is refused, not read as 15.
std::optional<double> TryStrToFloat(QStringView text);
std::optional<qint64> TryStrToInt(QStringView text);
// A short date or an ISO date, with or without a time.
std::optional<DateTime> TryStrToDateTime(QStringView text);

// As the above, but they throw ConversionError.
double StrToFloat(QStringView text);
int StrToInt(QStringView text);
DateTime StrToDateTime(QStringView text);

}  // namespace zolmar
