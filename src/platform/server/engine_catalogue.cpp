/*
 * Answers questions about tables, keys and single values by running statements on an open
 * database. The three table questions share Ask, which picks the statement for the database's kind
 * and folds its rows into named groups; Columns and PrimaryKey then keep the first group alone.
 */
#include "platform/server/engine_catalogue.h"

#include "platform/server/dialect.h"

namespace zolmar {
namespace {

// The columns that the database lists, gathered under the table or key that they belong to.
std::vector<ForeignKey> Ask(Database& database, TableFact fact, const QString& schema, const QString& table) {
    const auto rows = database.Query(TableFactStatement(fact, database.Kind()), {schema, table});
    std::vector<ForeignKey> groups;
    for (int row = 0; row < rows->rowCount; ++row) {
        const auto text = [&](int column) { return rows->columns[column].Value(row).AsString(); };
        // Only neighbouring rows are joined, so the statement must list the rows of one key
        // together: names A, A, B give two groups, but A, B, A would give three.
        if (groups.empty() || groups.back().name != text(0))
            groups.push_back({.name = text(0), .referencedTable = text(2)});
        groups.back().columns << text(1);
    }
    return groups;
}

}  // namespace

TableColumns EngineCatalogue::Columns(const QString& schema, const QString& table) {
    const auto found = Ask(database_, TableFact::Columns, schema, table);
    return found.empty() ? TableColumns{} : TableColumns{found.front().name, found.front().columns};
}

QStringList EngineCatalogue::PrimaryKey(const QString& schema, const QString& table) {
    const auto found = Ask(database_, TableFact::PrimaryKey, schema, table);
    return found.empty() ? QStringList() : found.front().columns;
}

std::vector<ForeignKey> EngineCatalogue::ForeignKeys(const QString& schema, const QString& table) {
    return Ask(database_, TableFact::ForeignKeys, schema, table);
}

Variant EngineCatalogue::FirstValue(const QString& statement) {
    const auto rows = database_.Query(statement);
    // No rows is not an error here: the caller gets a null.
    return rows->rowCount == 0 ? Variant::Null() : rows->columns.front().Value(0);
}

}  // namespace zolmar
