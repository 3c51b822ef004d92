/*
 * Builds INSERT statements of many rows: the constructor fixes the head and the bracketed group of
 * one row, Add queues values, and Flush repeats the group for as many rows as wait.
 */
#include "platform/server/sample/row_writer.h"

#include "platform/runtime/sql_text.h"

namespace zolmar::sample {
namespace {

constexpr int kRowsPerStatement = 50;

}  // namespace

RowWriter::RowWriter(Database& database, const QString& table, const QString& columns,
                     const Constants& constants)
    : database_(database) {
    QStringList names = columns.split(u' ');
    // Counted before the constants join the names, because their values stand in row_ as literals
    // and take no part in pending_.
    width_ = names.size();
    QStringList values(width_, ":v");
    for (const auto& [name, value] : constants) {
        names << name;
        values << sql_text::Literal(value);
    }
    head_ = "INSERT INTO " + table + " (" + names.join(", ") + ") VALUES ";
    row_ = u'(' + values.join(u',') + u')';
}

void RowWriter::Add(VariantArray row) {
    std::ranges::move(row, std::back_inserter(pending_));
    // With 7 columns, a statement goes out at 350 values.
    if (std::ssize(pending_) >= kRowsPerStatement * width_) Flush();
}

void RowWriter::Flush() {
    if (pending_.empty()) return;
    database_.Execute(head_ + QStringList(std::ssize(pending_) / width_, row_).join(u','), pending_);
    pending_.clear();
}

void Insert(Database& database, const QString& table, const QString& columns, const Constants& constants,
            const std::vector<VariantArray>& rows) {
    RowWriter writer(database, table, columns, constants);
    for (const VariantArray& row : rows) writer.Add(row);
    writer.Flush();
}

}  // namespace zolmar::sample
