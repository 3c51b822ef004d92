// The summaries: by cost centre, concept, payroll class, position and employee.
#include "report_dispatch/branches/branches.h"
#include "report_dispatch/homologation.h"
#include "report_dispatch/query_builder.h"
#include "report_dispatch/workbook/summary_workbook.h"

namespace zolmar::vexora::branches {
namespace {

// The concept is the third column of every summary that can be homologated. The union's code
// depends on the employee, so it can only be grouped and ordered as that column.
constexpr const char* kShownConcept = "3";

ReportQuery Sums(const QStringList& keys, const QStringList& order) {
    return {
        .columns = keys + QStringList{Sum("can_acum"), Sum("val_acum")}, .groupBy = keys, .orderBy = order};
}

QStringList EarningsAndDeductions() {
    return {SumOfType('I') + " AS VAL_INGR", SumOfType('E') + " AS VAL_EGRE"};
}

int CountDistinct(const ReportRun& run, const char* column, const char* name) {
    run.queries.Open({.columns = {QString("COUNT(DISTINCT alias.%1) %2").arg(column, name)}},
                     run.data.QryCountEmpl);
    return run.data.QryCountEmpl[name].AsInteger();
}

double ValueOrZero(const SClientDataSet& rows, const char* column) {
    const Field* field = rows.FindField(column);
    return field ? field->AsFloat() : 0;
}

void AppendCustomerEntry(const ReportRun& run, const SClientDataSet& rows) {
    SClientDataSet& concepts = run.data.QryNmConce;
    ReConsultarQry(concepts, {rows["cod_empr"].AsInteger(), rows["cod_conc"].AsInteger()});

    SClientDataSet& entries = run.catalogue.QryNmPreno_Qvt;
    entries.Append();
    for (const char* column : {"COD_EMPR", "COD_CONC", "COD_CCOS", "COD_EMPL"})
        entries[column].SetValue(ValueOrZero(rows, column));
    for (const char* column : {"TIP_CONC", "NOM_CONC"}) entries[column].SetValue(concepts[column].Value());
    entries["FEC_ACUM"].SetValue(run.data.gfecHast);
}

// Adds the report query's rows up into the customer dataset, one entry for each value of `keys`.
void FillCustomerSums(const ReportRun& run, const QStringList& keys) {
    SClientDataSet& rows = run.data.QryReportes;
    SClientDataSet& entries = run.catalogue.QryNmPreno_Qvt;
    entries.EmptyDataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        VariantArray values;
        for (const QString& key : keys) values.push_back(rows[key].AsFloat());
        if (entries.Locate(keys.join(u';'), values))
            entries.Edit();
        else
            AppendCustomerEntry(run, rows);
        for (const char* sum : {"CAN_ACUM", "VAL_ACUM"})
            entries[sum].SetValue(entries[sum].AsFloat() + rows[sum].AsFloat());
        entries.Post();
    }
}

void WriteCustomerWorkbook(const ReportRun& run) {
    SummaryWorkbook(run.data, {.byConcept = true,
                               .byEmployee = run.form.ChckBxResumen06->isChecked(),
                               .title = run.form.EdtTitulo->text(),
                               .QryNmPreno_Qvt = &run.catalogue.QryNmPreno_Qvt,
                               .gInCountEmpl = run.catalogue.gInCountEmpl,
                               .gBoMuestraRegQBE = run.catalogue.gBoMuestraRegQBE})
        .ExportarExcel();
}

Branch CustomerGeneralSummary(const ReportRun& run, bool homologated) {
    const bool toWorkbook = run.form.ChckBxExporExcelRGN->isChecked();
    return {
        .query = {.columns = {"cod_empr", "cod_empl", "cod_conc", Sum("can_acum"), Sum("val_acum")},
                  .join = kConceptJoin,
                  .groupBy = {"cod_empr", "cod_empl", kShownConcept},
                  .orderBy = {kShownConcept, "cod_empl"},
                  .homologated = homologated},
        .prepare =
            [&run, toWorkbook] {
                FillCustomerSums(run, {"COD_CONC", "COD_EMPL"});
                if (toWorkbook) WriteCustomerWorkbook(run);
                return !toWorkbook;
            },
        .report = "frxRptRep02_Qvt",
    };
}

Branch PlainGeneralSummary(const ReportRun& run, bool homologated) {
    const bool exported = run.form.ChckBxExporExcelRGN->isChecked();
    return {
        .query = {.columns = QStringList{"COUNT(DISTINCT alias.cod_empl) NUM_EMPL", "cod_empr", "cod_conc"} +
                             EarningsAndDeductions() + QStringList{"SUM(alias.can_acum) CAN_TIDA"},
                  .join = kConceptJoin,
                  .groupBy = {kShownConcept, "cod_empr"},
                  .orderBy = {kShownConcept},
                  .homologated = homologated},
        .report = exported ? "frxRptRep02_excel" : "frxRptRep02",
        .exportAs = exported ? "Resumen General Nómina" : nullptr,
    };
}

// These run on the rows that the user chose with their own query button.
Branch OverPositions(const ReportRun& run, const char* order, const char* section, const char* report) {
    SClientDataSet& rows = run.data.QryNmAux03;
    if (rows.IsEmpty()) return {};
    return {
        .open =
            [&rows, order](const ReportQuery&) {
                VerOrd(order, rows, true);
                return true;
            },
        .page = Page::Landscape,
        .signatureSection = section,
        .report = report,
        .cleanUp =
            [&rows, prepared = rows.CommandText()] {
                rows.Close();
                rows.SetCommandText(prepared);
            },
    };
}

}  // namespace

Branch SummaryByCostCentre(const ReportRun& run) {
    const QStringList keys{"cod_empr", "cod_ccos", "cod_conc"};
    Branch branch{.query = Sums(run.WithThirdParty(keys), keys),
                  .signatureSection = "RptNomina11",
                  .report = "frxRptRep11"};
    branch.query.homologated = TSindicatos::DebeHomologar(run.data);
    if (branch.query.homologated) branch.query.groupBy << kShownConcept;
    if (run.screen.UsesCustomerSummaries()) {
        branch.prepare = [&run] {
            FillCustomerSums(run, {"COD_CCOS", "COD_CONC"});
            return true;
        };
        branch.report = "frxRptRep11_Qvt";
    }
    return branch;
}

Branch SummaryByConcept(const ReportRun& run) {
    return {
        .query = Sums(run.WithThirdParty({"cod_empr", "cod_ccos", "cod_conc"}),
                      {"cod_empr", "cod_conc", "cod_ccos"}),
        .signatureSection = "RptNomina17",
        .report = "frxRptRep17",
    };
}

Branch GeneralSummary(const ReportRun& run) {
    run.catalogue.gBoMuestraRegQBE = run.prompts.Confirm(
        "¿Desea mostrar el número total de registros seleccionados?", run.screen.MessageCaption());
    run.catalogue.gInCountEmpl = CountDistinct(run, "cod_empl", "NUM_EMPL");

    const bool homologated = TSindicatos::DebeHomologar(run.data);
    Branch branch = run.screen.UsesCustomerSummaries() ? CustomerGeneralSummary(run, homologated)
                                                       : PlainGeneralSummary(run, homologated);
    if (run.form.ChckBxExporExcelRGN->isChecked()) {
        branch.endsPreview = false;
    } else {
        branch.page = Page::Portrait;
        branch.signatureSection = "RptNomina02";
    }
    return branch;
}

Branch SummaryByPayrollClass(const ReportRun& run) {
    return {
        .query = Sums(run.WithThirdParty({"cod_empr", "cod_tnom", "cod_conc", "fec_acum"}),
                      {"cod_empr", "cod_tnom", "cod_conc"}),
        .page = Page::Portrait,
        .signatureSection = "RptNomina20",
        .report = "frxRptRep20",
    };
}

Branch SummaryByPosition(const ReportRun& run) {
    return OverPositions(run, " order by a.cod_empr,cod_nive,a.cod_carg,cod_conc", "RptNomina21",
                         "frxRptRep21");
}

Branch SummaryByPositionLevel(const ReportRun& run) {
    return OverPositions(run, " order by a.cod_empr,cod_nive,cod_conc", "RptNomina25", "frxRptRep25");
}

Branch SummaryByEmployee(const ReportRun& run) {
    run.catalogue.gInCountEmpl = CountDistinct(run, "cod_conc", "NUM_CONC");
    run.data.QryCountEmpl.Close();

    const QStringList employee{"cod_empr", "cod_empl"};
    const ReportQuery query{.columns = employee + EarningsAndDeductions(),
                            .join = kConceptJoin,
                            .groupBy = employee,
                            .orderBy = employee};
    if (!run.form.ChckBxExporExcelRGE->isChecked())
        return {.query = query,
                .page = Page::Portrait,
                .signatureSection = "RptNomina23",
                .report = "frxRptRep23"};
    return {
        .query = query,
        .evenWithoutRows = true,
        .report = "frxRptRep23_excel",
        .exportAs = "Resumen General Nómina-Empleado",
        .endsPreview = false,
    };
}

}  // namespace zolmar::vexora::branches
