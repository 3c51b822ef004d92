// How the payroll is paid: bank listing, cheques, payment forms and net amounts.
#include "platform/runtime/formats.h"
#include "platform/widgets/criteria.h"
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
    return {
        .query = {.columns = kAmounts + QStringList{"cod_ccos", "cod_terc"},
                  // The rows without a cost centre come last, in a group of their own.
                  .orderBy = {"cod_empr", "alias.cod_ccos NULLS LAST", "cod_empl", "nro_cont", "cod_conc"}},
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
    QStringList keys{"C.COD_ENTI", "C.COD_SUCU", "C.TIP_ENTI"};
    if (grouping.ItemIndex() == 1) keys << "cod_empl";
    run.Describe(run.form.ChckBxControl10->text() + " Agrupado por " + grouping.ItemText());
    return {
        .query = {.columns = QStringList{NetPay() + " NET_PAGO"} + keys,
                  .join =
                      kConceptJoin +
                      QString(
                          " JOIN NM_CUENT C ON C.COD_EMPR = alias.COD_EMPR AND C.COD_EMPL = alias.COD_EMPL"
                          " AND C.NRO_CONT = alias.NRO_CONT AND C.TIP_ENTI IN('BAN')"),
                  .groupBy = keys,
                  .orderBy = keys},
        .report = "frxRptRep33",
        .endsPreview = false,
    };
}

}  // namespace zolmar::vexora::branches
