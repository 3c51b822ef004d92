/*
 * Turns the ticked boxes of the options form into reports, one after another. DispatchReports
 * checks that there is something to work on, reads the dates, passes the shared settings to the
 * catalogue and lets RunBranches walk a table that pairs a box with a function returning a Branch:
 * the query, report and hooks of one report. Produce carries a Branch through opening rows, page
 * setup and output inside one read snapshot. Notices gather in the run and are shown together at
 * the end.
 */
#include "report_dispatch/dispatcher.h"

#include "payroll_data/look_up_expiry.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/text.h"
#include "platform/runtime/wait_cursor.h"
#include "platform/suite/general_utilities.h"
#include "report_dispatch/branches/branches.h"
#include "report_dispatch/homologation.h"
#include "report_dispatch/query_builder.h"
#include "report_dispatch/signature_files.h"

namespace zolmar::vexora {
namespace {

// Pairs a check box with the function that plans its report. The box is a pointer to member, so
// the table can be constant and is applied to the form of the current run.
struct BranchRow {
    QCheckBox* const OptionControls::*box;
    Branch (*plan)(const ReportRun&);
};

// Walked from top to bottom, so the position decides the order of output and, for a preview, which
// ticked report comes first.
constexpr BranchRow kBranches[] = {
    {&TFrmRep::ChckBxEntidades, branches::BankListing},
    {&TFrmRep::ChckBxChequesB, branches::ChequesB},
    {&TFrmRep::ChckBxChequesA, branches::ChequesA},
    {&TFrmRep::ChckBxResumen01, branches::SummaryByCostCentre},
    {&TFrmRep::ChckBxResumen02, branches::SummaryByConcept},
    {&TFrmRep::ChckBxResumen03, branches::GeneralSummary},
    {&TFrmRep::ChckBxResumen04, branches::SummaryByPayrollClass},
    {&TFrmRep::ChckBxResumen05, branches::SummaryByPosition},
    {&TFrmRep::ChckBxResumen06, branches::SummaryByEmployee},
    {&TFrmRep::ChckBxResumen07, branches::SummaryByPositionLevel},
    {&TFrmRep::ChckBxColumnares1, branches::CostCentreAndEmployee},
    {&TFrmRep::ChckBxColumnares2, branches::EarningsByEmployee},
    {&TFrmRep::ChckBxColumnares3, branches::SixMonths},
    {&TFrmRep::ChckBxEmplSinLiqu, branches::Unsettled},
    {&TFrmRep::ChckBxControl2, branches::PaymentForms},
    {&TFrmRep::ChckBxControl3, branches::SlipWithRemarks},
    {&TFrmRep::ChckBxControl6, branches::FullPageSlip},
    {&TFrmRep::ChckBxControl4, branches::WithoutAccount},
    {&TFrmRep::ChckBxControl5, branches::PaymentFormsByCostCentre},
    {&TFrmRep::ChckBxAlfabetico, branches::Alphabetical},
    {&TFrmRep::ChckBxListados1, branches::ByIdentification},
    {&TFrmRep::ChckBxListados2, branches::ByLevels},
    {&TFrmRep::ChckBxListados8, branches::ByLevelsGrouped},
    {&TFrmRep::ChckBxListados3, branches::ByCostCentre},
    {&TFrmRep::ChckBxListados4, branches::PlainTextSheet},
    {&TFrmRep::ChckBxListados5, branches::TwoColumnSheet},
    {&TFrmRep::ChckBxListados6, branches::ByConcept},
    {&TFrmRep::ChckBxListados7, branches::StandardSlip},
    {&TFrmRep::ChkJerarquico, branches::Hierarchical},
    {&TFrmRep::ChckBxListados9, branches::MailedSlips},
    {&TFrmRep::ChckBxControl7, branches::SeveralContracts},
    {&TFrmRep::ChckBxControl8, branches::UnknownThirdParties},
    {&TFrmRep::ChckBxControl9, branches::HighestAndLowest},
    {&TFrmRep::ChckBxControl10, branches::NetByBank},
    {&TFrmRep::ChckBxListados10, branches::ByPeriods},
    {&TFrmRep::ChckBxEmplSinLiquCC, branches::UnsettledByCostCentre},
    {&TFrmRep::ChbDespHonduras, branches::AffiliationSlip},
    {&TFrmRep::ChckBxSSHonduras, branches::SocialSecurityFile},
};

// False when either is missing.
bool ReadDates(const ReportRun& run) {
    const QString first = run.form.Edit2->text();
    const QString last = run.form.Edit3->text();
    // A date that is given is stored even when the other is missing; an empty one leaves the
    // previous value in place.
    if (!first.isEmpty()) run.data.gFecDesd = StrToDateTime(first);
    if (!last.isEmpty()) run.data.gfecHast = StrToDateTime(last);
    return !first.isEmpty() && !last.isEmpty();
}

// Requeries the shared QryNmConce for the code in the given column of the current QryNmParco row,
// so each call replaces the concept that the last one found.
QString FixedConceptName(TDtmNmPreno& data, const char* column) {
    TDtmGnLibre::ReConsultar(data.QryNmConce, {data.Company(), data.QryNmParco[column].AsInteger()});
    return data.QryNmConce["nom_conc"].AsString();
}

void TellCatalogue(const ReportRun& run) {
    TDtmRfpre& catalogue = run.catalogue;
    const QString taxCaption = run.data.QryEmpresa["HOM_NONI"].AsString();
    catalogue.gDoSueBasi = 0;
    // A caption of nothing but spaces also falls back to NIT; any other is used untrimmed.
    catalogue.gStNit = Trim(taxCaption).isEmpty() ? "NIT" : taxCaption;
    catalogue.gDtFecInic = run.data.gFecDesd.Date();
    catalogue.gDtFecFina = run.data.gfecHast.Date();
    run.data.TablaUsada(catalogue.gStTradProg);
    catalogue.gStTabla = run.queries.Table();
    catalogue.gBoSaldos = run.form.CBSaldos->isChecked();
    catalogue.gBoSaldoNeg = run.form.CBSaldosNega->isChecked();
    catalogue.gBoIncArea = run.form.ChckBxListados7Area->isChecked();
    catalogue.gBoSueBasi = run.form.ChckBxListados7Bas->isChecked();
    catalogue.gBoSoloPagina = run.form.ChckBxListados7Page->isChecked();
    catalogue.gStDescrRpt = run.form.EdtTitulo->text();
    catalogue.gStNomCon1 = FixedConceptName(run.data, "cod_con1");
    catalogue.gStNomCon2 = FixedConceptName(run.data, "cod_con2");
    catalogue.gStNomCon3 = FixedConceptName(run.data, "cod_con3");
}

// Says whether there are rows.
bool OpenRows(const ReportRun& run, const Branch& branch) {
    const WaitCursor waiting;
    // A branch with its own open function bypasses the building below, and its answer alone
    // decides whether there are rows.
    if (branch.open) return branch.open(branch.query);
    // Without columns there is nothing to select, so output then depends on evenWithoutRows.
    if (branch.query.columns.isEmpty()) return false;

    SClientDataSet& rows = run.data.QryReportes;
    run.queries.Build(branch.query, rows);
    if (branch.keepsStatement) run.data.QryReporteSustituto.SetCommandText(rows.CommandText());
    VerOrd(run.queries.OrderOf(branch.query), rows, true);
    return !rows.IsEmpty();
}

void NoteMissingUnionCodes(const ReportRun& run) {
    const QStringList codes = TSindicatos::CodesMissing(run.data, run.queries);
    if (!codes.isEmpty())
        run.Notice(
            "Estos códigos sindicales no son conceptos de la empresa, así que sus registros se muestran con su "
            "propio concepto:\n" +
            codes.join(u'\n'));
}

// Landscape gives Horizontal on Carta, Slip gives Vertical on Custom, and the remaining pages
// Vertical on Carta.
void ShowPage(TFrmRep& form, Page page) {
    if (page == Page::Unchanged) return;
    form.ShowPaper(page == Page::Landscape ? "Horizontal" : "Vertical",
                   page == Page::Slip ? "Custom" : "Carta");
}

void Output(const ReportRun& run, const Branch& branch) {
    Report& report = run.catalogue.ReportNamed(branch.report);
    // Without exportAs the form decides the destination; with it, the report goes to the path the
    // user picks, whatever the form says.
    if (!branch.exportAs) return run.catalogue.GenerarReporte(report, run.form.gSalidaReporte());

    const auto path = run.prompts.ChooseFileToSave(
        {.filter = "Libros de Excel (*.xlsx)", .suggestion = branch.exportAs, .defaultSuffix = "xlsx"});
    // Cancelling skips the file only; the report still counts as having had rows.
    if (!path) return;
    run.catalogue.gBoPrintEncyPie = false;
    run.catalogue.GenerarReporte(report, "E", *path);
}

struct Produced {
    Branch branch;
    bool hadRows;
};

// A report's queries and all its look-ups see the database in one state.
Produced Produce(const ReportRun& run, const BranchRow& row) {
    // Declared first and so destroyed last: the branch's cleanUp still runs within the snapshot.
    const ReadSnapshot snapshot(run.data.Screen().Connection());
    ExpireLookUps(run.data);
    // Emptied before the plan is made, so that nothing from the previous report is told or paid
    // under this one.
    run.catalogue.leftOut.Clear();
    run.catalogue.payments.Clear();
    const Branch branch = row.plan(run);
    // Runs on return and on an exception alike. The branch has to be declared earlier, because the
    // lambda holds it by reference.
    const ScopeExit cleanUp([&] {
        if (branch.cleanUp) branch.cleanUp();
    });

    const bool hasRows = OpenRows(run, branch);
    if (branch.query.homologated) NoteMissingUnionCodes(run);
    ShowPage(run.form, branch.page);
    if (branch.signatureSection)
        run.catalogue.gStRutaArchFirmas = VeriFicaArchivoFirmas(run.data, branch.signatureSection);
    // The order matters: prepare is called only when a report is named and there are rows or none
    // are needed, and it can still call off the output. With no rows, evenWithoutRows set and no
    // prepare hook, the report is output.
    if (branch.report && (hasRows || branch.evenWithoutRows) && (!branch.prepare || branch.prepare()))
        Output(run, branch);
    // Also when nothing could be paid, so that nobody is left off unnoticed.
    if (branch.leftOutHeading && !run.catalogue.leftOut.IsEmpty()) {
        const Notice notice = run.catalogue.leftOut.Message(branch.leftOutHeading);
        run.prompts.ShowDetailed(MessageKind::Warning, notice.text, notice.details, {});
    }
    // Also true when prepare called off the output, so the user is not told that there were no
    // rows.
    return {branch, hasRows || branch.evenWithoutRows};
}

// Says whether any of the ticked reports had rows.
bool RunBranches(const ReportRun& run) {
    bool anyRows = false;
    for (const BranchRow& row : kBranches) {
        if (!(run.form.*row.box)->isChecked()) continue;
        const auto [branch, hadRows] = Produce(run, row);
        anyRows |= hadRows;
        // Comes after Produce has returned, hence after cleanUp and the end of the snapshot.
        if (branch.handOver) branch.handOver();
        // Later ticked boxes are not run in this case; without a preview the walk goes on.
        if (branch.endsPreview && run.form.Previews()) break;
    }
    return anyRows;
}

// So that a run that printed nothing is never taken for one that printed.
void TellNothingToPrint(Prompts& prompts, int withheldRows) {
    if (withheldRows == 0)
        return prompts.Inform("No hay registros para imprimir en las fechas y la selección escogidas.");
    prompts.Inform(WithheldRowsMessage("imprimir", withheldRows));
}

}  // namespace

// The verb is used twice, as in "No hay registros para imprimir" and "vuelva a imprimir", so it
// has to be an infinitive.
QString WithheldRowsMessage(const QString& verb, int withheldRows) {
    return "No hay registros para " + verb + ": la empresa tiene " + FormatFloat(u"#,##0", withheldRows) +
           " registros en esta tabla y se necesita un filtro para verlos. Pulse Filtrar (Ctrl+F) en la "
           "pantalla y vuelva a " +
           verb + ".";
}

void DispatchReports(const DispatchParts& parts) {
    const TFrmRep& form = parts.form;
    SClientDataSet& selection = parts.data.QryNmPreno;
    // These two take their rows from contracts, so an empty payroll selection is no reason to
    // stop.
    const bool startsFromContracts =
        form.ChckBxEmplSinLiqu->isChecked() || form.ChckBxEmplSinLiquCC->isChecked();
    if (selection.IsEmpty() && !startsFromContracts)
        return TellNothingToPrint(parts.data.application.prompts, parts.screen.WithheldRows());

    // Computing the screen's names would move the look-ups that the reports use.
    const ControlsPause pause(selection);
    const ReportRun run{parts, {parts.data, form.ExcludesPrototype()}, parts.data.application.prompts};
    if (ReadDates(run)) {
        TellCatalogue(run);
        const bool printed = RunBranches(run);
        // Notices take precedence: a run with notices and no rows shows just the notices.
        if (!run.notices.isEmpty())
            run.prompts.Warn(run.notices.join("\n\n"));
        else if (!printed)
            TellNothingToPrint(run.prompts, parts.screen.WithheldRows());
    } else {
        run.prompts.Inform("No se definieron fechas correctas para el Rango del Reporte Escogido!!!");
    }
    selection.SetFilter("cod_empl > 0");
}

}  // namespace zolmar::vexora
