/*
 * Opens and reads the look-ups that a pay slip needs, through the datasets shared in data_.
 * AbrirQuerysDesprendible brings the employee's and the company's lists to the current row of
 * QryReportes, while the other two methods each answer one question as text. Apart from the
 * remark's statement, everything goes through ReConsultarQry, which can keep an answer already
 * fetched.
 */
#include "payroll_data/pay_slip_queries.h"

#include <algorithm>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/errors.h"

namespace zolmar::vexora {
namespace {

// The prefix names the look-up that failed and the cause follows it, so the message tells which of
// several similar queries to look at.
template <typename Work>
void Step(const QString& failure, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw Error(failure + MessageOf(error));
    }
}

}  // namespace

void PaySlipQueries::AbrirQuerysDesprendible(bool again) {
    const SClientDataSet& row = data_.QryReportes;
    const int company = data_.Company();
    const VariantArray contract{company, row["cod_empl"].AsFloat(), row["nro_cont"].AsString()};
    Step("Problemas al abrir NmCuent 0 ", [&] { ReConsultarQry(data_.QryNmCuent, contract, again); });
    Step("Problemas al abrir NmCuent 1 ", [&] { ReConsultarQry(data_.QryNmCuent2, contract, again); });
    // The next three depend on the company alone, so they take no `again` and can stay open from
    // one employee to the next. PaySlipTotals::NameEntity searches QryNmEntid2 and QryNmCuent2
    // without opening them.
    Step("Problemas al abrir NmEntid 2 ", [&] { ReConsultarQry(data_.QryNmEntid, {company}); });
    Step("Problemas al abrir NmSucur 3 ", [&] { ReConsultarQry(data_.QryNmSucur, {company}); });
    Step("Problemas al abrir Entid 4 ", [&] { ReConsultarQry(data_.QryNmEntid2, {company}); });
    try {
        ReConsultarQry(data_.QryBiEmple, {company, row["cod_empl"].AsFloat()}, again);
    } catch (const std::exception&) {
        throw Error("Problemas al abrir empleados");
    }
}

QString PaySlipQueries::BuscarCargo(int company, double employee, const QString& contract) {
    ReConsultarQry(data_.QryNmContr, {company, employee, contract});
    if (data_.QryNmContr.IsEmpty()) return {};
    const QString code = data_.QryNmContr["cod_carg"].AsString();
    SClientDataSet& positions = data_.QryBiCargo;
    ReConsultarQry(positions, {data_.Company(), code});
    // A code without a position is still shown, so "12" gives "12 NO ASIGNADO"; a position whose
    // name is null gives an empty text.
    if (!positions.Locate("cod_carg", {code})) return code + " NO ASIGNADO";
    return positions["nom_carg"].IsNull() ? QString() : code + " " + positions["nom_carg"].AsString();
}

QString PaySlipQueries::ObservacionRetencion(double employee, const QString& contract, DateTime date,
                                             int conceptCode) {
    // Asked for every row of a slip, so the parameters are read again only for another company.
    ReConsultarQry(data_.QryNmParco, {data_.Company()});
    if (data_.QryNmParco["cod_rete"].Value() != conceptCode) return {};
    OpenStatement(data_.QryObserva,
                  QString("SELECT OBS_ERVA FROM %1 WHERE COD_EMPR = :PCODEMPR AND COD_EMPL = :PCODEMPL"
                          " AND NRO_CONT = :PNROCONT AND COD_CONC = :PCODCONC AND FEC_ACUM = :PFECACUM")
                      .arg(TableOfLetter(data_.gTablaUsadaA).name),
                  {{"PCODEMPR", data_.Company()},
                   {"PCODEMPL", employee},
                   {"PNROCONT", contract},
                   {"PCODCONC", conceptCode},
                   {"PFECACUM", date}});
    const Field& remark = data_.QryObserva["OBS_ERVA"];
    if (remark.IsNull()) return {};
    const QString text = remark.AsString();
    // indexOf gives -1 when there is no "RTE", and the maximum turns that into 0, which keeps the
    // whole text. "PAGO RTE 5" has it at 5 and gives "RTE 5". The earlier returns leave gStObsRete
    // as it was.
    return data_.gStObsRete = text.sliced(std::max<qsizetype>(0, text.indexOf("RTE")));
}

}  // namespace zolmar::vexora
