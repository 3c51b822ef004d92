// Fills a table many rows to the statement, because a server takes long to answer each.
#pragma once

#include "platform/server/database.h"

namespace zolmar::sample {

// Columns that have the same value in every row.
using Constants = std::vector<std::pair<QString, Variant>>;

class RowWriter {
public:
    // `columns` are parted by blanks.
    RowWriter(Database& database, const QString& table, const QString& columns, const Constants& constants);

    // One value for each of the columns.
    void Add(VariantArray row);
    // Rows are sure to be in the table only after this.
    void Flush();

private:
    Database& database_;
    QString head_;
    QString row_;
    qsizetype width_;
    VariantArray pending_;
};

void Insert(Database& database, const QString& table, const QString& columns, const Constants& constants,
            const std::vector<VariantArray>& rows);

}  // namespace zolmar::sample
