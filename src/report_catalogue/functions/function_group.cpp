/*
 * Holds the look-ups that the groups of script functions share: the row's contract, how it is
 * paid, its salary history and names found by key. Results come back as references to data sets or
 * to the catalogue's payments, not as copies. PaymentOf and SalaryHistory both use QryTemporal, so
 * the rows of one must be read before the other is called.
 */
#include "report_catalogue/functions/function_group.h"

#include "platform/runtime/text.h"

namespace zolmar::vexora {

const SClientDataSet& FunctionGroup::ContractRow() const {
    RequeryForContract(data_.QryNmContr, row_);
    return data_.QryNmContr;
}

const ContractPay& FunctionGroup::PaymentOf(int company, double employee, const QString& contract) const {
    // A contract in the reckoning costs no query. Any other is read alone with both amounts as 0,
    // added to the payments and then found there, so a second call for it needs no query either.
    if (const ContractPay* known = catalogue_.payments.Find(company, employee, contract)) return *known;
    SClientDataSet& rows = data_.QryTemporal;
    OpenStatement(rows,
                  PayReckoning::Over(
                      "SELECT COD_EMPR, COD_EMPL, NRO_CONT, 0 AS VAL_INGR, 0 AS VAL_EGRE FROM NM_CONTR"
                      " WHERE COD_EMPR = :PCOD_EMPR AND COD_EMPL = :PCOD_EMPL AND NRO_CONT = :PNRO_CONT"),
                  {{"PCOD_EMPR", company}, {"PCOD_EMPL", employee}, {"PNRO_CONT", contract}});
    catalogue_.payments.Take(rows, false);
    rows.Close();
    if (const ContractPay* found = catalogue_.payments.Find(company, employee, contract)) return *found;
    // A contract that is not on file is paid nowhere.
    static const ContractPay kNowhere;
    return kNowhere;
}

// Callers read the first row as the salary in force at that date. Of two changes on one day, with
// rmt_hsue 4 and 5, the one with 5 comes first.
const SClientDataSet& FunctionGroup::SalaryHistory(DateTime until) const {
    OpenStatement(
        data_.QryTemporal,
        "select sue_basi, con_fij1, con_fij2, con_fij3 from nm_hsuel where cod_empr = :pCodEmpr"
        " and cod_empl = :pCodEmpl and nro_cont = :pNroCont and fec_nove <= :pFecFina"
        " order by fec_nove desc, rmt_hsue desc",
        {{"pCodEmpr", Company()}, {"pCodEmpl", Employee()}, {"pNroCont", Contract()}, {"pFecFina", until}});
    return data_.QryTemporal;
}

void FunctionGroup::ShowFixedConcepts(const SClientDataSet& source) const {
    catalogue_.gDoConFij1 = source["con_fij1"].AsFloat();
    catalogue_.gDoConFij2 = source["con_fij2"].AsFloat();
    catalogue_.gDoConFij3 = source["con_fij3"].AsFloat();
}

void FunctionGroup::ClearFixedConcepts() const {
    catalogue_.gDoConFij1 = catalogue_.gDoConFij2 = catalogue_.gDoConFij3 = 0;
}

// No value means that no row has the key; a row whose field is blank gives an empty text, which
// value_or does not replace.
std::optional<QString> FindText(SClientDataSet& rows, const QString& keyFields, const VariantArray& key,
                                const char* field) {
    if (!rows.Locate(keyFields, key)) return std::nullopt;
    return rows[field].AsString();
}

// The same key serves as parameters and as search values, so its order must match both the
// statement's parameters and keyFields.
std::optional<QString> LookUpText(SClientDataSet& lookUp, const QString& keyFields, const VariantArray& key,
                                  const char* field) {
    ReConsultarQry(lookUp, key);
    return FindText(lookUp, keyFields, key, field);
}

QString SurnamesFirst(const SClientDataSet& person) {
    return Trim(person["ape_empl"].AsString()) + u' ' + Trim(person["nom_empl"].AsString());
}

}  // namespace zolmar::vexora
