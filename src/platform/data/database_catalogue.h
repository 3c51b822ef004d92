// What a database tells about its own tables, whatever its engine.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/runtime/variant.h"

namespace zolmar {

struct TableColumns {
    QString table;  // as the database spells it
    QStringList columns;
};

struct ForeignKey {
    QString name;
    QString referencedTable;
    QStringList columns;
};

// Names ignore case, and an empty schema is the connection's own. A missing table has nothing.
class DatabaseCatalogue {
public:
    virtual ~DatabaseCatalogue() = default;

    virtual bool Connected() const = 0;
    virtual TableColumns Columns(const QString& schema, const QString& table) = 0;
    virtual QStringList PrimaryKey(const QString& schema, const QString& table) = 0;
    virtual std::vector<ForeignKey> ForeignKeys(const QString& schema, const QString& table) = 0;
    // The first column of the statement's first row; null without rows.
    virtual Variant FirstValue(const QString& statement) = 0;
};

}  // namespace zolmar
