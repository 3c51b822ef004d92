// Searching, cutting and replacing in statement text. Everything here skips quoted literals, so a
// filter value can never change what a statement means. Searches ignore case unless told not to.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/runtime/variant.h"

namespace zolmar::sql_text {

// 'O''HARA'
QString Quote(QStringView text);
// A value as a statement writes it: 12.5, 'text', TO_DATE('…', 'YYYY-MM-DD HH24:MI:SS') or NULL.
QString Literal(const Variant& value);
// The order items that sort people by the parts of their names, surname first, as a reader of a
// list expects on every engine: blanks at either end don't count, an empty or null part comes after
// the others, an accent doesn't move a letter and Ñ follows N; accents and case decide only between
// names that are otherwise the same, whole.
QStringList NameOrder(const QStringList& parts);
// The collations that NameOrder writes, which each engine's layer gives their meaning: Spanish
// letters alone, and then with their accents and case.
inline constexpr const char* kNameLettersCollation = "SPANISH_LETTERS";
inline constexpr const char* kNameCollation = "SPANISH";

// The statement with the inside of every literal blotted out by U+0001. Positions stay the same,
// so a regular expression can be matched here and its offsets used on the statement.
QString MaskLiterals(const QString& sql);

// Positions, or -1.
qsizetype IndexOf(const QString& sql, const QString& text, qsizetype from = 0,
                  Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
// Whole words outside comments; a blank in `words` stands for any white space ("ORDER BY").
qsizetype IndexOfWord(const QString& sql, const QString& words, qsizetype from = 0,
                      Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
// The same, and outside brackets: a clause of this statement, not of a sub-query.
qsizetype IndexOfClause(const QString& sql, const QString& words, qsizetype from = 0,
                        Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
bool Contains(const QString& sql, const QString& text, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

QString ReplaceAll(const QString& sql, const QString& text, const QString& replacement,
                   Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
QString ReplaceFirst(const QString& sql, const QString& text, const QString& replacement,
                     Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
// ReplaceQualifier(sql, "N.", "P.") changes N.COD_EMPL and leaves PLAN.COD_EMPL alone.
QString ReplaceQualifier(const QString& sql, const QString& qualifier, const QString& replacement);
QString ToUpper(const QString& sql);

// The trimmed pieces between the places where `words` (or a sign, such as ",") is a clause.
QStringList Split(const QString& sql, const QString& words,
                  Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

struct ParameterMarker {
    qsizetype position;  // of the colon
    QString name;
};
// Every ":name" outside literals and comments, in the order of the text.
std::vector<ParameterMarker> FindParameters(const QString& sql);

}  // namespace zolmar::sql_text
