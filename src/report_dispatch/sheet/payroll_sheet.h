// Writes Planilla.txt, the payroll sheet in fixed-width text that frxRptRep10 prints.
#pragma once

#include "platform/runtime/errors.h"

namespace zolmar::vexora {

class TDtmNmPreno;
class TFrmProgress;

// The file could not be replaced, so it may still hold the sheet of an earlier run.
class SheetNotBegun : public Error {
public:
    using Error::Error;
};

// From the rows of the report query, which must come employee by employee. A row that fails is an
// Error that begins with the row's number. However it ends, cancelled too, the file is closed
// with what was written so far and the progress dialog is gone.
void ReportePlanilla(TDtmNmPreno& data, TFrmProgress& progress);

}  // namespace zolmar::vexora
