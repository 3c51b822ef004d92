// ReConsultarQry keeps an answer for as long as the question is the same. A report must not mix
// such old answers with its own rows, for another user may have changed an account meanwhile.
#pragma once

#include "payroll_data/payroll_datasets.h"

namespace zolmar::vexora {

// The datasets stay open, but the next ReConsultarQry of each asks the server.
void ExpireLookUps(const PayrollDataSets& dataSets);
// Whether the dataset has expired since this was last asked.
bool TakeExpiry(SClientDataSet& dataSet);

}  // namespace zolmar::vexora
