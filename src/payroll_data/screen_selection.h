// Counting and summing over the payroll rows that the screen's filter selects.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class TDtmNmPreno;

// Both texts name the payroll table P.
struct SelectionQuery {
    QString select;
    QStringList conditions;
    DateTime first, last;  // of the accumulation date
    bool replaceAlias = false;
};

// Opens QryTemporal on the query, within the current company and the screen's table and filter.
SClientDataSet& OpenOverSelection(TDtmNmPreno& data, const SelectionQuery& query);

}  // namespace zolmar::vexora
