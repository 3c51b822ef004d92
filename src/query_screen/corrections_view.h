// The view of the current company's corrections log.
#pragma once

#include <QDialog>

#include "payroll_data/payroll_data_module.h"
#include "platform/widgets/query_by_example.h"

namespace zolmar::vexora {

class TFrmNmInlog : public QDialog {
public:
    // Fetches nothing yet.
    explicit TFrmNmInlog(TDtmNmPreno& data, QWidget* parent = nullptr);

    // Fetches the rows and shows them until the user closes the view.
    void Execute();
    // Posts a row in editing first, and stays open when that fails.
    void done(int result) override;

private:
    void FormCreate();

    TDtmNmPreno& data_;
    TZSDBQbe* ZSDBQbe1;
};

}  // namespace zolmar::vexora
