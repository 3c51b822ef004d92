// The button that shows and adds to the notes kept about an employee, in the dialog "FrmNotas".
#pragma once

#include <QToolButton>

#include "platform/data/client_dataset.h"
#include "platform/runtime/environment.h"

namespace zolmar {

class TZNotas : public QToolButton {
public:
    // The employee is COD_EMPR and COD_EMPL of the current row of `row`.
    TZNotas(Environment& environment, const SClientDataSet& row, QWidget* parent = nullptr);

    // Who signs a new note.
    QString Usuario;
};

}  // namespace zolmar
