#include "report_dispatch/homologation.h"

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/sql_text.h"

namespace zolmar::vexora {
namespace {

// %1 is the table prefix and %2 the company. The row's employee represents the union, under a
// contract whose salary scale is the union's.
constexpr const char* kRepresentative =
    " exists (select 1 FROM AC_PLANT PPP where PPP.COD_EMPR = %2 and PPP.COD_RTEM = %1cod_empl)"
    " and exists (select 1 from nm_contr CCC, NM_ESCAR ESS where ESS.cod_empr = CCC.cod_empr"
    " and ESS.cod_esca = CCC.COD_ESCA and ESS.PER_SIND='S' and CCC.cod_empr = %2"
    " and ccc.cod_empl = %1cod_empl and CCC.nro_cont = %1nro_cont)";

// A code that is no concept of the company would print a line of no name and no type, whose money
// would count nowhere: the row keeps its own concept.
constexpr const char* kUnionCodeIsAConcept =
    " exists (select 1 from nm_conce HHH where HHH.cod_empr = NNN.cod_empr and HHH.cod_conc = NNN.HOM_SIND)";

QString Representative(const QString& prefix, int company) {
    return QString(kRepresentative).arg(prefix).arg(company);
}

}  // namespace

bool TSindicatos::DebeHomologar(const DispatchScreen& screen) {
    return screen.UsesCustomerSummaries();
}

void TSindicatos::Homologar(const TDtmNmPreno& data, SClientDataSet& target, const ReportClauses& clauses) {
    const QString prefix = TablePrefix(data.gTablaUsadaA);
    const QString company = QString::number(data.Company());
    const QString unionConcept =
        " coalesce((select NNN.HOM_SIND from nm_conce NNN where NNN.cod_empr = " + company +
        " and NNN.cod_conc = " + prefix + "cod_conc and" + kUnionCodeIsAConcept + " and" +
        Representative(prefix, data.Company()) + "), " + prefix + "cod_conc) cod_conc";
    target.SetCommandText(sql_text::ReplaceAll(target.CommandText(), prefix + "cod_conc", unionConcept));
    GenerarSqlReporte(data.QryNmPreno, target, data.gTablaUsadaA, clauses);
}

QStringList TSindicatos::CodesMissing(const TDtmNmPreno& data, const ReportQueries& queries) {
    SClientDataSet& missing = data.QryTemporal;
    queries.Open(
        {.distinct = true,
         .columns = {"NNN.HOM_SIND", "NNN.COD_CONC", "NNN.NOM_CONC"},
         .join = " JOIN nm_conce NNN ON NNN.cod_empr = alias.cod_empr AND NNN.cod_conc = alias.cod_conc",
         .where = "AND NNN.HOM_SIND IS NOT NULL AND NOT" + QString(kUnionCodeIsAConcept) + " AND" +
                  Representative("alias.", data.Company()),
         .orderBy = {"NNN.HOM_SIND", "NNN.COD_CONC"}},
        missing);
    QStringList codes;
    for (missing.First(); !missing.Eof(); missing.Next())
        codes << QString("%1, del concepto %2 %3")
                     .arg(missing["HOM_SIND"].AsString(), missing["COD_CONC"].AsString(),
                          missing["NOM_CONC"].AsString().trimmed());
    missing.Close();
    return codes;
}

}  // namespace zolmar::vexora
