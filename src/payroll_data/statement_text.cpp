/*
 * Edits SQL as text, relying on sql_text to find words and clauses. Conditions are split at AND,
 * filtered and joined again, while a new order replaces the end of the statement.
 */
#include "payroll_data/statement_text.h"

#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

// The AND of a BETWEEN joins two bounds, not two conditions.
QStringList SplitConditions(const QString& where) {
    QStringList conditions;
    bool awaitsBound = false;
    // "A = 1 AND F BETWEEN 1 AND 2 AND B = 3" is split into four pieces. The second holds BETWEEN,
    // so "2" is joined back to it, leaving three conditions.
    for (const QString& piece : sql_text::Split(where, "AND", Qt::CaseSensitive)) {
        if (awaitsBound)
            conditions.last() += " AND " + piece;
        else
            conditions << piece;
        awaitsBound = sql_text::IndexOfClause(piece, "BETWEEN") >= 0;
    }
    return conditions;
}

}  // namespace

void DescomponerCadena(const QString& text, const QString& delimiter, QStringList& pieces) {
    // QString::split with an empty delimiter would cut between the characters, so that case keeps
    // the text whole.
    pieces = delimiter.isEmpty() ? QStringList{text} : text.split(delimiter);
    for (QString& piece : pieces) piece = Trim(piece);
}

void CorregirSentenciaWhere(QString& where, const QString& ignored) {
    QStringList conditions = SplitConditions(where);
    conditions.removeIf([&](const QString& condition) {
        return condition.isEmpty() || sql_text::Contains(condition, ignored, Qt::CaseSensitive);
    });
    if (!conditions.isEmpty()) where = conditions.join(" AND ");
}

void AddOrderBy(SClientDataSet& query, const QString& orderBy) {
    QString statement = sql_text::ToUpper(query.CommandText());
    if (const qsizetype order = sql_text::IndexOfClause(statement, "ORDER BY"); order >= 0)
        statement.truncate(order);
    // The new order is appended as it stands, so it must bring the words ORDER BY and any space
    // needed before them.
    query.SetCommandText(statement + orderBy);
}

}  // namespace zolmar::vexora
