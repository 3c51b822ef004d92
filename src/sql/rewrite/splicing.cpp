#include "sql/rewrite/splicing.h"

#include "sql/rewrite/clause_texts.h"

namespace zolmar::vexora {
namespace {

// The text between the marker comments of its kind, when the list has a label.
QStringList Marked(const TZSQLParserJoinList& joins, const QString& kind, const QString& text) {
    const QString label = Trim(joins.SQLLabel);
    if (label.isEmpty() || text.isEmpty()) return {text};
    return {QString("/*%1-%2-IN*/").arg(label, kind), text, QString("/*%1-%2-FN*/").arg(label, kind)};
}

QString Behind(const QString& keyword, const QString& text) {
    return text.isEmpty() ? text : keyword + text;
}

QStringList CommaStyleLines(const QString& where, const TZSQLParserJoinList& joins) {
    const QString entries = ", " + Marked(joins, "FRM", joins.SQLStringFrom()).join(QString());
    const QString conditions = joins.SQLStringWhere({});
    if (where.isEmpty()) return QStringList{entries} + Marked(joins, "WHR", Behind("WHERE ", conditions));
    return QStringList{entries, "WHERE " + AsOneCondition(where)} +
           Marked(joins, "WHR", Behind("  AND ", AsOneCondition(conditions)));
}

}  // namespace

QString Splice(const QString& select, const TZSQLParserJoinList& joins, bool commaStyle) {
    const SelectPieces pieces(select);
    QStringList lines{pieces.selectFrom, pieces.joins};
    if (commaStyle)
        lines << CommaStyleLines(pieces.where, joins);
    else
        lines << Marked(joins, "JON", joins.SQLStringJoin({})) << Behind("WHERE ", pieces.where);
    lines << pieces.rest;
    lines.removeAll(QString());
    return lines.join("\r\n");
}

}  // namespace zolmar::vexora
