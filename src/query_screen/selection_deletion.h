// Deleting every row of the screen's selection, and the own-record rule over a whole selection.
#pragma once

#include "payroll_data/payroll_data_module.h"
#include "platform/suite/master_form.h"

namespace zolmar::vexora {

// An Error when the rule is in force and the selection holds a row of the user's own employee record.
// While it is in force, that row or else the last becomes the current one.
void VerificarPermisoMovimiento(TDtmNmPreno& data);

// Refuses the whole selection when one of its rows may not be deleted, and asks first. The rows go
// all or none: a refusal or failure on the way leaves every row in its table and on the screen.
void BtnLogBorRegistro(TDtmNmPreno& data, TfrmFormaMaestro& form);

}  // namespace zolmar::vexora
