// The audit log of a dataset: who added, changed or deleted which row, and when. Each entry goes to
// GN_LOGDA in the transaction of the change itself.
#pragma once

#include <QPointer>

#include "platform/data/client_dataset.h"
#include "platform/suite/application.h"

namespace zolmar {

class TZDatasetLog {
public:
    explicit TZDatasetLog(Application& application) : application_(application) {}
    TZDatasetLog(const TZDatasetLog&) = delete;
    TZDatasetLog& operator=(const TZDatasetLog&) = delete;
    ~TZDatasetLog() { Detach(); }

    // A dataset has one log at a time: the one attached last.
    void Attach(SClientDataSet& dataSet, const QString& userCode);

    // What the log knows the current row by.
    static QString RowIdentity(const SClientDataSet& dataSet);

private:
    void Detach();
    void Record(const RowChange& change) const;

    Application& application_;
    QPointer<SClientDataSet> dataSet_;
    QString userCode_;
};

}  // namespace zolmar
