// Writes Planilla.txt, the payroll sheet in fixed-width text that frxRptRep10 prints.
#pragma once

namespace zolmar::vexora {

class TDtmNmPreno;
class TFrmProgress;

// From the rows of the report query, which must come employee by employee. A row that fails is an
// Error that begins with the row's number. However it ends, cancelled too, the file is closed
// with what was written so far and the progress dialog is gone.
void ReportePlanilla(TDtmNmPreno& data, TFrmProgress& progress);

}  // namespace zolmar::vexora
