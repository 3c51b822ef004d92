// Amounts of money written out in Spanish, as cheques and pay slips carry them.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar {

// The current company's country. It names the money when the company's currency has no name.
extern int gSmEmpPais;

// "UN MILLÓN DOSCIENTOS MIL PESOS CON CINCUENTA CENTAVOS". The company's currency is looked up
// on `scratch`, which must be on a provider that runs any statement.
QString ValorEscrito(double amount, int company, SClientDataSet& scratch);

// The same for a currency named in the singular. An amount beyond the billones is an Error.
QString AmountInWords(double amount, const QString& currency);

}  // namespace zolmar
