// Finding the payroll period of a row, and refusing one that is closed for novelties.
#pragma once

#include "platform/data/client_dataset.h"
#include "platform/runtime/date_time.h"

namespace zolmar::vexora {

class TDtmNmPreno;

// Reads the company's periods into QryNmPerio again, for another user may have closed one since.
void ReadPeriods(TDtmNmPreno& data);

// Inside a transaction, the same; until it ends, no other user can close or open a period.
void ReadPeriodsForChange(TDtmNmPreno& data);

// Narrows QryNmPerio to the period that holds the date for the contract in QryNmContr. A closed
// period is an Error, and so is a contract whose prototype group has no calendar.
void RequireOpenPeriod(TDtmNmPreno& data, DateTime date);
// The same for a row whose contract is gone, by the prototype group that the row names. A period
// that can't be told that way is taken as closed.
void RequireOpenPeriodOfRow(TDtmNmPreno& data, const SClientDataSet& row);

}  // namespace zolmar::vexora
