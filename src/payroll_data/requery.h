// Opening a dataset again with new values, and sparing the server when they are not new.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

// The values go to the parameters by position; a null one leaves its parameter as it was. Unless
// forced, a dataset that is open on these very values is left alone, cursor included.
void ReConsultarQry(SClientDataSet& dataSet, const VariantArray& values, bool force = false);

struct NamedValue {
    const char* name;
    Variant value;
};

// Closes the dataset, sets these parameters and opens it.
void OpenWith(SClientDataSet& dataSet, std::initializer_list<NamedValue> values);
// The same on a new statement; no value of the previous one is carried over.
void OpenStatement(SClientDataSet& dataSet, const QString& statement,
                   std::initializer_list<NamedValue> values = {});

}  // namespace zolmar::vexora
