// The catalogue of an open SQLite or PostgreSQL database.
#pragma once

#include "platform/data/database_catalogue.h"
#include "platform/server/database.h"

namespace zolmar {

class EngineCatalogue : public DatabaseCatalogue {
public:
    explicit EngineCatalogue(Database& database) : database_(database) {}

    // Constant, since the constructor demands a database; nothing is asked of the server here.
    bool Connected() const override { return true; }
    TableColumns Columns(const QString& schema, const QString& table) override;
    QStringList PrimaryKey(const QString& schema, const QString& table) override;
    std::vector<ForeignKey> ForeignKeys(const QString& schema, const QString& table) override;
    Variant FirstValue(const QString& statement) override;

private:
    // Borrowed, not owned: it must outlive the catalogue, whose questions all go through this one
    // object.
    Database& database_;
};

}  // namespace zolmar
