// How the payroll is paid: bank listing, cheques, payment forms and net amounts.
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"
#include "platform/widgets/criteria.h"
#include "report_catalogue/functions/function_group.h"
#include "report_dispatch/branches/branches.h"
#include "report_dispatch/dialogs/cheque_dialog.h"
#include "report_dispatch/query_builder.h"

namespace zolmar::vexora::branches {
namespace {

const QStringList kAmounts{"cod_empr", "cod_empl", "nro_cont", "cod_conc", "fec_acum", "val_acum"};

// The options form and the cheque dialog have the same four boxes.
template <typename Window>
bool TakePaymentForms(const ReportRun& run, const Window& window) {
    TDtmNmPreno& data = run.data;
    data.gBoCheques = window.ChckBxCheques->isChecked();
    data.gBoEfectivo = window.ChckBxEfectivo->isChecked();
    data.gBoConsigna = window.ChckBxConsigna->isChecked();
    data.gBoDesprendible = window.ChckBxDesprendible->isChecked();
    if (data.gBoCheques || data.gBoEfectivo || data.gBoConsigna || data.gBoDesprendible) return true;
    run.prompts.ShowError("No Existe Selección de Tipo de Pago.Por Favor Verifique!!!!");
    return false;
}

bool AskForCheques(const ReportRun& run, const char* format) {
    if (run.cheques.exec() != QDialog::Accepted) return false;
    run.catalogue.gDtFecPago = StrToDateTime(run.cheques.EdtPago->text());
    run.catalogue.gInSecCheque = StrToInt(run.cheques.EdtCheque->text());
    run.catalogue.gStTipCheque = format;
    return TakePaymentForms(run, run.cheques);
}

Branch Cheques(const ReportRun& run, const char* format, const QStringList& ownColumns) {
    return {
        .query = {.columns = kAmounts + QStringList{"can_acum", "cod_cenp", "cod_terc"} + ownColumns,
                  .orderBy = {"cod_empr", "cod_cenp", "cod_empl", "cod_conc"}},
        .signatureSection = "RptNomina22",
        .prepare = [&run, format] { return AskForCheques(run, format); },
        .report = "frxRptRep22",
        .leftOutHeading = "Contratos sin cheque:",
    };
}

bool OpenAccountsAndAmounts(const ReportRun& run, const ReportQuery& amounts) {
    SClientDataSet& accounts = run.data.QryNmAux01;
    // Until its query button has been used, the statement brings the accounts of every company.
    accounts.SetCommandText(
        Narrow(accounts.CommandText(), {"a.cod_empr = " + QString::number(run.data.Company())}));
    VerOrd(" order by a.cod_empr,cod_enti,tip_enti,a.for_pago,a.cod_empl", accounts, true);
    run.queries.Open(amounts, run.data.QryReportesAux);
    return !accounts.IsEmpty() && !run.data.QryReportesAux.IsEmpty();
}

Branch WithoutBankAccount(const ReportRun& run) {
    return {
        .query = {.columns = run.WithThirdParty(kAmounts), .orderBy = {"cod_empl", "nro_cont", "cod_conc"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina19",
        .prepare =
            [&data = run.data] {
                data.gBoCheques = data.gBoEfectivo = data.gBoConsigna = data.gBoDesprendible = true;
                return true;
            },
        .report = "frxRptRep19",
    };
}

Branch LackingSomeAccount(const ReportRun& run) {
    QStringList columns = run.WithThirdParty({"cod_empr", "cod_empl", "nro_cont"});
    QStringList lacks;
    for (const QString type : {"BAN", "CCF", "AFC", "AFP", "EPS", "ARP"}) {
        const QString mark = type.toLower() + "_cuen";
        columns << QString(
                       "coalesce((select distinct 'S' from nm_cuent where nm_cuent.cod_empr = alias.cod_empr"
                       " and nm_cuent.cod_empl = alias.cod_empl and nm_cuent.nro_cont = alias.nro_cont"
                       " and nm_cuent.tip_enti = '%1'), 'N') as %2")
                       .arg(type, mark);
        lacks << "(" + mark + " = 'N')";
    }
    SClientDataSet& rows = run.data.QryReportes;
    return {
        .query = {.distinct = true, .columns = columns, .orderBy = {"cod_empl"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina19",
        .evenWithoutRows = true,
        .prepare =
            [&rows, lacks] {
                rows.SetFilter(lacks.join(" OR "));
                rows.SetFiltered(true);
                return true;
            },
        .report = "frxRptRep29",
        .cleanUp =
            [&rows] {
                rows.SetFiltered(false);
                rows.SetFilter({});
            },
    };
}

QString NetPay() {
    return SumOfType('I') + " - " + SumOfType('E');
}

// Leaves QryReportes with the parameters that the statement needs.
QString Ranking(const ReportRun& run, char mark, const char* direction, int count) {
    const QStringList contract{"cod_empr", "cod_empl", "nro_cont", "cod_ccos"};
    ReportQuery query{
        .columns = contract + QStringList{NetPay() + " NET_PAGO", QString("'%1' IND_CADO").arg(mark)},
        .join = kConceptJoin,
        .groupBy = contract,
        .orderBy = {"(" + NetPay() + ") " + direction, "cod_empl", "nro_cont"},
    };
    const QString limit = QString::number(count);
    query.columns.first() = "{IF MSSQL} TOP " + limit + " {FI} alias.cod_empr";
    run.queries.Build(query, run.data.QryReportes);
    return "SELECT * FROM (" + run.data.QryReportes.CommandText() + run.queries.OrderOf(query) + ") PTOP" +
           mark + " {IF ORA} WHERE ROWNUM <= " + limit + " {FI}";
}

// The condition that a table's row belongs to the contract N.
QString OfContract(const char* table) {
    return QString("%1.COD_EMPR = N.COD_EMPR AND %1.COD_EMPL = N.COD_EMPL AND %1.NRO_CONT = N.NRO_CONT")
        .arg(table);
}
// C is the account to which the contract N is paid: the first of its bank and savings accounts, as
// the pay slip's look-up orders them.
const QString kPayAccounts = "FROM NM_CUENT D WHERE " + OfContract("D") + " AND D.TIP_ENTI IN ('BAN', 'COR')";
const QString kPaidAccount = " LEFT JOIN NM_CUENT C ON " + OfContract("C") +
                             " AND C.RMT_CUEN = (SELECT MIN(D.RMT_CUEN) " + kPayAccounts + ")";

// The selection's contracts paid by deposit, each as N with its net, joined to the account C.
QString Deposits(const ReportRun& run) {
    const QStringList contract{"cod_empr", "cod_empl", "nro_cont"};
    SClientDataSet& rows = run.data.QryReportes;
    run.queries.Build({.columns = contract + QStringList{NetPay() + " NET_PAGO"},
                       .join = kConceptJoin,
                       .groupBy = contract},
                      rows);
    return " FROM (" + rows.CommandText() + ") N JOIN NM_CONTR K ON " + OfContract("K") +
           " AND K.FOR_PAGO = 'G'" + kPaidAccount;
}

// The deposits that no bank receives, and those of contracts with more than one account.
void NoteDeposits(const ReportRun& run, const QString& deposits) {
    SClientDataSet& rows = run.data.QryReportes;
    rows.SetCommandText(
        "SELECT N.COD_EMPR, N.COD_EMPL, N.NRO_CONT, N.NET_PAGO, C.TIP_ENTI, C.NRO_CUEN, E.APE_EMPL, E.NOM_EMPL,"
        " (SELECT COUNT(*) " +
        kPayAccounts + ") NUM_CUEN" + deposits +
        " LEFT JOIN BI_EMPLE E ON E.COD_EMPR = N.COD_EMPR AND E.COD_EMPL = N.COD_EMPL"
        " ORDER BY N.COD_EMPL, N.NRO_CONT");
    rows.Open();
    LeftOut& leftOut = run.catalogue.leftOut;
    for (; !rows.Eof(); rows.Next()) {
        const double employee = rows["COD_EMPL"].AsFloat();
        const QString contract = Trim(rows["NRO_CONT"].AsString());
        const QString name = rows["APE_EMPL"].IsNull() ? QString() : SurnamesFirst(rows);
        const int accounts = rows["NUM_CUEN"].AsInteger();
        if (accounts > 1)
            leftOut.Add(employee, contract, name,
                        SeveralAccounts(accounts, Trim(rows["NRO_CUEN"].AsString())));
        if (rows["TIP_ENTI"].AsString() != "BAN") leftOut.Add(employee, contract, name, kNoBankAccount);
        if (rows["NET_PAGO"].AsFloat() < kLeastNetPaid) leftOut.Add(employee, contract, name, kNetNotPaid);
    }
    rows.Close();
}

// What each bank and branch must receive: the nets of the deposits, each to the contract's own account.
bool OpenNetByBank(const ReportRun& run, bool byEmployee) {
    const QString deposits = Deposits(run);
    NoteDeposits(run, deposits);
    QString keys = "C.COD_ENTI, C.COD_SUCU, C.TIP_ENTI";
    QString order = "C.COD_ENTI, C.COD_SUCU";
    if (byEmployee) {
        keys += ", N.COD_EMPL";
        order += ", N.COD_EMPL";
    }
    SClientDataSet& rows = run.data.QryReportes;
    rows.SetCommandText("SELECT SUM(N.NET_PAGO) NET_PAGO, " + keys + deposits +
                        " WHERE C.TIP_ENTI = 'BAN' AND N.NET_PAGO >= " + QString::number(kLeastNetPaid) +
                        " GROUP BY " + keys + " ORDER BY " + order);
    rows.Open();
    return !rows.IsEmpty();
}

bool OpenRankings(const ReportRun& run) {
    const QString highest = Ranking(run, 'A', "DESC", run.form.EdtTopAltos->value());
    const QString lowest = Ranking(run, 'B', "ASC", run.form.EdtTopBajos->value());
    SClientDataSet& rows = run.data.QryReportes;
    rows.SetCommandText(highest + " UNION ALL " + lowest);
    rows.Open();
    return !rows.IsEmpty();
}

}  // namespace

Branch BankListing(const ReportRun& run) {
    TDtmNmPreno& data = run.data;
    return {
        .query = {.columns = kAmounts, .orderBy = {"cod_empl", "cod_conc"}},
        .open = [&run](const ReportQuery& query) { return OpenAccountsAndAmounts(run, query); },
        .signatureSection = "RptNomina09",
        .report = "frxRptRep09",
        .leftOutHeading = "Contratos que el listado para bancos no incluye o que tienen más de una cuenta:",
        .cleanUp =
            [&data, prepared = data.QryNmAux01.CommandText()] {
                data.QryReportesAux.Close();
                data.QryNmAux01.Close();
                data.QryNmAux01.SetCommandText(prepared);
            },
    };
}

Branch ChequesB(const ReportRun& run) {
    return Cheques(run, "B", {"sec_conc"});
}

Branch ChequesA(const ReportRun& run) {
    return Cheques(run, "A", {});
}

Branch PaymentForms(const ReportRun& run) {
    return {
        .query = {.columns = kAmounts, .orderBy = {"cod_empl", "nro_cont", "cod_conc"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina06",
        .prepare = [&run] { return TakePaymentForms(run, run.form); },
        .report = "frxRptRep06",
    };
}

Branch PaymentFormsByCostCentre(const ReportRun& run) {
    // The rows without a cost centre, and those whose contract is not on file, come last, in a group
    // of their own: no contract says how they are paid.
    const QString centre =
        "CASE WHEN EXISTS (SELECT 1 FROM NM_CONTR K WHERE K.COD_EMPR = alias.COD_EMPR AND K.COD_EMPL ="
        " alias.COD_EMPL AND K.NRO_CONT = alias.NRO_CONT) THEN alias.COD_CCOS END";
    return {
        .query = {.columns = kAmounts + QStringList{centre + " AS cod_ccos", "cod_terc"},
                  .orderBy = {"cod_empr", centre + " NULLS LAST", "cod_empl", "nro_cont", "cod_conc"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina24",
        .prepare = [&run] { return TakePaymentForms(run, run.form); },
        .report = "frxRptRep24",
    };
}

Branch WithoutAccount(const ReportRun& run) {
    return run.form.ChBCuenBan->isChecked() ? WithoutBankAccount(run) : LackingSomeAccount(run);
}

Branch HighestAndLowest(const ReportRun& run) {
    run.Describe(run.form.ChckBxControl9->text());
    return {
        .open = [&run](const ReportQuery&) { return OpenRankings(run); },
        .report = "frxRptRep32",
        .endsPreview = false,
    };
}

Branch NetByBank(const ReportRun& run) {
    const auto& grouping = *run.form.RgpNetoBancoAgrup;
    const bool byEmployee = grouping.ItemIndex() == 1;
    run.Describe(run.form.ChckBxControl10->text() + " Agrupado por " + grouping.ItemText());
    return {
        .open = [&run, byEmployee](const ReportQuery&) { return OpenNetByBank(run, byEmployee); },
        .report = "frxRptRep33",
        .leftOutHeading =
            "Contratos que el neto a pagar por banco no incluye o que tienen más de una cuenta:",
        .endsPreview = false,
    };
}

}  // namespace zolmar::vexora::branches
