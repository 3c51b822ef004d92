#include "report_dispatch/homologation.h"

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/sql_text.h"

namespace zolmar::vexora {
namespace {

// %1 is the table prefix and %2 the company.
constexpr const char* kUnionConcept =
    " coalesce((select NNN.HOM_SIND from nm_conce NNN where NNN.cod_empr = %2 and NNN.cod_conc = %1cod_conc"
    " and exists (select 1 FROM AC_PLANT PPP where PPP.COD_EMPR = %2 and PPP.COD_RTEM = %1cod_empl)"
    " and exists (select 1 from nm_contr CCC, NM_ESCAR ESS where ESS.cod_empr = CCC.cod_empr"
    " and ESS.cod_esca = CCC.COD_ESCA and ESS.PER_SIND='S' and CCC.cod_empr = %2"
    " and ccc.cod_empl = %1cod_empl and CCC.nro_cont = %1nro_cont)), %1cod_conc) cod_conc";

}  // namespace

bool TSindicatos::DebeHomologar(const DispatchScreen& screen) {
    return screen.UsesCustomerSummaries();
}

void TSindicatos::Homologar(const TDtmNmPreno& data, SClientDataSet& target, const ReportClauses& clauses) {
    const QString prefix = TablePrefix(data.gTablaUsadaA);
    const QString unionConcept = QString(kUnionConcept).arg(prefix).arg(data.Company());
    target.SetCommandText(sql_text::ReplaceAll(target.CommandText(), prefix + "cod_conc", unionConcept));
    GenerarSqlReporte(data.QryNmPreno, target, data.gTablaUsadaA, clauses);
}

}  // namespace zolmar::vexora
