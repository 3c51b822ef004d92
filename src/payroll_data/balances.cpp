/*
 * Works out balances from two sources: the novelties held in QryNmNoved, and sums over a payroll
 * table. AbrirNovedades has to run before the first kind is read, since the CalculaSaldo methods
 * never name a contract. The sums use the shared QryTemporal, so their result is read at once.
 */
#include "payroll_data/balances.h"

#include "payroll_data/payroll_data_module.h"

namespace zolmar::vexora {

// Doesn't query again when QryNmNoved is already on the contract, so the amounts may date from an
// earlier call.
void Balances::AbrirNovedades(int company, double employee, const QString& contract) {
    SClientDataSet& novelties = data_.QryNmNoved;
    novelties.SetFilter("cod_empl > 0");
    if (!IsOnContract(novelties, company, employee, contract))
        novelties.Reopen({company, employee, contract});
    FNovedad_ = !novelties.IsEmpty();
}

void Balances::CerrarNovedades() {
    data_.QryNmNoved.Close();
}

double Balances::CalculaSaldo(double employee, int conceptCode, int sequence) {
    data_.QryNmNoved.Reopen();
    return BalanceAt("cod_empl;cod_conc;sec_conc", {employee, conceptCode, sequence});
}

double Balances::CalculaSaldoGrup(double employee, int conceptCode, int sequence) {
    if (!data_.QryNmNoved.Active()) return 0;
    return data_.Options().GroupsConcepts()
               ? BalanceAt("cod_empl;cod_conc", {employee, conceptCode})
               : BalanceAt("cod_empl;cod_conc;sec_conc", {employee, conceptCode, sequence});
}

// Moves QryNmNoved to the row it finds. A result of 0 means either nothing owed or no such
// novelty.
double Balances::BalanceAt(const QString& keyFields, const VariantArray& key) {
    return data_.QryNmNoved.Locate(keyFields, key) ? data_.QryNmNoved["sal_nove"].AsFloat() : 0;
}

// Adds up the concept's sequences: balances of 100 and 50 give 150.
double Balances::CalculaSaldoTotal(double employee, int conceptCode) {
    SClientDataSet& novelties = data_.QryNmNoved;
    double total = 0;
    for (int row = 0; row < novelties.RecordCount(); ++row) {
        const auto value = [&](const char* name) { return novelties.ValueAt(row, novelties[name]); };
        if (value("cod_empl") == employee && value("cod_conc") == conceptCode)
            total += value("sal_nove").AsFloat();
    }
    return total;
}

double Balances::SaldoPrestamoCcos(double employee, const QString& contract, int conceptCode, int sequence,
                                   int costCentre, DateTime date) {
    // The table's name is put into the text because SQL can't bind it as a parameter.
    QString statement =
        QString(
            "SELECT SUM(A.VAL_ACUM) AS VAL_ACUM, SUM(A.VAL_TOTA) AS VAL_TOTA FROM %1 A"
            " INNER JOIN NM_CONCE B ON A.COD_EMPR = B.COD_EMPR AND A.COD_CONC = B.COD_CONC"
            " AND B.RES_SALD = 'S'"
            " WHERE A.COD_EMPR = :COD_EMPR AND A.COD_EMPL = :COD_EMPL AND A.NRO_CONT = :NRO_CONT"
            " AND A.COD_CONC = :COD_CONC AND A.COD_CCOS = :COD_CCOS AND A.FEC_ACUM = :FEC_ACUM")
            .arg(TableOfLetter(data_.gTablaUsadaA).name);
    if (!data_.Options().GroupsConcepts()) statement += " AND A.SEC_CONC = " + QString::number(sequence);

    SClientDataSet& sums = data_.QryTemporal;
    OpenStatement(sums, statement,
                  {{"COD_EMPR", data_.Company()},
                   {"COD_EMPL", employee},
                   {"NRO_CONT", contract},
                   {"COD_CONC", conceptCode},
                   {"COD_CCOS", costCentre},
                   {"FEC_ACUM", date}});
    // A total of 1000 with 300 paid gives 700.
    return sums["VAL_TOTA"].AsFloat() - sums["VAL_ACUM"].AsFloat();
}

}  // namespace zolmar::vexora
