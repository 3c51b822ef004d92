/*
 * Writes one inserted, updated or deleted row to the database, with the values bound as parameters
 * and the names checked before they enter the SQL text. ApplyRowChange fills in the row
 * identifiers asked for, lets StatementFor build the statement, and accepts it only if it touched
 * exactly one row. The helpers pass one Binder along, so they must be called in the order in which
 * their text is read.
 */
#include "platform/server/row_changes.h"

#include <QRegularExpression>
#include <QUuid>

#include "platform/data/name_index.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

// Padding is the column's business: a fixed one adds it again, any other must not keep it.
Variant Written(const Variant& value) {
    return value.IsText() ? Variant(TrimRight(value.AsString())) : value;
}

// Gathers a statement's values while its text is written.
struct Binder {
    VariantArray values;

    QString operator()(const Variant& value) {
        values.push_back(value);
        return ":p" + QString::number(values.size());
    }
};

QString Where(const std::vector<ColumnValue>& key, Binder& bind) {
    // Without a condition the statement would reach every row of the table.
    if (key.empty()) throw Error("El registro no tiene llave");
    QStringList conditions;
    for (const auto& [column, value] : key)
        conditions << CheckedName(column) + (value.IsNull() ? " IS NULL" : " = " + bind(value));
    return " WHERE " + conditions.join(" AND ");
}

QString Matches(const QString& column, const Variant& value, Binder& bind) {
    return column + (value.IsNull() ? " IS NULL" : " = " + bind(value));
}

// Another user's change to a column that this change also writes would be lost without a word.
QString Unchanged(const RowChange& change, Binder& bind) {
    // With key 7 and nom going from "SUR  " to "NORTE", :p1 is "NORTE" and :p2 is 7. The text
    // added is AND (nom = :p3 OR nom = :p4 OR nom = :p5), for "SUR  ", "SUR" and "NORTE".
    QString conditions;
    for (const auto& [column, before] : change.expected) {
        const auto written = std::ranges::find_if(
            change.values, [&column](const ColumnValue& value) { return SameName(value.column, column); });
        conditions += " AND (" + Matches(CheckedName(column), before, bind);
        // A value that this screen wrote before holds its padding only on the screen.
        if (Written(before) != before) conditions += " OR " + Matches(column, Written(before), bind);
        // A row that already holds the new value passes, since writing it again loses nothing.
        if (written != change.values.end())
            conditions += " OR " + Matches(column, Written(written->value), bind);
        conditions += ")";
    }
    return conditions;
}

QString StatementFor(const RowChange& change, Binder& bind) {
    const QString& table = CheckedName(change.table);
    if (change.kind == RowChange::Kind::Delete) return "DELETE FROM " + table + Where(change.key, bind);
    QStringList columns, places, assignments;
    for (const auto& [column, value] : change.values) {
        columns << CheckedName(column);
        places << bind(Written(value));
        assignments << column + " = " + places.last();
    }
    if (change.kind == RowChange::Kind::Update) {
        // Values are bound in the order of the text.
        const QString where = Where(change.key, bind);
        // Unchanged starts with AND, so it relies on Where having given at least one condition.
        return "UPDATE " + table + " SET " + assignments.join(", ") + where + Unchanged(change, bind);
    }
    return "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + places.join(", ") + ")";
}

bool Exists(Database& database, const RowChange& change) {
    Binder bind;
    const QString where = Where(change.key, bind);
    return database.Query("SELECT COUNT(*) FROM " + CheckedName(change.table) + where, bind.values)
               ->columns.at(0)
               .Value(0)
               .AsInteger() > 0;
}

}  // namespace

// A name can't be a bound parameter, so it goes into the text and must be a plain identifier,
// without dots or quotes. The result refers to the argument itself, which has to outlive it.
const QString& CheckedName(const QString& name) {
    static const QRegularExpression kName(R"(\A[A-Za-z]\w*\z)");
    if (!kName.match(name).hasMatch()) throw Error("'" + name + "' no es un nombre de tabla o de columna");
    return name;
}

std::vector<ColumnValue> ApplyRowChange(Database& database, const RowChange& change) {
    RowChange completed = change;
    std::vector<ColumnValue> assigned;
    for (ColumnValue& entry : completed.values) {
        // The new identifier goes into the copy that is written and into the result, so that the
        // caller learns it.
        if (!SameText(entry.column, u"ROW_GUID") || entry.value != "ASIGNAR") continue;
        entry.value = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        assigned.push_back(entry);
    }
    Binder bind;
    const QString statement = StatementFor(completed, bind);
    database.Atomically([&] {
        const int count = database.Execute(statement, bind.values);
        // No row was touched: if the key still finds one, an expected value differed; if not, the
        // row is gone or has another key.
        if (count == 0 && !change.expected.empty() && Exists(database, change))
            throw Error(kChangedByAnotherUser);
        if (count == 0) throw Error("El registro ya no existe: otro usuario lo borró o le cambió la llave");
        if (count > 1)
            throw Error(QString("El cambio afectaría a %1 registros iguales; no se aplicó").arg(count));
    });
    return assigned;
}

}  // namespace zolmar
