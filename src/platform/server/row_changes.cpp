#include "platform/server/row_changes.h"

#include <QRegularExpression>
#include <QUuid>

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

// Gathers a statement's values while its text is written.
struct Binder {
    VariantArray values;

    QString operator()(const Variant& value) {
        values.push_back(value);
        return ":p" + QString::number(values.size());
    }
};

QString Where(const std::vector<ColumnValue>& key, Binder& bind) {
    if (key.empty()) throw Error("El registro no tiene llave");
    QStringList conditions;
    for (const auto& [column, value] : key)
        conditions << CheckedName(column) + (value.IsNull() ? " IS NULL" : " = " + bind(value));
    return " WHERE " + conditions.join(" AND ");
}

QString StatementFor(const RowChange& change, Binder& bind) {
    const QString& table = CheckedName(change.table);
    if (change.kind == RowChange::Kind::Delete) return "DELETE FROM " + table + Where(change.key, bind);
    QStringList columns, places, assignments;
    for (const auto& [column, value] : change.values) {
        columns << CheckedName(column);
        // Padding is the column's business: a fixed one adds it again, any other must not keep it.
        places << bind(value.IsText() ? TrimRight(value.AsString()) : value);
        assignments << column + " = " + places.last();
    }
    if (change.kind == RowChange::Kind::Update)
        return "UPDATE " + table + " SET " + assignments.join(", ") + Where(change.key, bind);
    return "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + places.join(", ") + ")";
}

}  // namespace

const QString& CheckedName(const QString& name) {
    static const QRegularExpression kName(R"(\A[A-Za-z]\w*\z)");
    if (!kName.match(name).hasMatch()) throw Error("'" + name + "' no es un nombre de tabla o de columna");
    return name;
}

std::vector<ColumnValue> ApplyRowChange(Database& database, const RowChange& change) {
    RowChange completed = change;
    std::vector<ColumnValue> assigned;
    for (ColumnValue& entry : completed.values) {
        if (!SameText(entry.column, u"ROW_GUID") || entry.value != "ASIGNAR") continue;
        entry.value = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        assigned.push_back(entry);
    }
    Binder bind;
    const QString statement = StatementFor(completed, bind);
    database.Atomically([&] {
        const int count = database.Execute(statement, bind.values);
        if (count == 0) throw Error("El registro ya no existe: otro usuario lo borró o le cambió la llave");
        if (count > 1)
            throw Error(QString("El cambio afectaría a %1 registros iguales; no se aplicó").arg(count));
    });
    return assigned;
}

}  // namespace zolmar
