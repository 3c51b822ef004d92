// Plain-text helpers: trimming, comma text and the suite's ANSI code page.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace zolmar {

// These drop blanks and control characters (codes up to 32).
QString Trim(QStringView text);
QString TrimRight(QStringView text);
// Equal but for case.
bool SameText(QStringView left, QStringView right);

// Items parted by commas; one that holds a blank, a comma or a quote stands in double quotes.
QString ToCommaText(const QStringList& items);
QStringList FromCommaText(QStringView text);

// Windows-1252; a character it lacks becomes "?".
QByteArray ToAnsi(QStringView text);
QString FromAnsi(const QByteArray& bytes);
// The text of a file that is UTF-8 where it is valid as such, and Windows-1252 otherwise.
QString DecodeText(const QByteArray& bytes);

}  // namespace zolmar
