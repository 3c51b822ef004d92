// The checks made on a payroll before it is paid.
#include "platform/runtime/sql_text.h"
#include "report_dispatch/branches/branches.h"

namespace zolmar::vexora::branches {
namespace {

// Completes a query over the contracts A so that it keeps those without payroll in the range.
ReportQuery WithoutPayroll(const ReportRun& run, ReportQuery contracts) {
    // The date range has to stand in the ON condition. In WHERE it would drop the contracts that
    // matched no payroll row, the very ones wanted. The text is appended, so the caller's own
    // joins come first and its contracts must go by the name A.
    contracts.join += " LEFT JOIN " + run.queries.Table() +
                      " ON A.COD_EMPR = alias.COD_EMPR AND A.COD_EMPL = alias.COD_EMPL"
                      " AND A.NRO_CONT = alias.NRO_CONT AND alias.FEC_ACUM BETWEEN :PFECDESD AND :PFECHAST ";
    // BETWEEN never matches a null date, so a null here means that the outer join found no row. A
    // contract paid in March alone is kept when the range is April. This replaces whatever
    // condition the caller had set.
    contracts.where = "AND alias.FEC_ACUM IS NULL";
    // A filter by date on the payroll rows would contradict the IS NULL test and leave the list
    // empty.
    contracts.omitDateFilter = true;
    return contracts;
}

// Opens one row for each employee with more than one contract, and tells whether there are any. It
// counts the rows of the given query, so that query must bring each pair of employee and contract
// once: an employee with contracts 1 and 2 gets CON_ACTI 2, and one with a single contract is
// dropped by HAVING.
bool OpenContractCounts(const ReportRun& run, const ReportQuery& contracts) {
    SClientDataSet& rows = run.data.QryReportes;
    // Build comes first because it leaves in the dataset the statement that the next step wraps as
    // a subselect.
    run.queries.Build(contracts, rows);
    rows.SetCommandText("select A.cod_empl, count(1) AS CON_ACTI from (" + rows.CommandText() +
                        ") A group by A.cod_empl having count(1) > 1 order by A.cod_empl");
    rows.Open();
    return !rows.IsEmpty();
}

}  // namespace

Branch Unsettled(const ReportRun& run) {
    SClientDataSet& chosen = run.data.QryNmAux04;
    // The branch goes back empty in both cases, before anything is built.
    if (AwaitsChoice(run, chosen, *run.form.ChckBxEmplSinLiqu) || chosen.IsEmpty()) return {};
    // The chosen contracts bring their employees B, when they are on file.
    const ReportQuery contracts{
        .columns = {"A.COD_EMPR", "A.COD_EMPL",
                    "COALESCE(B.NOM_EMPL, 'NO EXISTE EN BASE DE DATOS') AS NOM_EMPL", "B.APE_EMPL",
                    "A.NRO_CONT", "A.COD_CCOS", "A.COD_CARG", "A.TIP_CONT", "A.COD_CENP", "A.COD_GPRO",
                    "A.COD_TNOM", "A.IND_ACTI", "A.FEC_DEJA"},
        .orderBy = QStringList{"A.COD_EMPL"} + sql_text::NameOrder({"B.NOM_EMPL", "B.APE_EMPL"}) +
                   QStringList{"A.NRO_CONT"},
        .source = &chosen,
        .firstTableOnly = true,
    };
    return {
        .query = WithoutPayroll(run, contracts),
        .page = Page::Landscape,
        .signatureSection = "RptNomina12",
        .evenWithoutRows = true,
        .report = "frxRptRep12",
        .cleanUp = [&chosen] { chosen.Close(); },
    };
}

Branch UnsettledByCostCentre(const ReportRun& run) {
    // The two reports have one query button, which writes the other's statement when both are ticked.
    const bool withUnsettled = run.form.ChckBxEmplSinLiqu->isChecked();
    // This tick also decides firstTableOnly further down. The two must agree, since the dataset
    // and the way its statement is read go together.
    SClientDataSet& chosen = withUnsettled ? run.data.QryNmAux04 : run.data.QryNmContrAux;
    if (AwaitsChoice(run, chosen, *run.form.ChckBxEmplSinLiquCC)) return {};
    // The description and the flag are set only after the check above, so a branch that goes back
    // empty leaves them untouched.
    run.Describe(run.form.ChckBxEmplSinLiquCC->text());
    run.catalogue.gBoPrintEncyPie = true;
    // DISTINCT is needed because of the join with NM_PERIO: a contract whose group has two periods
    // inside the range would otherwise be listed twice. That join is an inner one, so a contract
    // needs at least one period that both begins and ends in the range.
    ReportQuery contracts{
        .distinct = true,
        .columns = {"A.COD_EMPR", "A.COD_EMPL", "A.NRO_CONT", "A.COD_CCOS", "A.COD_CARG",
                    "COALESCE(C.NOM_CARG, 'NO ASIGNADO') AS NOM_CARG", "A.SUE_BASI", "A.CON_FIJ1",
                    "A.CON_FIJ2", "A.CON_FIJ3", "A.FEC_INGR"},
        // A contract whose position is not on file is listed all the same.
        .join =
            " LEFT JOIN BI_CARGO C ON C.COD_EMPR = A.COD_EMPR AND C.COD_CARG = A.COD_CARG"
            " JOIN NM_GPROT G ON G.COD_EMPR = A.COD_EMPR AND G.COD_GPRO = A.COD_GPRO"
            " JOIN NM_PERIO R ON R.COD_EMPR = G.COD_EMPR AND R.COD_PARE = G.COD_PARE"
            " AND R.FEC_DESD BETWEEN :PFECDESD AND :PFECHAST AND R.FEC_HAST BETWEEN :PFECDESD AND :PFECHAST",
        .orderBy = {"A.COD_CCOS", "A.COD_EMPL", "A.NRO_CONT"},
        .source = &chosen,
    };
    contracts.firstTableOnly = withUnsettled;
    // Without the tick, exportAs stays null and is not an empty name.
    const bool exported = run.form.ChckBxEmplSinLiquCCExcel->isChecked();
    return {
        .query = WithoutPayroll(run, contracts),
        .report = "frxRptRep35",
        .exportAs = exported ? "Reporte empleados sin liquidar X Centro Costo" : nullptr,
        .endsPreview = false,
    };
}

// The query goes to OpenContractCounts instead of being opened as it stands. Its DISTINCT matters
// there: without it the count would be of payroll rows, and an employee with one contract and many
// concepts would be listed.
Branch SeveralContracts(const ReportRun& run) {
    return {
        .query = {.distinct = true, .columns = {"cod_empl", "nro_cont"}},
        .open = [&run](const ReportQuery& query) { return OpenContractCounts(run, query); },
        .page = Page::Landscape,
        .evenWithoutRows = true,
        .report = "frxRptRep30",
    };
}

Branch UnknownThirdParties(const ReportRun& run) {
    // QryReportes is shared with other branches, and LackingSomeAccount filters it by columns such
    // as ban_cuen, which this query doesn't bring. The filter is therefore cleared before the rows
    // are read.
    run.data.QryReportes.SetFiltered(false);
    run.data.QryReportes.SetFilter({});
    return {
        .query = {.distinct = true,
                  .columns = {"cod_terc"},
                  .where = "and alias.cod_terc NOT IN (SELECT COD_TERC FROM GN_TERCE) ",
                  .orderBy = {"cod_terc"}},
        .page = Page::Landscape,
        .evenWithoutRows = true,
        .report = "frxRptRep31",
        .endsPreview = false,
    };
}

}  // namespace zolmar::vexora::branches
