// Finding the payroll period of a row, and refusing one that is closed for novelties.
#pragma once

#include "platform/runtime/date_time.h"

namespace zolmar::vexora {

class TDtmNmPreno;

// Reads the company's periods into QryNmPerio again, for another user may have closed one since.
void ReadPeriods(TDtmNmPreno& data);

// Narrows QryNmPerio to the period that holds the date for the contract in QryNmContr. A closed
// period is an Error, and so is a contract whose prototype group has no calendar.
void RequireOpenPeriod(TDtmNmPreno& data, DateTime date);

}  // namespace zolmar::vexora
