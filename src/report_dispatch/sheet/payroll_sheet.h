// Writes Planilla.txt, the payroll sheet in fixed-width text that frxRptRep10 prints.
#pragma once

#include "platform/runtime/errors.h"

namespace zolmar::vexora {

class TDtmNmPreno;
class TFrmProgress;

// The file could not be written whole, so it still holds the sheet of an earlier run, if any.
class SheetNotBegun : public Error {
public:
    using Error::Error;
};

// From the rows of the report query, which must come employee by employee. A row that fails is an
// Error that begins with the row's number. However it ends, cancelled too, the file holds what was
// written so far, unless it could not be written whole, and the progress dialog is gone.
void ReportePlanilla(TDtmNmPreno& data, TFrmProgress& progress);

}  // namespace zolmar::vexora
