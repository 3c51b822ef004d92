// Asking the server, and sparing it when the question is not new.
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

// Brings QryNmContr, or another look-up by company, employee and contract, to those of the row.
void RequeryForContract(SClientDataSet& lookUp, const SClientDataSet& row, bool force = false);

// Whether the look-up's current row is of that contract.
bool IsOnContract(const SClientDataSet& lookUp, int company, double employee, const QString& contract);

}  // namespace zolmar::vexora
