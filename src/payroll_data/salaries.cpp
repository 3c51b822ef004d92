/*
 * Works out the salary figures of one contract from datasets of the shared data module, each
 * opened for the current company. The basic salary falls back from the history to the active
 * contract, and the contribution base falls back from the payroll concepts to the salary passed
 * in. The concept totals cover gFecDesd to gfecHast, so both dates must be set before
 * CalculaSueldoImponible is called. Each call leaves its datasets open on the last question asked.
 */
#include "payroll_data/salaries.h"

#include <cmath>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/formats.h"
#include "platform/suite/general_utilities.h"

namespace zolmar::vexora {
namespace {

const QString kSalaryMask = "###,####,##0.00";

// Formats the amount and reads it back, so that a calculation goes on with the same decimals that
// a printed figure shows.
double RoundedAsPrinted(double amount) {
    return StrToFloat(TDtmGnLibre::FormatearFloat(kSalaryMask, amount));
}

// The same day in the first month of the previous pair of months (January-February, and so on).
DateTime InPreviousTwoMonths(DateTime date) {
    // An even month is the second of its pair and goes back three months, an odd one two: 15 May
    // and 15 June both give 15 March, and 15 January gives 15 November of the year before. A day
    // that the target month lacks becomes its last day, as 31 December gives 30 September.
    return date.Date().addMonths(date.Month() % 2 == 0 ? -3 : -2);
}

}  // namespace

double Salaries::UltimoSueldo(double employee, const QString& contract, DateTime date) {
    data_.QryHsuel.Reopen({data_.Company(), employee, contract, date});
    // A history salary of 0 is treated like a missing one and leads on to the contract.
    if (const double salary = data_.QryHsuel["sue_basi"].AsFloat(); salary != 0) return salary;
    OpenStatement(data_.QryTemporal,
                  "SELECT SUE_BASI FROM NM_CONTR WHERE COD_EMPR = :P_COD_EMPR AND COD_EMPL = :P_COD_EMPL"
                  " AND NRO_CONT = :P_NRO_CONT AND IND_ACTI = 'A'",
                  {{"P_COD_EMPR", data_.Company()}, {"P_COD_EMPL", employee}, {"P_NRO_CONT", contract}});
    return data_.QryTemporal["SUE_BASI"].AsFloat();
}

double Salaries::ObtenerSDI(double employee, const QString& contract, DateTime date) {
    // The count must come first, because ConsultarSaDin is what opens QryNmSaDin for the value
    // read next.
    return ConsultarSaDin(employee, contract, InPreviousTwoMonths(date)) > 0
               ? data_.QryNmSaDin["val_sdis"].AsFloat()
               : 0;
}

int Salaries::ConsultarSaDin(double employee, const QString& contract, DateTime date) {
    data_.QryNmSaDin.Reopen({data_.Company(), employee, contract, date});
    return data_.QryNmSaDin.RecordCount();
}

double Salaries::CalculaSueldoImponible(double employee, const QString& contract, double basicSalary,
                                        QString& text) {
    data_.QryNmParco.Reopen({data_.Company()});
    const Variant pension = data_.QryNmParco["cod_pens"].Value();
    const Variant health = data_.QryNmParco["cod_salu"].Value();

    double total = pension.IsNull() ? 0 : ConceptTotal(employee, contract, pension.AsInteger());
    // Health stands in for pension and is asked only when pension gives nothing positive: a
    // pension total of 2,000,000 is used as it is, without a health query.
    if (total <= 0 && !health.IsNull()) total += ConceptTotal(employee, contract, health.AsInteger());

    double salary = total > 0 ? total : basicSalary;
    if (pension.IsNull()) salary = RoundedAsPrinted(salary);
    // The cap applies to concept totals, not to the basic salary used in their place. A total of
    // 12,000,000 under a cap of 10,000,000 gives 10,000,000.
    if (total > 0)
        if (const double cap = ContributionCap(); total > cap) salary = cap;
    // Only the text is rounded to whole units: for 2500.5 it shows 2500, while 2500.5 is returned.
    text = FormatFloat(kSalaryMask, std::nearbyint(salary));  // halves go to the even neighbour
    return salary;
}

// Over the pre-run and the accumulated payroll together.
double Salaries::ConceptTotal(double employee, const QString& contract, int conceptCode) {
    SClientDataSet& totals = data_.QryNmAPPens;
    OpenWith(totals, {{"pcodemor", data_.Company()},
                      {"pcdoempl", employee},
                      {"pnrocont", contract},
                      {"pcodconc", conceptCode},
                      {"fecacumi", data_.gFecDesd},
                      {"fecacumf", data_.gfecHast}});
    double total = 0;
    for (; !totals.Eof(); totals.Next()) total += totals["val_tota"].AsFloat();
    return total;
}

// 0 when the company lacks either figure.
double Salaries::ContributionCap() {
    data_.QryNmParam.Reopen({data_.Company()});
    data_.QryNmEpard.Reopen({data_.Company()});
    return data_.QryNmParam["ibc_maxi"].AsFloat() * data_.QryNmEpard["uvt_valo"].AsFloat();
}

}  // namespace zolmar::vexora
