// The summaries: by cost centre, concept, payroll class, position and employee.
#include <map>

#include "report_dispatch/branches/branches.h"
#include "report_dispatch/homologation.h"
#include "report_dispatch/look_ups.h"
#include "report_dispatch/query_builder.h"
#include "report_dispatch/workbook/summary_workbook.h"

namespace zolmar::vexora::branches {
namespace {

// The concept is the third column of every summary that can be homologated. The union's code
// depends on the employee, so it can only be grouped and ordered as that column.
constexpr const char* kShownConcept = "3";

// Selects and groups by the same keys, so order may name only columns from keys.
ReportQuery Sums(const QStringList& keys, const QStringList& order) {
    return {
        .columns = keys + QStringList{Sum("can_acum"), Sum("val_acum")}, .groupBy = keys, .orderBy = order};
}

// Splits one amount column in two by concept type, so a row can show both totals. The queries that
// use it add kConceptJoin, which brings in the concept's type.
QStringList EarningsAndDeductions() {
    return {SumOfType('I') + " AS VAL_INGR", SumOfType('E') + " AS VAL_EGRE"};
}

// Counts over all the report's rows, which can't be had by adding up counts per group: an employee
// with ten concepts would count ten times. name is both the column's alias and the field read
// back. QryCountEmpl stays open.
int CountDistinct(const ReportRun& run, const char* column, const char* name) {
    run.queries.Open({.columns = {QString("COUNT(DISTINCT alias.%1) %2").arg(column, name)}},
                     run.data.QryCountEmpl);
    return run.data.QryCountEmpl[name].AsInteger();
}

// Adds the report query's rows up into the customer dataset, one entry for each concept and value of `key`.
void FillCustomerSums(const ReportRun& run, const char* key) {
    struct Amounts {
        double quantity = 0, value = 0;
    };
    // Not in the dataset itself, where every new entry would make Locate index them all again. A
    // homologated line adds up the earnings and deductions of its rows' own concepts apart.
    std::map<std::tuple<int, std::optional<double>, QString>, Amounts> sums;
    SClientDataSet& rows = run.data.QryReportes;
    // The column is optional. Without it the type part of the map key is empty and each entry
    // takes the type from FactsOfConcept.
    const Field* ownType = rows.FindField("tip_prop");
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const Field& keyField = rows[key];
        // A null key stays apart from 0. Rows of concept 100 with 50 and 30 under no cost centre
        // and 20 under centre 5 make two entries, 80 and 20; the null one comes first, as an empty
        // optional sorts below any number.
        const std::optional<double> keyValue =
            keyField.IsNull() ? std::nullopt : std::optional(keyField.AsFloat());
        Amounts& sum = sums[{rows["cod_conc"].AsInteger(), keyValue,
                             ownType ? ownType->AsString().trimmed() : QString()}];
        sum.quantity += rows["can_acum"].AsFloat();
        sum.value += rows["val_acum"].AsFloat();
    }

    SClientDataSet& entries = run.catalogue.QryNmPreno_Qvt;
    // The dataset belongs to the catalogue and may still hold the entries of an earlier call.
    entries.EmptyDataSet();
    for (const auto& [codes, sum] : sums) {
        const auto& [conceptCode, keyValue, type] = codes;
        const ConceptFacts facts = FactsOfConcept(run.data, conceptCode);
        entries.Append();
        // Both codes get 0 and then the one summed by is overwritten, so this has to come first.
        // Summing by COD_EMPL leaves COD_CCOS at 0.
        for (const char* code : {"COD_CCOS", "COD_EMPL"}) entries[code].SetValue(0);
        entries[key].SetValue(keyValue ? Variant(*keyValue) : Variant::Null());
        // Marks the entries without a cost centre. By employee it is 0 throughout, since COD_CCOS
        // is 0 there and not null.
        entries["NO_CCOS"].SetValue(entries["COD_CCOS"].IsNull() ? 1 : 0);
        entries["COD_EMPR"].SetValue(run.data.Company());
        entries["COD_CONC"].SetValue(conceptCode);
        entries["TIP_CONC"].SetValue(type.isEmpty() ? facts.type : type);
        entries["NOM_CONC"].SetValue(facts.name);
        // An entry may add up rows of several dates, so it carries the last day of the report's
        // range.
        entries["FEC_ACUM"].SetValue(run.data.gfecHast);
        entries["CAN_ACUM"].SetValue(sum.quantity);
        entries["VAL_ACUM"].SetValue(sum.value);
        entries.Post();
    }
}

// Needs the entries of FillCustomerSums, and the count and the answer that GeneralSummary stores
// in the catalogue, so it runs after both.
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
                FillCustomerSums(run, "COD_EMPL");
                if (toWorkbook) WriteCustomerWorkbook(run);
                // With the workbook written, false keeps the printed report from following.
                return !toWorkbook;
            },
        .report = "frxRptRep02_Qvt",
    };
}

Branch PlainGeneralSummary(const ReportRun& run, bool homologated) {
    const bool exported = run.form.ChckBxExporExcelRGN->isChecked();
    // The count leads the select list to keep cod_conc third, after cod_empr, as kShownConcept
    // requires. NUM_EMPL counts the employees of one concept, not of the whole report.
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

// These run on the rows that the user chose with their own query button, which serve for one run.
Branch OverPositions(const ReportRun& run, const QCheckBox& box, const char* order, const char* section,
                     const char* report, bool lastToReadThem) {
    SClientDataSet& rows = run.data.QryNmAux03;
    // An empty branch leaves nothing to print, either while the user still has to choose or when
    // the choice holds no rows.
    if (AwaitsChoice(run, rows, box) || rows.IsEmpty()) return {};
    return {
        .open =
            [&data = run.data, &rows, order](const ReportQuery&) {
                // The dates in the heading may have been typed after the rows were chosen.
                rows.ParamByName("P_FEC_INIC").value = data.gFecDesd;
                rows.ParamByName("P_FEC_FINA").value = data.gfecHast;
                VerOrd(order, rows, true);
                return true;
            },
        .page = Page::Landscape,
        .signatureSection = section,
        .report = report,
        .cleanUp =
            [&rows, lastToReadThem, prepared = rows.CommandText()] {
                // With both position boxes ticked, the first summary leaves the rows open for the
                // second, which closes them. Each puts back the statement saved when its branch
                // was made, so its own order doesn't carry over.
                if (lastToReadThem) rows.Close();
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
    branch.query.homologated = TSindicatos::DebeHomologar(run.screen);
    // The third column joins the keys, because once homologated it holds the union's code and no
    // longer a plain table column.
    if (branch.query.homologated) branch.query.groupBy << kShownConcept;
    if (run.screen.UsesCustomerSummaries()) {
        branch.prepare = [&run] {
            FillCustomerSums(run, "COD_CCOS");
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

    const bool homologated = TSindicatos::DebeHomologar(run.screen);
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

// fec_acum is a key but not in the order: a concept paid on two dates gives two rows whose
// sequence isn't fixed.
Branch SummaryByPayrollClass(const ReportRun& run) {
    return {
        .query = Sums(run.WithThirdParty({"cod_empr", "cod_tnom", "cod_conc", "fec_acum"}),
                      {"cod_empr", "cod_tnom", "cod_conc"}),
        .page = Page::Portrait,
        .signatureSection = "RptNomina20",
        .report = "frxRptRep20",
    };
}

// Closes the rows itself only if the summary by level, which reads the same ones, isn't ticked
// too. This counts on that one running later.
Branch SummaryByPosition(const ReportRun& run) {
    return OverPositions(run, *run.form.ChckBxResumen05,
                         " order by b.cod_empr,c.cod_nive NULLS LAST,a.cod_carg NULLS LAST,b.cod_conc",
                         "RptNomina21", "frxRptRep21", !run.form.ChckBxResumen07->isChecked());
}

Branch SummaryByPositionLevel(const ReportRun& run) {
    return OverPositions(run, *run.form.ChckBxResumen07,
                         " order by b.cod_empr,c.cod_nive NULLS LAST,b.cod_conc", "RptNomina25",
                         "frxRptRep25", true);
}

Branch SummaryByEmployee(const ReportRun& run) {
    // gInCountEmpl holds the number of distinct concepts here, while GeneralSummary puts the
    // number of employees in it.
    run.catalogue.gInCountEmpl = CountDistinct(run, "cod_conc", "NUM_CONC");
    run.data.QryCountEmpl.Close();

    const QStringList employee{"cod_empr", "cod_empl"};
    // Without a concept among the keys, each employee gets one row in each company, with earnings
    // and deductions side by side.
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
