/*
 * Writes one GN_LOGDA entry for each change that a dataset reports through OnApplied. Attach
 * installs the callback, and Record turns the change into an identity, a key description and a
 * value description, then inserts them on the dataset's own connection. The audit viewer searches
 * by the identity and splits the descriptions at "; ", so those formats cannot change on one side
 * alone.
 */
#include "platform/suite/dataset_log.h"

#include "platform/runtime/text.h"

namespace zolmar {
namespace {

const QString kIdentityColumn = "ROW_GUID";
// The entry says who and when already.
const QStringList kUntold{"ACT_USUA", "ACT_HORA", "ACT_ESTA", kIdentityColumn};

// SEC_LOGD orders the entries that one row gets within a second.
constexpr const char* kInsert =
    "INSERT INTO GN_LOGDA (COD_EMPR, COD_PROG, NOM_TABL, IDE_REGI, VAL_LLAV, ACT_USUA, ACT_HORA, NOM_OPER,"
    " DES_REGI, DES_CAMB, SEC_LOGD) VALUES (:EMPRESA, :PROGRAMA, :TABLA, :REGISTRO, :LLAVE, :USUARIO, :HORA,"
    " :OPERACION, :DESCRIPCION, :CAMBIO, (SELECT COUNT(*) + 1 FROM GN_LOGDA WHERE IDE_REGI = :MISMO))";

QString OperationName(RowChange::Kind kind) {
    if (kind == RowChange::Kind::Insert) return "Adición";
    return kind == RowChange::Kind::Update ? "Modificación" : "Borrado";
}

// Unrounded, so that no change looks like none.
QString Shown(const Variant& value) {
    // A null gets a visible mark, which tells it from an empty text.
    return value.IsNull() ? "(vacío)" : TrimRight(value.AsString());
}

// ROW_GUID alone is the identity when the key has it; otherwise the values are joined in key
// order, so 1 and "A7" give "1|A7". Another order would give another identity.
QString Identity(const std::vector<ColumnValue>& key) {
    QStringList values;
    for (const auto& [column, value] : key) {
        if (SameText(column, kIdentityColumn)) return value.AsString();
        values << Shown(value);
    }
    return values.join(u'|');
}

QString DescribeKey(const SClientDataSet& row, const RowChange& change) {
    QStringList parts;
    for (const auto& [column, value] : change.key)
        if (!kUntold.contains(column, Qt::CaseInsensitive))
            parts << row[column].DisplayLabel() + ": " + Shown(value);
    return parts.join("; ");
}

// The old and new values of a changed row; all the values of one that came or went.
QString DescribeValues(const SClientDataSet& row, RowChange::Kind kind) {
    const bool changed = kind == RowChange::Kind::Update;
    QStringList parts;
    for (const auto& field : row.Fields()) {
        if (field->Is(FieldDef::Calculated) || kUntold.contains(field->FieldName(), Qt::CaseInsensitive))
            continue;
        // An update tells only the fields that differ, as "Cargo: 3 → 5"; an insert or a deletion
        // tells those that are not null, as "Cargo: 5".
        if (changed ? field->Value() == field->OldValue() : field->IsNull()) continue;
        parts << field->DisplayLabel() + ": " + (changed ? Shown(field->OldValue()) + " → " : "") +
                     Shown(field->Value());
    }
    return parts.join("; ");
}

}  // namespace

void TZDatasetLog::Attach(SClientDataSet& dataSet, const QString& userCode) {
    // Releases the former dataset first, or it would go on calling this log.
    Detach();
    dataSet_ = &dataSet;
    userCode_ = userCode;
    // The callback holds `this`, so the destructor has to detach it.
    dataSet.OnApplied = [this](const RowChange& change) { Record(change); };
}

void TZDatasetLog::Detach() {
    // The QPointer turns null when the dataset is destroyed first, and then there is nothing to
    // release.
    if (dataSet_) dataSet_->OnApplied = nullptr;
}

QString TZDatasetLog::RowIdentity(const SClientDataSet& dataSet) {
    std::vector<ColumnValue> key;
    for (const auto& field : dataSet.Fields())
        if (field->Is(FieldDef::Key)) key.push_back({field->FieldName(), field->Value()});
    return Identity(key);
}

void TZDatasetLog::Record(const RowChange& change) const {
    const SClientDataSet& row = *dataSet_;
    const Session& session = application_.session;
    const Field* key = row.FindField(session.gStCampoLlave);
    const QString identity = Identity(change.key);
    row.RemoteServer->Execute(
        {kInsert, application_.Tag, session.gStNombProg, change.table, identity,
         key ? Shown(key->Value()) : "-", userCode_, application_.clock.Now(), OperationName(change.kind),
         DescribeKey(row, change), DescribeValues(row, change.kind), identity},
        "No se pudo escribir el log de auditoría: ");
}

}  // namespace zolmar
