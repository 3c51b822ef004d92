#include "report_catalogue/functions/payments.h"

#include "platform/runtime/text.h"
#include "report_catalogue/functions/employee_names.h"

namespace zolmar::vexora {

bool Payments::CalDatoCuenta() {
    SClientDataSet& account = data_.QryNmCuentRep;
    ReConsultarQry(account, ContractKey());
    catalogue_.gStClaCuen = account["cla_cuen"].AsString();
    catalogue_.gStCuenta = account["nro_cuen"].AsString();
    catalogue_.gStForpago = account["FOR_PAGO"].AsString();
    if (catalogue_.gStForpago.isEmpty()) {
        data_.QryNmContr.Reopen(ContractKey());
        catalogue_.gStForpago = data_.QryNmContr["for_pago"].AsString();
    }
    return !account.IsEmpty();
}

QStringList Payments::ChosenPaymentForms() const {
    QStringList forms;
    if (data_.gBoConsigna) forms << "'G'";
    if (data_.gBoCheques) forms << "'C'";
    if (data_.gBoEfectivo) forms << "'E'";
    if (data_.gBoDesprendible) forms << "'D'";
    return forms;
}

bool Payments::CalImprCcos() {
    const QStringList forms = ChosenPaymentForms();
    if (forms.isEmpty()) return false;
    const QString statement =
        QString(
            "select count (c.cod_empl) AS CONTEO from nm_contr c, %1 b"
            " where c.cod_empr = b.cod_empr and c.cod_empl = b.cod_empl and c.nro_cont = b.nro_cont"
            " and c.cod_empr = :P_COD_EMPR and b.cod_ccos %3"
            " and b.fec_acum >= :P_FEC_INIC and b.fec_acum <= :P_FEC_FINA and c.FOR_PAGO in (%2)")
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

bool Payments::VerificarPago(double net) {
    const double employee = Employee();
    const QString name = EmployeeNames(catalogue_).NameEmployee(RowCompany(), employee);
    const bool found = !data_.QryBiEmple.IsEmpty();
    if (!found) catalogue_.leftOut.Add(employee, {}, {}, kEmployeeNotFound);
    if (found && net < kLeastNetPaid) catalogue_.leftOut.Add(employee, {}, name, kNetNotPaid);
    return found && net >= kLeastNetPaid;
}

bool Payments::CalIngreyEgres() {
    const SClientDataSet& account = data_.QryNmAux01;
    const int company = account["cod_empr"].AsInteger();
    const Variant employee = account["cod_empl"].Value();
    const Variant contract = account["nro_cont"].Value();
    SClientDataSet& rows = data_.QryReportesAux;
    if (!rows.Locate("cod_empr;cod_empl;nro_cont", {company, employee, contract})) return false;

    catalogue_.gDbTotIngr = catalogue_.gDbTotEgre = 0;
    for (; !rows.Eof() && rows["cod_empl"].Value() == employee; rows.Next()) {
        if (Compare(rows["nro_cont"].Value(), contract) != 0) continue;
        ReConsultarQry(data_.QryNmConce, {rows["cod_empr"].AsInteger(), rows["cod_conc"].AsInteger()});
        const QString type = data_.QryNmConce["tip_conc"].AsString();
        if (type == u'I') catalogue_.gDbTotIngr += rows["val_acum"].AsFloat();
        if (type == u'E') catalogue_.gDbTotEgre += rows["val_acum"].AsFloat();
    }

    // Each contract is paid once, to one account, whichever accounts the listing shows.
    const SClientDataSet& paidTo = PayAccounts({company, employee, contract});
    const auto note = [&](const QString& reason) {
        const QString name = EmployeeNames(catalogue_).NameEmployee(company, employee.AsFloat());
        catalogue_.leftOut.Add(employee.AsFloat(), Trim(contract.AsString()), name, reason);
    };
    if (paidTo.RecordCount() > 1)
        note(SeveralAccounts(paidTo.RecordCount(), Trim(paidTo["nro_cuen"].AsString())));
    const bool isPaidTo = !paidTo.IsEmpty() &&
                          Compare(paidTo["cod_enti"].Value(), account["cod_enti"].Value()) == 0 &&
                          paidTo["tip_enti"].AsString() == account["tip_enti"].AsString() &&
                          Trim(paidTo["nro_cuen"].AsString()) == Trim(account["nro_cuen"].AsString());
    if (!isPaidTo) return false;
    if (catalogue_.gDbTotIngr - catalogue_.gDbTotEgre >= kLeastNetPaid) return true;
    note(kNetNotPaid);
    return false;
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
