#include "report_catalogue/definitions/definitions.h"

#include "report_catalogue/definitions/frame.h"

namespace zolmar::vexora::definitions {
namespace {

// The starting point for a new report.
ReportDefinition EmptyTemplate() {
    const Heading heading{.title = "Módulo - Reporte Definición", .dates = {}, .taxLabel = kFixedTaxLabel};
    return {.layout = {kLetterPortrait,
                       {CommonPageHeader(kLetterPortrait, heading), DataBand("MasterData1", {}),
                        CommonPageFooter(kLetterPortrait, "Zolmar by Brivant V14.0")}},
            .showsProgress = false,
            .editing = PreviewEditing::Allowed};
}

}  // namespace

Family All() {
    Family all{{"frxReport1", EmptyTemplate()}};
    for (const auto family : {EmployeeListings, PayrollSheets, Summaries, GeneralSummaries, ColumnarReports,
                              PaySlips, ControlListings, BankPayments})
        std::ranges::move(family(), std::back_inserter(all));
    return all;
}

}  // namespace zolmar::vexora::definitions
