/*
 * Answers questions about one employee, concept or row. The two look-ups requery shared datasets
 * of the data module, so a call moves QryBiEmple or QryNmConce for other readers too.
 */
#include "report_dispatch/look_ups.h"

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {

PersonName EmployeeName(TDtmNmPreno& data, double employee) {
    SClientDataSet& master = data.QryBiEmple;
    ReConsultarQry(master, {data.Company(), employee});
    if (master.IsEmpty()) return {{}, "NO EXISTE EN BASE DE DATOS"};
    return {Trim(master["NOM_EMPL"].AsString()), Trim(master["APE_EMPL"].AsString())};
}

ConceptFacts FactsOfConcept(TDtmNmPreno& data, int code) {
    SClientDataSet& concepts = data.QryNmConce;
    const VariantArray key{data.Company(), code};
    ReConsultarQry(concepts, key);
    // Locate also puts the dataset on the matching row, so the fields read next belong to this
    // key.
    if (!concepts.Locate("cod_empr;cod_conc", key)) return {};
    return {TrimRight(concepts["nom_conc"].AsString()), Trim(concepts["tip_conc"].AsString())};
}

bool IsWithinReportDates(const TDtmNmPreno& data, const SClientDataSet& rows) {
    const DateTime date = rows["fec_acum"].AsDateTime();
    return date >= data.gFecDesd && date <= data.gfecHast;
}

}  // namespace zolmar::vexora
