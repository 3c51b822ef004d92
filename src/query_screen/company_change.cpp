/*
 * Reloads what depends on the current company. OpenCompanyLists reopens the company's row and
 * lists first; ReadCompanySettings then reads country, currency and tax number from that row and
 * fetches the flags. Results go to the data module, the report catalogue, the screen's flags and
 * the global formats.
 */
#include "query_screen/company_change.h"

#include "payroll_data/datasets/definitions.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"
#include "platform/suite/amount_in_words.h"
#include "platform/suite/general_utilities.h"
#include "platform/suite/tree_data_module.h"
#include "query_screen/level_choice.h"

namespace zolmar::vexora {
namespace {

constexpr int kColombia = 1;

// A blank symbol leaves the currency string already in force, and gStCurrency takes whichever one
// results.
void AdoptCurrency(TDtmNmPreno& data) {
    OpenWith(data.QryGnMoned, {{"P_COD_MONE", data.QryEmpresa["COD_MONE"].AsInteger()}});
    const QString symbol = data.QryGnMoned["SIM_MONE"].AsString();
    if (!Trim(symbol).isEmpty()) Formats().currencyString = symbol;
    data.gStCurrency = Formats().currencyString;
}

}  // namespace

void OpenCompanyLists(TDtmNmPreno& data) {
    const int company = data.Company();
    // Set before the loop, so that the periods are reopened under this filter.
    data.QryNmPerio.SetFilter(datasets::kEveryPeriod);
    for (SClientDataSet* list :
         {&data.QryEmpresa, &data.QryNmPerio, &data.QryNmParco, &data.QryGnArbol, &data.QryNivel})
        list->Reopen({company});
    data.Trees().AbrirArbol(data.Screen().Connection(), company, kPayrollTrees);
}

void ReadCompanySettings(TDtmNmPreno& data, TDtmRfpre& catalogue, ScreenFlags& flags) {
    const int company = data.Company();
    const Field& country = data.QryEmpresa["PAI_EMPR"];
    TDtmGnLibre::ReConsultar(data.QryGnNivel, {company});
    data.gStDigfDian = data.VerDigiFlags("Z0000017");
    data.gBoDigiMarvosta = data.VerDigiFlags("Z0000008") == "S";
    // A company without a country leaves the previous value of gSmEmpPais.
    if (!country.IsNull()) gSmEmpPais = country.AsInteger();
    data.gStDigiProtc = data.VerDigiFlags("Z0000143");
    data.gStDigiDesSueldo = data.VerDigiFlags("Z0000191");
    data.QryGnPazol.Reopen({company});
    flags.gStDigifQVT = data.VerDigiFlags("Z0000070");
    flags.gStZ0000305 = data.VerDigiFlags("Z0000305");
    data.QryNmEparc.Reopen({company});
    data.QryPeConfi.Reopen({company});
    AdoptCurrency(data);
    // Country 1 takes the number from NIT_EMPR, and another country from RIF_EMPR.
    catalogue.gStNroNit =
        data.QryEmpresa[country.AsInteger() == kColombia ? "NIT_EMPR" : "RIF_EMPR"].AsString();
    catalogue.gInFactInte = catalogue.ConcFactInte();
    data.gBoDigRuv = data.VerDigiFlags("Z0000224") == "S";
}

}  // namespace zolmar::vexora
