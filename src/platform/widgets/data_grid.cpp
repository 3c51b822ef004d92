#include "platform/widgets/data_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace zolmar {
namespace {

constexpr int kCellMargin = 18;

int CharactersOf(const FieldDef& field) {
    constexpr int kWidestText = 26;
    switch (field.type) {
        case FieldType::SmallInt: return 4;
        case FieldType::Integer: return 6;
        case FieldType::Float: return field.flags & FieldDef::Money ? 14 : 11;
        case FieldType::DateTime: return field.name.contains("HORA", Qt::CaseInsensitive) ? 17 : 10;
        default: break;
    }
    const int wanted = field.displayWidth > 0 ? field.displayWidth : field.size;
    return wanted > 0 ? std::min(wanted, kWidestText) : kWidestText;
}

}  // namespace

DataGrid::DataGrid(Prompts& prompts, QWidget* parent) : QTableView(parent), prompts_(prompts) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    // Rows of one fixed height cost the same however many there are.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void DataGrid::SetDataSet(SClientDataSet* dataSet, std::vector<GridColumn> columns) {
    const QScopedValueRollback following(following_, true);
    const std::unique_ptr<DataSetModel> previous(model_);
    dataSet_ = dataSet;
    columns_ = std::move(columns);
    fittedFor_.clear();
    model_ = dataSet ? new DataSetModel(prompts_, *dataSet, this) : nullptr;
    setModel(model_);
    if (!model_) return;

    model_->SetReadOnly(readOnly_);
    dataSet->Observe(model_, [this](DataEvent event, Field*) { Follow(event); });
    RefreshColumns();
}

void DataGrid::RefreshColumns() {
    if (!model_) return;
    const QScopedValueRollback following(following_, true);
    QStringList names;
    for (const GridColumn& column : columns_) names << column.field;
    model_->SetFieldNames(names);
    Follow(DataEvent::Reset);
}

void DataGrid::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (model_) model_->SetReadOnly(readOnly);
}

// An open cell has its row in editing, so that it can be saved and nothing drops it unasked.
bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opens = (editTriggers() & trigger) && index.flags().testFlag(Qt::ItemIsEditable);
    if (opens && (index.row() != dataSet_->Position() || !attempt_.Begin(prompts_, *dataSet_))) return false;
    return QTableView::edit(index, trigger, event);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Hands in an open cell while its row is still the dataset's current one.
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || !dataSet_) return;
    column_ = current.column();
    if (current.row() == dataSet_->Position()) return;
    const int row = current.row();
    if (!dataSet_->ControlsDisabled()) Guard(prompts_, [&] { dataSet_->MoveTo(row); });
    // After a refused move the view's own handling still selects the row that was clicked.
    if (row != dataSet_->Position())
        QMetaObject::invokeMethod(
            this, [this] { ShowCurrentRow(); }, Qt::QueuedConnection);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || !dataSet_ || !dataSet_->Editing())
        return QTableView::keyPressEvent(event);
    Guard(prompts_, [this] { dataSet_->Cancel(); });
}

void DataGrid::Follow(DataEvent event) {
    if (event == DataEvent::UpdateRecord) return FinishCell(true);
    if (event == DataEvent::Scrolled || event == DataEvent::Reset) attempt_.End();
    if (event == DataEvent::Scrolled || (event == DataEvent::StateChanged && !dataSet_->Editing()))
        FinishCell(false);
    if (event == DataEvent::Reset) FitColumns();
    if (event == DataEvent::Reset || event == DataEvent::Scrolled) ShowCurrentRow();
    if (event == DataEvent::StateChanged) viewport()->update();
}

// A value that the row refuses stops the post that asked for it.
void DataGrid::FinishCell(bool keep) {
    auto* editor = state() == EditingState ? qobject_cast<QLineEdit*>(indexWidget(currentIndex())) : nullptr;
    if (!editor) return;
    const QString text = editor->text();
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (keep && !model_->setData(currentIndex(), text, Qt::EditRole)) throw Abort();
}

void DataGrid::ShowCurrentRow() {
    if (!dataSet_) return;
    const QScopedValueRollback following(following_, true);
    const QModelIndex cell =
        model_->index(dataSet_->Position(), std::min(column_, model_->columnCount() - 1));
    if (!cell.isValid()) return;
    const int across = horizontalScrollBar()->value();
    const bool sameCell = cell == currentIndex();
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!sameCell) horizontalScrollBar()->setValue(across);
}

// Only when the columns are new, so that the widths the user dragged outlive a refresh.
void DataGrid::FitColumns() {
    QStringList names;
    for (int column = 0; column < model_->columnCount(); ++column)
        if (const Field* field = model_->FieldAt(column)) names << field->DisplayLabel();
    if (names.size() != model_->columnCount() || std::exchange(fittedFor_, names) == names) return;

    for (int column = 0; column < model_->columnCount(); ++column) {
        const Field& field = *model_->FieldAt(column);
        const int content = fontMetrics().horizontalAdvance(u'0') * CharactersOf(field.Def());
        const int label = horizontalHeader()->fontMetrics().horizontalAdvance(field.DisplayLabel());
        const int asked = column < std::ssize(columns_) ? columns_[column].width : 0;
        setColumnWidth(column, std::max({content + kCellMargin, label + kCellMargin, asked}));
    }
}

}  // namespace zolmar
