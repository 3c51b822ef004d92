/*
 * Turns typed criteria into SQL text and merges that text into an existing statement.
 * ParseCondition converts the typed text to values of the field's type, ColumnExpression finds
 * what the SELECT list calls the field, and ConditionText joins the two into a parenthesised test.
 * Narrow then takes the statement apart from its end, adds the tests and the order, and puts the
 * clauses back in sequence. Input that does not fit is refused while parsing, before any SQL is
 * built.
 */
#include "platform/widgets/criteria.h"

#include <QRegularExpression>

#include "platform/runtime/errors.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

using namespace sql_text;

Variant ParseValue(const FieldDef& field, const QString& text) {
    if (Trim(text).isEmpty()) throw Error("falta el valor");
    // Looks at the untrimmed text, so a tab or line break is refused even at the ends.
    if (std::ranges::any_of(text, [](QChar c) { return c.unicode() < u' '; }))
        throw Error("el valor tiene caracteres de control");
    return ConvertTo(field.type, Trim(text));
}

VariantArray ParseValues(const FieldDef& field, Comparison comparison, const QString& text,
                         const QString& upperText) {
    if (comparison == Comparison::Empty) return {};
    if (comparison == Comparison::Contains && field.type != FieldType::Text && field.type != FieldType::Memo)
        throw Error("«contiene» sirve solo para textos");
    if (comparison == Comparison::Between) return {ParseValue(field, text), ParseValue(field, upperText)};
    if (comparison != Comparison::List) return {ParseValue(field, text)};
    VariantArray values;
    // An empty item is an error, not skipped: "5;;7" fails with the missing-value message, and so
    // does a trailing ";".
    for (const QString& item : text.split(u';')) values.push_back(ParseValue(field, item));
    return values;
}

QString ContainsPattern(QString text) {
    // Makes the user's own wildcards literal: 50% becomes '%50!%%' with ESCAPE '!'. The "!" itself
    // is doubled for the same reason.
    static const QRegularExpression kWildcard("([!%_])");
    return Quote(u'%' + text.replace(kWildcard, R"(!\1)") + u'%') + " ESCAPE '!'";
}

QString TestText(const Condition& condition) {
    QStringList literals;
    for (const Variant& value : condition.values) literals << Literal(value);
    switch (condition.comparison) {
        case Comparison::Equal: return "= " + literals.value(0);
        case Comparison::Different: return "<> " + literals.value(0);
        case Comparison::Less: return "< " + literals.value(0);
        case Comparison::AtMost: return "<= " + literals.value(0);
        case Comparison::Greater: return "> " + literals.value(0);
        case Comparison::AtLeast: return ">= " + literals.value(0);
        case Comparison::Between: return "BETWEEN " + literals.join(" AND ");
        case Comparison::List: return "IN (" + literals.join(", ") + ")";
        case Comparison::Contains: return "LIKE " + ContainsPattern(condition.values.at(0).AsString());
        // Leaves the switch for the IS NULL below, as this comparison has no values.
        case Comparison::Empty: break;
    }
    return "IS NULL";
}

// Cuts the statement at the first of these clauses and gives what was cut off.
QString CutAt(QString& statement, const QStringList& clauses) {
    qsizetype cut = statement.size();
    for (const QString& clause : clauses)
        if (const qsizetype at = IndexOfClause(statement, clause); at >= 0) cut = std::min(cut, at);
    const QString tail = Trim(statement.sliced(cut));
    statement.truncate(cut);
    return tail;
}

}  // namespace

Condition ParseCondition(const FieldDef& field, Comparison comparison, const QString& text,
                         const QString& upperText) try {
    // The function-level try adds the field's label, or its name if it has none, to whatever
    // ParseValues reports.
    return {field.name, comparison, ParseValues(field, comparison, text, upperText)};
} catch (const Error& error) {
    throw Error(Trim(field.label.isEmpty() ? field.name : field.label) + ": " + error.Message());
}

QString ColumnExpression(const QString& statement, const QString& field) {
    static const QRegularExpression kSelect(R"(\A\s*SELECT\s+(DISTINCT\s+)?)",
                                            QRegularExpression::CaseInsensitiveOption);
    // The alternatives share capture group 1. COD_CONC matches "N.COD_CONC" whole through the
    // first, while TOTAL matches "SUM(X) AS TOTAL" through the second and captures "SUM(X)".
    const QRegularExpression named(
        QString(R"(\A(?|((?:\w+\.)?%1)|(.+?)\s+(?:AS\s+)?%1)\z)").arg(QRegularExpression::escape(field)),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString starQualifier;
    for (const QString& item : Split(statement.left(IndexOfClause(statement, "FROM")).remove(kSelect), ",")) {
        if (const auto match = named.match(item); match.hasMatch()) return match.captured(1);
        // Keeps the dot: "N.*" leaves "N.", which gives "N.COD_CONC" if no item names the field.
        // Without such an item the bare field name is returned.
        if (item.endsWith(".*")) starQualifier = item.chopped(1);
    }
    return starQualifier + field;
}

QString ConditionText(const QString& column, const Condition& condition) {
    return "(" + column + " " + TestText(condition) + ")";
}

QString Narrow(const QString& statement, const QStringList& conditions, const QString& orderBy) {
    QString head = statement;
    // The cuts must run from the last clause to the first, because each takes everything from its
    // clause to the end of what remains.
    const QString ownOrder = CutAt(head, {"ORDER BY"});
    const QString grouping = CutAt(head, {"GROUP BY", "HAVING"});
    QString own = Trim(CutAt(head, {"WHERE"}).mid(5));
    // AND binds tighter than OR, so without the parentheses the added conditions would restrict
    // only the last alternative of "A = 1 OR B = 2".
    if (!conditions.isEmpty() && IndexOfClause(own, "OR") >= 0) own = "(" + own + ")";

    const QStringList all = own.isEmpty() ? conditions : QStringList{own} + conditions;
    QString order = ownOrder;
    if (!orderBy.isEmpty()) {
        const qsizetype by = ownOrder.indexOf("BY", 0, Qt::CaseInsensitive);
        // With `orderBy` "B DESC", an own "ORDER BY A" becomes "ORDER BY B DESC, A".
        order = "ORDER BY " + orderBy + (ownOrder.isEmpty() ? QString() : ", " + Trim(ownOrder.mid(by + 2)));
    }
    QStringList clauses{TrimRight(head), all.isEmpty() ? QString() : "WHERE " + all.join(" and "), grouping,
                        order};
    // Drops the absent clauses, which would otherwise leave blank lines.
    clauses.removeAll(QString());
    return clauses.join(" \r\n") + " \r\n";
}

}  // namespace zolmar
