// The employee-information form: who an employee is, and the contracts they have had.
#pragma once

#include <QDialog>

#include "platform/data/client_dataset.h"
#include "platform/runtime/prompts.h"

namespace zolmar {

class TFrmInfoP50 : public QDialog {
public:
    explicit TFrmInfoP50(Prompts& prompts, QWidget* parent = nullptr);

    // Shows the form until the user closes it. An unknown employee is an Error.
    void Execute(SDCOMConnection& connection, int company, double employee);

private:
    SClientDataSet employee_;
    SClientDataSet contracts_;
};

}  // namespace zolmar
