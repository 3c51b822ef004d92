// A wall-clock date and time, to the second and without a time zone, as the database keeps it.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <compare>
#include <optional>
#include <string_view>

namespace zolmar {

class DateTime {
public:
    // "Date 0", 30 December 1899: what an empty date reads as.
    constexpr DateTime() = default;
    DateTime(QDate date, QTime time = QTime(0, 0));
    DateTime(int year, int month, int day) : DateTime(QDate(year, month, day)) {}

    // Seconds since date 0.
    static DateTime FromSeconds(qint64 seconds);
    // "2026-03-31" or "2026-03-31 08:30:00"; fractions of a second are dropped.
    static std::optional<DateTime> FromIso(std::string_view text);

    qint64 Seconds() const { return seconds_; }
    QDate Date() const;
    QTime Time() const;
    int Year() const { return Date().year(); }
    int Month() const { return Date().month(); }
    int Day() const { return Date().day(); }
    bool HasTime() const { return Time() != QTime(0, 0); }
    DateTime AddDays(qint64 days) const { return AddSeconds(days * kSecondsPerDay); }
    DateTime AddSeconds(qint64 seconds) const { return FromSeconds(seconds_ + seconds); }
    // "2026-03-31 00:00:00"
    QString ToIso() const;

    auto operator<=>(const DateTime&) const = default;

    static constexpr qint64 kSecondsPerDay = 86400;

private:
    qint64 seconds_ = 0;
};

}  // namespace zolmar
