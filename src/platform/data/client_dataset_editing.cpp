// Adding, changing and deleting a dataset's rows, and applying that to their table.
#include "platform/data/client_dataset.h"
#include "platform/data/row_index.h"
#include "platform/runtime/errors.h"

namespace zolmar {

// The new row lives only in edit_ until it is posted; rows_ and view_ don't change. With a
// provider, a row holding nothing but defaults is dropped when the cursor moves on, while a table
// in memory keeps it.
void SClientDataSet::Append() {
    FinishEditing();
    BeginEditing(DataSetState::Insert, VariantArray(fields_.size(), Variant::Null()));
    try {
        Notify(DataEvent::Reset);
        // The state is Insert by now, which Write demands before the handler can assign defaults.
        Raise(OnNewRecord);
    } catch (...) {
        Cancel();
        throw;
    }
    // Defaults alone don't make a row worth posting when the cursor moves on.
    modified_ = ProviderName.isEmpty();
    Raise(AfterScroll);
}

void SClientDataSet::Edit() {
    RequireActive();
    if (Editing()) return;
    if (IsEmpty()) return Append();
    Raise(BeforeEdit);
    VariantArray values;
    for (const auto& field : fields_) values.push_back(ValueAt(position_, *field));
    BeginEditing(DataSetState::Edit, std::move(values));
    // Runs before modified_ is cleared, so values that the handler assigns don't by themselves
    // make the row count as changed.
    Raise(AfterEdit);
    modified_ = false;
}

void SClientDataSet::BeginEditing(DataSetState state, VariantArray values) {
    edit_ = std::move(values);
    writeAlways_.assign(fields_.size(), false);
    ++edits_;
    SetState(state);
}

void SClientDataSet::Post() {
    // Comes before the state is tested, because an editor's value can fail its rule or end the
    // edit.
    Notify(DataEvent::UpdateRecord);
    if (!Editing()) throw Error(objectName() + ": el registro no está en edición");
    if (state_ == DataSetState::Edit && !ProviderName.isEmpty() && !ChangesStoredRow()) return EndUnchanged();
    if (ProviderName.isEmpty()) {
        Raise(BeforePost);
        RequireValues();
    } else {
        // The row's rules check their controls inside the transaction that writes it, so that nothing
        // another user does between the check and the write escapes them.
        Transaction transaction(*RemoteServer);
        // The handler may still assign fields, so the required values are checked and the change
        // described only after it.
        Raise(BeforePost);
        RequireValues();
        const RowChange change = DescribeChange(state_ == DataSetState::Insert ? RowChange::Kind::Insert
                                                                               : RowChange::Kind::Update);
        // Empty when the handler has put every value back; the edit then ends as a normal post
        // without touching the table. Otherwise the values that the server assigned are taken into
        // the row.
        if (!change.values.empty())
            for (const auto& [column, value] : Apply(change))
                if (const Field* field = FindField(column)) edit_[field->index_] = value;
        transaction.Commit();
    }
    // Only after the commit, so the client's rows never show a change that the table has not kept.
    StoreEdit();
    Raise(AfterPost);
}

// The columns that a rule settles change with the user's change, not by themselves.
bool SClientDataSet::ChangesStoredRow() const {
    // Values are compared, not whether anything was typed: a 5 changed to 7 and back to 5 is no
    // change. Fields marked by WriteEvenIfUnchanged are skipped, so they alone don't cause a post.
    const int row = CurrentRow();
    return std::ranges::any_of(fields_, [&](const auto& field) {
        return !field->Is(FieldDef::Calculated) && !writeAlways_[field->index_] &&
               edit_[field->index_] != Stored(row, *field);
    });
}

void SClientDataSet::EndUnchanged() {
    // Leaving the editing state is enough to discard edit_, as reads go back to the stored row. It
    // must precede the events, whose observers read values.
    state_ = DataSetState::Browse;
    Notify(DataEvent::RecordChanged);
    Notify(DataEvent::StateChanged);
}

void SClientDataSet::WriteEvenIfUnchanged(const Field& field) {
    if (!Editing()) throw Error(objectName() + ": el registro no está en edición");
    writeAlways_[field.index_] = true;
}

void SClientDataSet::RequireValues() const {
    for (const auto& field : fields_) {
        const Variant& value = edit_[field->index_];
        // A text of blanks counts as missing, whereas a zero is a value.
        if (field->Is(FieldDef::Required) &&
            (value.IsNull() || (value.IsText() && value.AsString().trimmed().isEmpty())))
            throw Error("El campo '" + field->DisplayLabel() + "' debe tener un valor");
    }
}

// For an update of a row with key field ID 3 whose NAME goes from A to B, key holds ID 3, values
// holds NAME B and expected holds NAME A. A deletion fills only the key. An insertion leaves out
// fields that are null, unless they are marked to be written.
RowChange SClientDataSet::DescribeChange(RowChange::Kind kind) const {
    RowChange change{kind, ProviderName, SMainTable};
    const bool keyed =
        std::ranges::any_of(fields_, [](const auto& field) { return field->Is(FieldDef::Key); });
    for (const auto& field : fields_) {
        if (field->Is(FieldDef::Calculated)) continue;
        const bool inserting = kind == RowChange::Kind::Insert;
        const Variant before = inserting ? Variant::Null() : Stored(CurrentRow(), *field);
        // With no key field declared, all stored fields but blobs identify the row. Updates and
        // deletions use the value that was read, so a row whose key is being changed is still
        // found under its old one.
        if (keyed ? field->Is(FieldDef::Key) : field->Type() != FieldType::Blob)
            change.key.push_back({field->FieldName(), inserting ? edit_[field->index_] : before});
        if (kind == RowChange::Kind::Delete) continue;
        const bool changed = edit_[field->index_] != before;
        if (changed || writeAlways_[field->index_])
            change.values.push_back({field->FieldName(), edit_[field->index_]});
        if (changed && !inserting && !writeAlways_[field->index_])
            change.expected.push_back({field->FieldName(), before});
    }
    return change;
}

std::vector<ColumnValue> SClientDataSet::Apply(RowChange change) {
    Transaction transaction(*RemoteServer);
    auto assigned = RemoteServer->AppServer().ApplyUpdate(change);
    // The change is a copy, brought up to date here so that OnApplied sees assigned values, such
    // as a key, in place of those sent.
    for (const ColumnValue& given : assigned)
        for (auto* list : {&change.key, &change.values})
            for (ColumnValue& held : *list)
                if (SameName(held.column, given.column)) held.value = given.value;
    if (OnApplied) OnApplied(change);
    transaction.Commit();
    return assigned;
}

std::optional<VariantArray> SClientDataSet::ReadStored(const QStringList& columns) {
    RequireActive();
    if (state_ == DataSetState::Insert || view_.empty() || ProviderName.isEmpty())
        throw Error(objectName() + ": no hay registro guardado que leer");
    QStringList conditions;
    std::vector<Param> values;
    // The key comes from the stored row, so it finds the record even while another key is being
    // typed.
    for (const auto& [column, value] : DescribeChange(RowChange::Kind::Delete).key) {
        // In SQL a comparison with NULL is never true, hence the separate form. A key of A 5, B
        // null and C 7 gives "A = :k1 AND B IS NULL AND C = :k2".
        if (value.IsNull()) {
            conditions << column + " IS NULL";
            continue;
        }
        values.push_back({"k" + QString::number(values.size() + 1), FieldType::Unknown, value});
        conditions << column + " = :" + values.back().name;
    }
    const QString statement = "SELECT " + columns.join(", ") + " FROM " + SMainTable + " WHERE " +
                              conditions.join(" AND ") + " FOR UPDATE";
    const auto stored = RemoteServer->AppServer().GetRecords(ProviderName, statement, ParamList(values));
    if (stored->rowCount == 0) return std::nullopt;
    VariantArray row;
    for (const Column& column : stored->columns) row.push_back(column.Value(0));
    return row;
}

void SClientDataSet::StoreEdit() {
    RowSet& rows = WritableRows();
    const bool added = state_ == DataSetState::Insert;
    // An added row takes the old count as its number: with 12 rows it becomes row 12 and the count
    // 13.
    const int row = added ? rows.rowCount++ : CurrentRow();
    // Must be asked before the values are stored below; afterwards old and new would be equal.
    const bool rekeyed = added || HasChangedLocateKey(row);
    for (const auto& field : fields_)
        if (!field->Is(FieldDef::Calculated)) rows.columns[field->column_].Set(row, edit_[field->index_]);

    const int oldPosition = position_;
    const int oldCount = RecordCount();
    if (added || filter_ || !indexFields_.empty()) {
        // Taken out first, since Place expects a sorted view without the row. If the filter now
        // refuses it, it stays out and position_ points at the row that followed.
        if (!added) view_.erase(view_.begin() + position_);
        Place(row);
    }
    // A row that sorts back to the place it had is reported as a changed record, which spares
    // observers a full reset.
    const bool rearranged = added || position_ != oldPosition || RecordCount() != oldCount;
    if (rekeyed || rearranged) locateIndexes_.clear();

    state_ = DataSetState::Browse;
    Land(position_, view_.empty(), view_.empty());
    Notify(rearranged ? DataEvent::Reset : DataEvent::RecordChanged);
    Notify(DataEvent::StateChanged);
}

// Summing into the rows that Locate finds must not rebuild its index at every post.
bool SClientDataSet::HasChangedLocateKey(int row) const {
    // Only fields of indexes already built matter; a change to any other field leaves them valid.
    for (const auto& [names, index] : locateIndexes_)
        for (const Field* field : FieldList(names))
            if (Stored(row, *field) != edit_[field->index_]) return true;
    return false;
}

RowSet& SClientDataSet::WritableRows() {
    // The server made them writable; they need copying only while it, too, holds them.
    if (!ownRows_)
        rows_ = ownRows_ = rows_.use_count() == 1 ? std::const_pointer_cast<RowSet>(rows_)
                                                  : std::make_shared<RowSet>(*rows_);
    return *ownRows_;
}

void SClientDataSet::Cancel() {
    if (!Editing()) return;
    const bool added = state_ == DataSetState::Insert;
    // No values need restoring, because an edit never touches the stored rows before it is posted.
    state_ = DataSetState::Browse;
    Notify(added ? DataEvent::Reset : DataEvent::RecordChanged);
    Notify(DataEvent::StateChanged);
    Raise(AfterCancel);
    if (added && !IsEmpty()) Raise(AfterScroll);
}

void SClientDataSet::Delete() {
    RequireActive();
    if (state_ == DataSetState::Insert) return Cancel();
    if (IsEmpty()) throw Error(objectName() + ": no hay registro que borrar");
    // The delete rules must see the row as it is stored, not as it was being typed.
    Cancel();
    if (ProviderName.isEmpty()) {
        Raise(BeforeDelete);
    } else {
        Transaction transaction(*RemoteServer);
        Raise(BeforeDelete);
        Apply(DescribeChange(RowChange::Kind::Delete));
        transaction.Commit();
    }
    deleted_.resize(rows_->rowCount);
    // Must precede the erase, as CurrentRow looks the row up in the view. The row is only marked,
    // never removed from rows_, so the row numbers in the view stay valid.
    deleted_[CurrentRow()] = true;
    view_.erase(view_.begin() + position_);
    RowsChanged();
    // The same position now shows the following row. After deleting the last of 4, position 3 is
    // clamped to 2.
    ShowRows(position_);
    Raise(AfterDelete);
    if (!IsEmpty()) Raise(AfterScroll);
}

}  // namespace zolmar
