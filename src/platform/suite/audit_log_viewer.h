// Shows what the dataset log holds of a dataset's table in the current company, newest first.
#pragma once

#include <QDialog>

#include "platform/data/client_dataset.h"
#include "platform/suite/application.h"

namespace zolmar {

enum class AuditScope { Everything, Deletions, CurrentRow };

class AuditLogViewer : public QDialog {
public:
    // Leaves out the entries whose key field holds `withheldKey`.
    AuditLogViewer(Application& application, const SClientDataSet& audited, AuditScope scope,
                   const Variant& withheldKey, QWidget* parent);

private:
    SClientDataSet entries_;
};

}  // namespace zolmar
