#include "report_catalogue/functions/payments.h"

#include "platform/runtime/text.h"
#include "report_catalogue/functions/employee_names.h"

namespace zolmar::vexora {

bool Payments::CalDatoCuenta() {
    const ContractPay& pay = PaymentOfRow();
    const PayAccount* account = pay.Account();
    catalogue_.gStClaCuen = account ? account->accountClass : QString();
    catalogue_.gStCuenta = account ? account->number : QString();
    catalogue_.gStForpago = pay.form;
    return account != nullptr;
}

QStringList ChosenPaymentForms(const TDtmNmPreno& data) {
    QStringList forms;
    if (data.gBoConsigna) forms << "G";
    if (data.gBoCheques) forms << "C";
    if (data.gBoEfectivo) forms << "E";
    if (data.gBoDesprendible) forms << "D";
    return forms;
}

// A centre prints when one of its contracts is paid in a ticked form, or in none: a contract without a
// form, or with a letter that is none, is listed whatever the ticks, under NO ASIGNADO. Letters
// compare without case, as the suite's databases compare them.
bool Payments::CalImprCcos() {
    QStringList forms = ChosenPaymentForms(data_);
    if (forms.isEmpty()) return false;
    for (QString& form : forms) form = u'\'' + form + u'\'';
    const QString statement =
        QString(
            "select count (c.cod_empl) AS CONTEO from nm_contr c, %1 b"
            " where c.cod_empr = b.cod_empr and c.cod_empl = b.cod_empl and c.nro_cont = b.nro_cont"
            " and c.cod_empr = :P_COD_EMPR and b.cod_ccos %3"
            " and b.fec_acum >= :P_FEC_INIC and b.fec_acum <= :P_FEC_FINA"
            " and (COALESCE(UPPER(TRIM(c.FOR_PAGO)), '') IN (%2)"
            " or COALESCE(UPPER(TRIM(c.FOR_PAGO)), '') NOT IN ('G', 'C', 'E', 'D'))")
            .arg(catalogue_.gStTabla, forms.join(", "));
    SClientDataSet& count = data_.QryContrCcosPreno;
    // The rows without a cost centre are a group of their own.
    if (row_["cod_ccos"].IsNull())
        OpenStatement(
            count, statement.arg("IS NULL"),
            {{"P_COD_EMPR", Company()}, {"P_FEC_INIC", data_.gFecDesd}, {"P_FEC_FINA", data_.gfecHast}});
    else
        OpenStatement(count, statement.arg("= :P_COD_CCOS"),
                      {{"P_COD_EMPR", Company()},
                       {"P_COD_CCOS", row_["cod_ccos"].AsInteger()},
                       {"P_FEC_INIC", data_.gFecDesd},
                       {"P_FEC_FINA", data_.gfecHast}});
    return count["CONTEO"].AsInteger() != 0;
}

bool Payments::VerificarEntidad(QString kind) {
    SClientDataSet& accounts = catalogue_.QryNmCuent;
    accounts.RemoteServer = &data_.Screen().Connection();
    ReConsultarQry(accounts, {Company()});
    return accounts.Locate("cod_empr;cod_empl;nro_cont;tip_enti",
                           {RowCompany(), Employee(), Contract(), std::move(kind)});
}

QString Payments::CalNomEntid(int entity, int branch, QString kind) {
    SClientDataSet& entities = branch == 0 ? data_.QryNmEntid : data_.QryNmSucur;
    ReConsultarQry(entities, {Company()});
    QString keyFields = "cod_empr;cod_enti;tip_enti";
    VariantArray key{Company(), entity, std::move(kind)};
    if (branch != 0) {
        keyFields += ";cod_sucu";
        key.push_back(branch);
    }
    return FindText(entities, keyFields, key, "nom_enti").value_or(QString());
}

double Payments::ValorCheque() {
    return catalogue_.payments.ChequeFor(RowCompany(), Employee(), ChosenPaymentForms(data_));
}

bool Payments::CalIngreyEgres() {
    const SClientDataSet& account = data_.QryNmAux01;
    const ContractPay& pay = PaymentOf(account["cod_empr"].AsInteger(), account["cod_empl"].AsFloat(),
                                       account["nro_cont"].AsString());
    catalogue_.gDbTotIngr = pay.earnings;
    catalogue_.gDbTotEgre = pay.deductions;
    const PayAccount* paidTo = pay.Account();
    const bool paidHere = pay.ofSelection && pay.IsDeposited() &&
                          paidTo->type == Trim(account["tip_enti"].AsString()) &&
                          paidTo->entity == account["cod_enti"].AsInteger() &&
                          paidTo->number == Trim(account["nro_cuen"].AsString());
    // The bank is told the class of the account that pays, whichever of the rows that share its bank
    // and number the listing meets.
    catalogue_.gStClaCuen = paidHere ? paidTo->accountClass : QString();
    return paidHere;
}

QString Payments::CalNomEntidad() {
    const SClientDataSet& account = data_.QryNmAux01;
    const int company = account["cod_empr"].AsInteger();
    EmployeeNames(catalogue_).NameEmployee(company, account["cod_empl"].AsFloat());

    // With the type, because a health provider or a pension fund may have the bank's code.
    ReConsultarQry(data_.QryNmEntid, {Company()});
    return FindText(data_.QryNmEntid, "cod_empr;cod_enti;tip_enti",
                    {company, account["cod_enti"].Value(), account["tip_enti"].Value()}, "nom_enti")
        .value_or("No Existe en la Base de Datos");
}

}  // namespace zolmar::vexora
