#include "platform/widgets/dataset_model.h"

#include "platform/widgets/data_edit.h"

namespace zolmar {

DataSetModel::DataSetModel(Prompts& prompts, SClientDataSet& dataSet, QObject* parent)
    : QAbstractTableModel(parent), prompts_(prompts), dataSet_(&dataSet) {
    dataSet.Observe(this, [this](DataEvent event, Field*) { Follow(event); });
    Reload();
}

void DataSetModel::SetFieldNames(const QStringList& names) {
    chosen_ = names;
    Reload();
}

Field* DataSetModel::FieldAt(int column) const {
    return dataSet_ ? dataSet_->FindField(shown_.value(column)) : nullptr;
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    const Field* field = index.isValid() ? FieldAt(index.column()) : nullptr;
    if (!field) return {};
    if (role == Qt::TextAlignmentRole)
        return ((IsNumeric(field->Type()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter).toInt();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Text(index, *field, role);
    return {};
}

QString DataSetModel::Text(const QModelIndex& index, const Field& field, int role) const try {
    // Rows whose computation has just failed would each ask the server again at every repaint.
    if (failed_ && field.Is(FieldDef::Calculated)) return "(error)";
    const Variant value = dataSet_->ValueAt(index.row(), field);
    return role == Qt::EditRole ? EditText(value) : field.DisplayText(value);
} catch (const std::exception&) {
    // No dialog can open while a view paints; moving to the row shows the reason.
    failed_ = true;
    return "(error)";
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const Field* field =
        orientation == Qt::Horizontal && role == Qt::DisplayRole ? FieldAt(section) : nullptr;
    return field ? field->DisplayLabel() : QVariant();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    const Field* field = index.isValid() ? FieldAt(index.column()) : nullptr;
    const bool editable =
        field && !readOnly_ && !field->Is(FieldDef::Calculated) && (!CanEdit || CanEdit(*field));
    return QAbstractTableModel::flags(index) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable)) return false;
    // A value typed for one row must never land in another.
    if (index.row() != dataSet_->Position()) return false;
    if (value == data(index, role)) return true;
    const QString name = shown_[index.column()];
    return Guard(prompts_, [&] {
        dataSet_->Edit();
        dataSet_->FieldByName(name).SetValue(TypedValue(value.toString()));
    });
}

void DataSetModel::Follow(DataEvent event) {
    failed_ = false;
    if (event == DataEvent::Reset || rows_ != RowsInDataSet()) return Reload();
    if (event == DataEvent::UpdateRecord || rows_ == 0 || shown_.isEmpty()) return;
    const int row = dataSet_->Position();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DataSetModel::Reload() {
    beginResetModel();
    rows_ = RowsInDataSet();
    shown_ = chosen_;
    if (chosen_.isEmpty() && dataSet_)
        for (const auto& field : dataSet_->Fields())
            if (!field->Is(FieldDef::Hidden)) shown_ << field->FieldName();
    endResetModel();
}

int DataSetModel::RowsInDataSet() const {
    return dataSet_ ? dataSet_->RecordCount() + (dataSet_->State() == DataSetState::Insert) : 0;
}

}  // namespace zolmar
