#include "report_catalogue/functions/contract_amounts.h"

#include "platform/runtime/formats.h"

namespace zolmar::vexora {
namespace {

double FixedConcepts(const SClientDataSet& source) {
    return source["con_fij1"].AsFloat() + source["con_fij2"].AsFloat() + source["con_fij3"].AsFloat();
}

}  // namespace

double ContractAmounts::CalSueBasi() {
    ClearFixedConcepts();
    const bool withFixed = data_.gBoAlfabeticoCf && catalogue_.Options().ListsByIdentification();
    return catalogue_.gDoSueBasi = withFixed ? SalaryWithFixedConcepts() : PlainSalary();
}

double ContractAmounts::PlainSalary() {
    return data_.salaries.UltimoSueldo(Employee(), Contract(), data_.gfecHast);
}

double ContractAmounts::SalaryWithFixedConcepts() {
    data_.QryNmConfec.Reopen(ContractKey());
    const double recorded = data_.QryNmConfec["VAL_CONC"].AsFloat();
    const SClientDataSet& history = SalaryHistory(data_.gfecHast);
    if (history.IsEmpty())
        return recorded + data_.salaries.UltimoSueldo(Employee(), Contract(), catalogue_.gDtFecFina) +
               FixedConceptsToAdd(ContractRow());

    const double salary = recorded + history["sue_basi"].AsFloat();
    const auto prototype = static_cast<qint16>(StrToInt(data_.VerDigiFlags("Z0000238")));
    return salary + (prototype != 0 ? FixedConceptsOfPrototype(prototype) : FixedConceptsToAdd(history));
}

double ContractAmounts::FixedConceptsToAdd(const SClientDataSet& source) {
    if (data_.gStDigiDesSueldo != u'S') return FixedConcepts(source);
    ShowFixedConcepts(source);
    return 0;
}

double ContractAmounts::FixedConceptsOfPrototype(int prototype) {
    const SClientDataSet& contract = ContractRow();
    double total = 0;
    for (const QChar number : QStringView(u"123")) {
        data_.QryNmProto.Reopen(
            {Company(), prototype, data_.QryNmParco[QString("cod_con") + number].AsInteger()});
        if (!data_.QryNmProto.IsEmpty()) total += contract[QString("con_fij") + number].AsFloat();
    }
    data_.QryNmProto.Close();
    return total;
}

double ContractAmounts::CalSueBpre() {
    const double fixed = data_.gBoAlfabeticoCf ? FixedConcepts(ContractRow()) : 0;
    return catalogue_.gDoSueBasi = catalogue_.gExTotalFijos = PlainSalary() + fixed;
}

bool ContractAmounts::SaldoNovedad() {
    SClientDataSet& balance = data_.QryNmNovedSaldo;
    balance.Reopen({Company(), Employee(), Contract(), data_.QryNmConce["cod_conc"].AsInteger()});
    if (balance.IsEmpty()) return false;
    catalogue_.gDoSalNove = balance["sal_nove"].AsFloat();
    return true;
}

}  // namespace zolmar::vexora
