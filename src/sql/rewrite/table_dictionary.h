// The columns and keys of tables, by table name. A table is loaded once, when it is first added:
// from the database's catalogue or, without one, from the application server.
#pragma once

#include <set>

#include "platform/data/connection.h"
#include "platform/data/database_catalogue.h"
#include "sql/rewrite/table_item.h"

namespace zolmar::vexora {

enum TZDiccFetchOnAddOptions { zdFaoFields, zdFaoKeyFields };
using TZDiccFetchOnAddOptionsSet = std::set<TZDiccFetchOnAddOptions>;

class TZDiccTables {
public:
    DatabaseCatalogue* Connection = nullptr;
    SDCOMConnection* DCOMConnection = nullptr;
    // What is loaded from the catalogue; the application server gives the columns only.
    TZDiccFetchOnAddOptionsSet FetchOnAddOptions{zdFaoFields};

    // Asked of the database for as long as it is blank.
    QString SchemaName();
    void SetSchemaName(const QString& name) { schemaName_ = name; }

    // A failure of the catalogue is raised; one of the server leaves the table without columns.
    void Add(const QString& tableName);
    // These two register a column by hand and load nothing.
    void Add(const QString& tableName, const QString& fieldName) { AddOrSetValue(tableName, fieldName); }
    void AddOrSetValue(const QString& tableName, const QString& fieldName);

    int Count() const { return static_cast<int>(tables_.size()); }
    const TZDiccTableItem* Find(const QString& tableName) const;
    bool ContainsKeyValue(const QString& tableName, const QString& fieldName) const;
    // The field's name, behind the table's with `completeField`; empty when the table lacks it.
    QString getTableFieldName(const QString& tableName, const QString& fieldName, bool completeField) const;

    // Calls a function of the server. 0 is success; it raises nothing.
    static int ExecRemoteFunctionTS(SDCOMConnection& connection, const QString& functionName,
                                    const VariantArray& dataIn, VariantArray& dataOut, QString& error);

private:
    bool HasCatalogue() const { return Connection && Connection->Connected(); }
    void LoadFromServer(TZDiccTableItem& table);
    void LoadKeys(TZDiccTableItem& table, const QString& schema);
    void LoadColumns(TZDiccTableItem& table, const QString& schema);

    std::map<QString, TZDiccTableItem> tables_;
    QString schemaName_;
};

}  // namespace zolmar::vexora
