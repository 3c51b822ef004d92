// The rows and month columns of the six-month comparative, which TDtmRfpre::LlenarCdsRep07 fills.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

inline constexpr int kComparativeMonths = 6;

// One row for each employee and concept: the amount of each month, and again as earning or deduction.
DataSetDef ComparativeRows();

// "Enero 24"
QString NombreMesConAno(int month, int year);

}  // namespace zolmar::vexora
