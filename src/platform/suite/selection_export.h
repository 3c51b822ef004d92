// Writes the rows of a dataset as a workbook, each value with its own type.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar {

// A column takes its title and its money format from the field of that name in `shown`.
void ExportRows(SClientDataSet& rows, const SClientDataSet& shown, const QString& path);

}  // namespace zolmar
