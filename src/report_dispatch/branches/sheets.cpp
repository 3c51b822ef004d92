// The payroll sheets, and the listings by concept and by period.
#include "report_dispatch/branches/branches.h"
#include "report_dispatch/homologation.h"
#include "report_dispatch/sheet/payroll_sheet.h"

namespace zolmar::vexora::branches {
namespace {

// The keys are both selected and grouped by. They must include cod_empr, cod_empl and cod_conc,
// since the order names these.
ReportQuery SheetQuery(const QStringList& keys) {
    return {.columns = keys + QStringList{Sum("val_acum")},
            .groupBy = keys,
            .orderBy = {"cod_empr", "cod_empl", "cod_conc"}};
}

// After a failure the report still shows as much as was written.
bool WriteSheet(const ReportRun& run) {
    try {
        ReportePlanilla(run.data, run.sheetProgress);
    } catch (const std::exception& error) {
        run.prompts.Inform("Problemas Generando Planilla \r" + MessageOf(error));
        // SheetNotBegun, or a class derived from it, gives false; after any other standard
        // exception the result is true and the report goes on.
        return !dynamic_cast<const SheetNotBegun*>(&error);
    }
    return true;
}

}  // namespace

Branch PlainTextSheet(const ReportRun& run) {
    return {
        .query = SheetQuery({"cod_empr", "cod_empl", "nro_cont", "cod_conc", "fec_acum"}),
        .page = Page::Landscape,
        .signatureSection = "RptNomina10",
        .prepare = [&run] { return WriteSheet(run); },
        .report = "frxRptRep10",
    };
}

Branch TwoColumnSheet(const ReportRun& run) {
    return {
        .query = SheetQuery(run.WithThirdParty({"cod_empr", "cod_empl", "cod_conc", "fec_acum"})),
        .page = Page::Portrait,
        .signatureSection = "RptNomina15",
        .report = "frxRptRep15",
    };
}

// Rows aren't summed: two amounts of a concept on different dates stay two lines. cod_conc must
// stay third in the columns, as the order refers to it by position.
Branch ByConcept(const ReportRun& run) {
    return {
        // By the third column, which is the union's code where the concept is homologated.
        .query = {.columns = {"cod_empr", "cod_empl", "cod_conc", "val_acum", "fec_acum", "can_acum",
                              "nro_cont"},
                  .orderBy = {"cod_empr", "3", "cod_empl", "fec_acum"},
                  .homologated = TSindicatos::DebeHomologar(run.screen)},
        .page = Page::Landscape,
        .signatureSection = "RptNmRprco",
        .report = "frxRptRprco",
    };
}

Branch ByPeriods(const ReportRun& run) {
    const auto& order = *run.form.RgpOrdPeriodos;
    run.Describe("Pago por periodos - Ordenado por " + order.ItemText());

    const QStringList contract{"cod_empl", "nro_cont"};
    const QStringList period{"per_acum", "fec_acum"};
    const QStringList keys = contract + period + QStringList{"cod_empr", "cod_conc", "cod_ccos"};
    // Item 0 orders by cod_empl, nro_cont, per_acum, fec_acum, cod_conc; any other index, also -1
    // for no choice, by per_acum, fec_acum, cod_empl, nro_cont, cod_conc. The choice changes only
    // the order, so both list the same sums.
    return {
        .query = {.columns = keys + QStringList{Sum("val_acum"), Sum("can_acum")},
                  .groupBy = keys,
                  .orderBy = (order.ItemIndex() == 0 ? contract + period : period + contract) << "cod_conc"},
        .report = "frxRptRep34",
        .endsPreview = false,
    };
}

}  // namespace zolmar::vexora::branches
