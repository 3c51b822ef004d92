#include "sql/rewrite/join_list.h"

#include <QRegularExpression>
#include <array>

#include "platform/runtime/errors.h"
#include "platform/runtime/sql_text.h"
#include "sql/rewrite/names.h"

namespace zolmar::vexora {
namespace {

using Part = TZSQLParserJoinItemPartItem;

constexpr std::array kJoinWords{"INNER", "LEFT OUTER", "RIGHT OUTER", "FULL OUTER"};
constexpr std::array kConditionWords{"", "OR", "AND"};
constexpr std::array kComparisons{"=", "<>"};

// Filled with zeros, since a blank would cut the alias in two.
QString NumberedAlias(const QString& pattern, int number) {
    static const QRegularExpression kField(R"(%\.?(\d{0,2})d)", QRegularExpression::CaseInsensitiveOption);
    const auto field = kField.match(pattern);
    if (!field.hasMatch()) throw Error("Alias format has no place for a number: " + pattern);
    return QString(pattern).replace(field.capturedStart(), field.capturedLength(),
                                    QString::number(number).rightJustified(field.captured(1).toInt(), u'0'));
}

QString ValueText(FieldType type, const Variant& value) {
    if (type == FieldType::Text) return sql_text::Quote(value.AsString());
    return sql_text::Literal(type == FieldType::Unknown ? value : ConvertTo(type, value));
}

QString ComparisonText(const QString& column, const Part& part) {
    const auto compare = [&](const Variant& value) {
        return column + u' ' + kComparisons[part.OperatorFieldEval] + u' ' + ValueText(part.ParamType, value);
    };
    if (part.ParamValue.Kind() != Variant::Type::Array) return compare(part.ParamValue);
    QStringList comparisons;
    for (const Variant& value : part.ParamValue.AsArray()) comparisons << compare(value);
    // Equal to any of the values, or different from all of them.
    return u'(' + comparisons.join(part.OperatorFieldEval == zspOFEEqual ? " OR " : " AND ") + u')';
}

QString PartText(const Part& part, const QString& origin, const QString& joined) {
    const QString column = joined + u'.' + Trim(part.FieldNameJoin);
    switch (part.PartType) {
        case zspJFTColumns:
            return (origin.isEmpty() ? origin : origin + u'.') + Trim(part.FieldNameOrigin) + " = " + column;
        case zspJFTParam: return ComparisonText(column, part);
        case zspJFTExpresion: return Trim(part.SQLExpresion);
        case zspJFTNone: break;
    }
    return {};
}

template <typename Items, typename TextOf>
QString Joined(const Items& items, const QString& separator, TextOf textOf) {
    QStringList texts;
    for (const auto& item : items) texts << textOf(item);
    texts.removeAll(QString());
    return texts.join(separator);
}

}  // namespace

QString TZSQLParserJoinItem::SQLStringParts(const QString& origin, int groupId, int subGroupId) const {
    const QString text =
        Joined(Parts.Items(), subGroupId == 0 ? "\r\n  AND " : " AND ", [&](const Part& part) {
            const bool selected =
                (groupId < 0 || part.GroupId == groupId) && (subGroupId < 0 || part.SubGroupId == subGroupId);
            return selected ? PartText(part, Trim(origin), Name()) : QString();
        });
    return subGroupId > 0 && !text.isEmpty() ? u'(' + text + u')' : text;
}

// Each group is linked to all that comes before it, so what comes before an AND is one condition.
QString TZSQLParserJoinItem::SQLStringWhere(const QString& origin) const {
    QString text = SQLStringParts(origin, 0, 0);
    for (const TZSQLParserJoinItemPartGroup& group : Parts.Groups().Items()) {
        const QString choice = Joined(group.SubGroups, "\r\n       OR ", [&](int subGroupId) {
            // The plain conditions are written already, and only once.
            if (group.GroupId == 0 && subGroupId == 0) return QString();
            return SQLStringParts(origin, group.GroupId, subGroupId);
        });
        if (choice.isEmpty()) continue;
        if (!text.isEmpty()) {
            if (group.OperatorCondition == zspOCAnd) text = AsOneCondition(text);
            text += QString("\r\n  %1 ").arg(kConditionWords[group.OperatorCondition]);
        }
        text += u'(' + choice + u')';
    }
    return text;
}

QString TZSQLParserJoinItem::SQLStringJoin(const QString& origin) const {
    return Trim(
        QString("%1 JOIN %2\r\n  ON  %3").arg(kJoinWords[JoinType], SQLStringFrom(), SQLStringWhere(origin)));
}

int TZSQLParserJoinList::Add(const QString& tableName, const QString& tableAlias, EZspJoinTypes joinType) {
    TZSQLParserJoinItem item;
    item.SetTableName(tableName);
    item.SetTableAlias(AliasFor(Trim(tableAlias)));
    item.JoinType = joinType;
    if (const int existing = IndexOf(item.Name()); existing >= 0) return existing;
    items_.push_back(std::move(item));
    return Count() - 1;
}

QString TZSQLParserJoinList::AliasFor(const QString& given) const {
    if (!given.isEmpty()) return given.contains(u'%') ? NumberedAlias(given, Count() + 1) : given;
    const QString pattern = Trim(AliasTemplate).isEmpty() ? "ZSPJOIN%2d" : Trim(AliasTemplate);
    return NumberedAlias(pattern.contains(u'%') ? pattern : pattern + "%d", Count() + 1);
}

int TZSQLParserJoinList::IndexOf(const QString& name) const {
    int index = Count() - 1;
    while (index >= 0 && !SameName(items_[index].Name(), name)) --index;
    return index;
}

TZSQLParserJoinItem* TZSQLParserJoinList::GetItemByName(const QString& name) {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &items_[index];
}

QString TZSQLParserJoinList::SQLStringFrom() const {
    return Joined(items_, ", ", [](const auto& item) { return item.SQLStringFrom(); });
}

QString TZSQLParserJoinList::SQLStringJoin(const QString& origin) const {
    return Joined(items_, "\r\n", [&](const auto& item) { return item.SQLStringJoin(origin); });
}

QString TZSQLParserJoinList::SQLStringWhere(const QString& origin) const {
    return Joined(items_, "\r\n  AND ", [&](const auto& item) {
        const QString conditions = item.SQLStringWhere(origin);
        return items_.size() > 1 ? AsOneCondition(conditions) : conditions;
    });
}

QString AsOneCondition(const QString& conditions) {
    // On a line of its own, the bracket can't end up inside a line comment.
    return sql_text::IndexOfClause(conditions, "OR") < 0 ? conditions : u'(' + conditions + "\n)";
}

}  // namespace zolmar::vexora
