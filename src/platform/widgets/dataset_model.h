// A client dataset as a table model. It asks only for the cells that a view shows.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "platform/data/client_dataset.h"
#include "platform/runtime/prompts.h"

namespace zolmar {

class DataSetModel : public QAbstractTableModel {
public:
    DataSetModel(Prompts& prompts, SClientDataSet& dataSet, QObject* parent = nullptr);

    // Which fields to show; with none, all that are not hidden.
    void SetFieldNames(const QStringList& names);
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Null for a column whose field is gone.
    Field* FieldAt(int column) const;

    // When set, says which stored fields may be edited just now.
    std::function<bool(const Field&)> CanEdit;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void Follow(DataEvent event);
    void Reload();
    int RowsInDataSet() const;
    QString Text(const QModelIndex& index, const Field& field, int role) const;

    Prompts& prompts_;
    QPointer<SClientDataSet> dataSet_;
    QStringList chosen_;
    QStringList shown_;
    int rows_ = 0;
    bool readOnly_ = false;
    mutable bool failed_ = false;
};

}  // namespace zolmar
