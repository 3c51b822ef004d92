// Finding the payroll period of a row, and refusing one that is closed for novelties.
#pragma once

#include <optional>

#include "platform/data/client_dataset.h"
#include "platform/runtime/date_time.h"

namespace zolmar::vexora {

class TDtmNmPreno;

// Where a row's period lies: among the periods of its prototype group's parent, the one that holds
// its accumulation date.
struct PeriodPlace {
    // Unknown when the group or its parent is.
    std::optional<int> parent;
    DateTime date;
    // By the group that the row itself names, for its contract is gone; such a period that can't be
    // told is taken as closed.
    bool ofRow = false;

    bool operator==(const PeriodPlace&) const = default;
};

// By the prototype group of the contract in QryNmContr.
PeriodPlace PlaceOfContract(TDtmNmPreno& data, DateTime date);
// By the group that the row names.
PeriodPlace PlaceOfRow(TDtmNmPreno& data, const Variant& company, const Variant& group, DateTime date);

// Reads the company's periods into QryNmPerio again, for another user may have closed one since.
void ReadPeriods(TDtmNmPreno& data);

// Inside a transaction, the same; until it ends, no other user can close or open the periods of
// these places. A change waits for no other period.
void ReadPeriodsForChange(TDtmNmPreno& data, const std::vector<PeriodPlace>& places);
// The same for every period that holds a day from the first to the last.
void ReadPeriodsForChange(TDtmNmPreno& data, DateTime first, DateTime last);

// Narrows QryNmPerio to the period of the place. A closed period is an Error, and so are a
// contract's group without a calendar and a period of the row's own group that can't be told.
void RequireOpenPeriod(TDtmNmPreno& data, const PeriodPlace& place);
// The same for the contract in QryNmContr and the date.
void RequireOpenPeriod(TDtmNmPreno& data, DateTime date);

}  // namespace zolmar::vexora
