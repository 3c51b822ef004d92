// The grid over a client dataset: its current row is the dataset's, and its cells can be edited.
#pragma once

#include <QPointer>
#include <QTableView>

#include "platform/widgets/dataset_model.h"
#include "platform/widgets/edit_attempt.h"

namespace zolmar {

struct GridColumn {
    QString field;
    int width = 0;  // pixels, at least; 0 fits the field's type and label
};

class DataGrid : public QTableView {
public:
    explicit DataGrid(Prompts& prompts, QWidget* parent = nullptr);

    // With no columns it shows every field that is not hidden.
    void SetDataSet(SClientDataSet* dataSet, std::vector<GridColumn> columns = {});
    void SetReadOnly(bool readOnly);
    // After a field's label or visibility has changed.
    void RefreshColumns();
    // Null before a dataset is set.
    DataSetModel* Model() const { return model_; }

protected:
    using QTableView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Follow(DataEvent event);
    void ShowCurrentRow();
    void FitColumns();
    void FinishCell(bool keep);

    Prompts& prompts_;
    QPointer<SClientDataSet> dataSet_;
    EditAttempt attempt_;
    DataSetModel* model_ = nullptr;
    std::vector<GridColumn> columns_;
    QStringList fittedFor_;
    int column_ = 0;
    bool readOnly_ = false;
    bool following_ = false;
};

}  // namespace zolmar
