/*
 * Keeps a dictionary of tables in memory, under the NameKey of their names, so that lookups ignore
 * case and outer blanks. Add picks one source: a connected catalogue gives keys and then columns,
 * and without one a connected application server gives column names alone. The item is built
 * outside the map and stored as the last step, so an exception from the catalogue leaves no
 * half-loaded entry behind. Lookups read the map and never load, so a table must be added before
 * it is asked for.
 */
#include "sql/rewrite/table_dictionary.h"

#include "platform/runtime/errors.h"
#include "sql/parser/formatter.h"
#include "sql/rewrite/names.h"

namespace zolmar::vexora {
namespace {

// The word boundary keeps RMT_ from matching inside a longer word: in A_RMT_ID the underscore
// before it is a word character, so there is no boundary there.
bool IsRemoteKey(const QString& column) {
    return SqlFormatter::regexMatch(column, R"(\bRMT_)");
}

}  // namespace

QString TZDiccTables::SchemaName() {
    // A blank answer is not remembered as one: the query runs again at the next call, until it
    // gives a name.
    if (Trim(schemaName_).isEmpty() && HasCatalogue())
        schemaName_ = Connection->FirstValue("SELECT NOM_SQUE FROM GN_PSEGU").AsString();
    return Trim(schemaName_);
}

void TZDiccTables::Add(const QString& tableName) {
    const QString key = NameKey(tableName);
    // The first entry wins, whether Add or AddOrSetValue made it: a second Add of the name, in any
    // case, asks no source.
    if (key.isEmpty() || tables_.contains(key)) return;
    TZDiccTableItem table{.TableName = key, .TableNameDB = key};
    if (HasCatalogue()) {
        const QString schema = SchemaName();
        // Keys come before columns because LoadColumns looks at TablePK to decide whether it must
        // search for the RMT_ column itself.
        if (FetchOnAddOptions.contains(zdFaoKeyFields)) LoadKeys(table, schema);
        LoadColumns(table, schema);
    } else if (DCOMConnection && DCOMConnection->Connected()) {
        LoadFromServer(table);
    }
    // Stored even when no source gave a column. Find then returns an item whose isValid is false,
    // and a later Add does not try again.
    tables_.emplace(key, std::move(table));
}

void TZDiccTables::LoadFromServer(TZDiccTableItem& table) {
    VariantArray data;
    QString error;
    if (ExecRemoteFunctionTS(*DCOMConnection, "CamposTabla", {table.TableName}, data, error) != 0) return;
    // ExecRemoteFunctionTS has already taken the first value of the answer as the error text, so
    // this is the second one, which must be the array of column names.
    if (data.empty() || data.front().Kind() != Variant::Type::Array) return;
    for (const Variant& column : data.front().AsArray()) table.TableFieldNames.Add(column.AsString());
}

void TZDiccTables::LoadKeys(TZDiccTableItem& table, const QString& schema) {
    for (const ForeignKey& key : Connection->ForeignKeys(schema, table.TableName)) {
        table.TableFKList.Add(key.name).ReferenceTable = key.referencedTable;
        for (const QString& column : key.columns) table.TableFKList.Add(key.name, column);
    }
    for (const QString& column : Connection->PrimaryKey(schema, table.TableName)) {
        table.TablePK.Fields.Add(column);
        // The first RMT_ column of the primary key that no foreign key uses is taken. The foreign
        // keys must therefore be complete before this loop starts.
        if (table.TableFieldRMT.isEmpty() && IsRemoteKey(column) &&
            !table.TableFKList.ContainsKeyWithField(column))
            table.TableFieldRMT = NameKey(column);
    }
}

void TZDiccTables::LoadColumns(TZDiccTableItem& table, const QString& schema) {
    const TableColumns found = Connection->Columns(schema, table.TableName);
    if (!Trim(found.table).isEmpty()) table.TableNameDB = Trim(found.table);
    // An empty TablePK means a table without a key only if the keys were asked for, hence the test
    // of the option.
    const bool keyless = FetchOnAddOptions.contains(zdFaoKeyFields) && table.TablePK.Fields.Items().empty();
    for (const QString& column : found.columns) {
        if (FetchOnAddOptions.contains(zdFaoFields)) table.TableFieldNames.Add(NameKey(column));
        if (keyless && table.TableFieldRMT.isEmpty() && IsRemoteKey(column)) table.TableFieldRMT = column;
    }
}

void TZDiccTables::AddOrSetValue(const QString& tableName, const QString& fieldName) {
    const QString key = NameKey(tableName);
    const TZDiccTableItem table{.TableName = key, .TableNameDB = key};
    // try_emplace leaves a known table as it is, so columns pile up over several calls.
    tables_.try_emplace(key, table).first->second.TableFieldNames.Add(NameKey(fieldName));
}

const TZDiccTableItem* TZDiccTables::Find(const QString& tableName) const {
    const auto found = tables_.find(NameKey(tableName));
    return found == tables_.end() ? nullptr : &found->second;
}

bool TZDiccTables::ContainsKeyValue(const QString& tableName, const QString& fieldName) const {
    const TZDiccTableItem* table = Find(tableName);
    return table && table->ContainsFieldName(fieldName);
}

QString TZDiccTables::getTableFieldName(const QString& tableName, const QString& fieldName,
                                        bool completeField) const {
    if (!ContainsKeyValue(tableName, fieldName)) return {};
    // The field comes back as the caller spelled it, the table as the database does: with
    // TableNameDB "nm_conce", a field asked for as "Cod_Conc" gives "nm_conce.Cod_Conc".
    return completeField ? Find(tableName)->TableNameDB + u'.' + fieldName : fieldName;
}

int TZDiccTables::ExecRemoteFunctionTS(SDCOMConnection& connection, const QString& functionName,
                                       const VariantArray& dataIn, VariantArray& dataOut, QString& error) {
    dataOut.clear();
    error.clear();
    try {
        VariantArray call = dataIn;
        // The function's name travels as the first value, before its arguments: {"CamposTabla",
        // "NM_CONCE"}.
        call.insert(call.begin(), functionName);
        VariantArray answer;
        const int result = connection.AppServer().Generic(call, answer);
        if (answer.empty()) return result;
        error = answer.front().AsString();
        // The first value is the error text and the others are the data, so {"", a, b} gives an
        // empty error and {a, b}.
        dataOut.assign(answer.begin() + 1, answer.end());
        return result;
    } catch (const std::exception& failure) {
        error = QString("Error al llamar la función remota '%1'\r\nError: %2")
                    .arg(functionName, MessageOf(failure));
        return 1;
    }
}

}  // namespace zolmar::vexora
