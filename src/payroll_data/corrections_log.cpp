/*
 * Writes, deletes and looks for log entries that match the current row of QryNmPreno, whose
 * FEC_ACUM is stored as FEC_PAGO. Deletion and lookup share one condition, so ExisteLog counts the
 * rows that BorrarLogCorrecciones would remove.
 */
#include "payroll_data/corrections_log.h"

#include "payroll_data/payroll_data_module.h"

namespace zolmar::vexora {
namespace {

// BorrarLogCorrecciones lists its values without names, in the order of these parameters: company,
// employee, date. Reordering them here means reordering them there.
const QString kRowsOfPayDate =
    "from NM_INLOG where  COD_EMPR = :P_COD_EMPR       and    COD_EMPL = :P_COD_EMPL"
    "       and    FEC_PAGO = :P_FEC_PAGO       ";

}  // namespace

void CorrectionsLog::InsertaLogCorrecciones() {
    const SClientDataSet& row = data_.QryNmPreno;
    SClientDataSet& entry = data_.QryInsertaLog;
    entry.Reopen();
    entry.Append();
    entry["ACT_ESTA"].SetValue("A");
    entry["ACT_HORA"].SetValue(data_.application.clock.Now());
    entry["ACT_USUA"].SetValue(data_.application.session.gStCodiUsua);
    entry["COD_EMPL"].SetValue(row["COD_EMPL"].Value());
    entry["COD_EMPR"].SetValue(row["COD_EMPR"].Value());
    entry["FEC_PAGO"].SetValue(row["FEC_ACUM"].Value());
    entry.Post();
}

void CorrectionsLog::BorrarLogCorrecciones() {
    const SClientDataSet& row = data_.QryNmPreno;
    data_.Screen().Connection().Execute({"delete " + kRowsOfPayDate, data_.Company(),
                                         row["COD_EMPL"].AsFloat(), row["FEC_ACUM"].AsDateTime()},
                                        "Error Borrando Log");
}

bool CorrectionsLog::ExisteLog() {
    const SClientDataSet& row = data_.QryNmPreno;
    // Without an employee there is nothing to look for, so no query is made.
    if (row["COD_EMPL"].IsNull()) return false;
    OpenStatement(data_.QryTemporal, "select count(*) as DATOS " + kRowsOfPayDate,
                  {{"P_COD_EMPR", data_.Company()},
                   {"P_COD_EMPL", row["COD_EMPL"].AsFloat()},
                   {"P_FEC_PAGO", row["FEC_ACUM"].AsDateTime()}});
    // A count without grouping returns one row even when nothing matches, so DATOS can be read
    // without checking for an empty result.
    return data_.QryTemporal["DATOS"].AsInteger() != 0;
}

// Fills the name fields of the log's current row, or leaves them to NameMissingEmployee when the
// employee isn't found.
void CorrectionsLog::QryNmInlogCalcFields() {
    SClientDataSet& entry = data_.QryNmInlog;
    SClientDataSet& employee = data_.QryBiEmple;
    ReConsultarQry(employee, {entry["COD_EMPR"].AsInteger(), entry["COD_EMPL"].AsFloat()});
    if (employee.IsEmpty()) return RowNames::NameMissingEmployee(entry);
    entry["DtfNomEmpl"].SetValue(employee["NOM_EMPL"].Value());
    entry["DtfApeEmpl"].SetValue(employee["APE_EMPL"].Value());
}

}  // namespace zolmar::vexora
