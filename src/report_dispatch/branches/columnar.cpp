// The reports that spread concepts or months over columns.
#include "report_dispatch/branches/branches.h"

namespace zolmar::vexora::branches {

// Rows come as they are, with no sums. The order by cod_ccos and then cod_empl keeps a cost
// centre's rows together and, within it, each employee's.
Branch CostCentreAndEmployee(const ReportRun&) {
    return {
        .query = {.columns = {"cod_empr", "cod_empl", "cod_ccos", "fec_acum", "cod_conc", "val_acum",
                              "cod_terc"},
                  .orderBy = {"cod_empr", "cod_ccos", "cod_empl"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina04",
        .report = "FrxRptRep04",
    };
}

Branch EarningsByEmployee(const ReportRun&) {
    return {
        .query = {.columns = {"alias.*"}, .orderBy = {"cod_empr", "cod_empl", "cod_ccos"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina05",
        .report = "frxRptRep05",
    };
}

Branch SixMonths(const ReportRun& run) {
    // One list serves as the plain columns and as the grouping, so no unsummed column can be
    // missing from GROUP BY. Two rows of 100 and 50 with the same five keys come out as one of
    // 150.
    const QStringList keys{"cod_empr", "cod_empl", "cod_conc", "fec_acum", "cod_terc"};
    return {
        .query = {.columns = keys + QStringList{Sum("val_acum")},
                  .groupBy = keys,
                  .orderBy = {"cod_empl", "cod_conc", "fec_acum"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina07",
        .prepare =
            [&run] {
                // The catalogue is filled here, not while the branch is being built. Nothing in
                // this step can refuse the report.
                run.catalogue.LlenarCdsRep07();
                return true;
            },
        .report = "frxRptRep07",
    };
}

}  // namespace zolmar::vexora::branches
