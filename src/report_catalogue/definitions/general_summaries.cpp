// The summaries of the whole payroll, by concept and by employee, on paper and for a spreadsheet.
#include <set>

#include "report_catalogue/definitions/definitions.h"
#include "report_catalogue/definitions/summary_parts.h"

namespace zolmar::vexora::definitions {
namespace {

constexpr double kRow = 5;
const QString kSumOfEarnings = "[SUM(.val_ingr)]";
const QString kSumOfDeductions = "[SUM(.val_egre)]";
const QString kNet = "[SUM(.val_ingr) - SUM(.val_egre)]";
const QString kGeneralCaption = "VALOR GENERAL ...................";
const QString kConceptTitle = "Resumen de [gStTradProg] X Concepto [gStDescrRpt]";

// The content of a summary, before it is framed for paper or for a spreadsheet.
struct Table {
    Heading heading;
    Views heads;
    std::vector<Band> bands;
    ScriptFactory script;
};

// The heads join the other bands before Framed puts the page header and footer around them. Signed
// comes last because it looks for the summary band in the finished layout.
ReportDefinition OnPaper(Table table) {
    table.bands.push_back(ColumnHeads().Add(table.heads));
    return {Signed(Framed(kLetterPortrait, table.heading, std::move(table.bands))), table.script};
}

ReportDefinition ForSpreadsheet(Table table) {
    // Has to come before HeadingViews: it drops the picture, lets the text start at 0 instead of
    // 43, and frees the heading from the logo's height.
    table.heading.logoWidth = 0;
    table.bands.push_back(TitleBand().Add(HeadingViews(kLetterPortrait, table.heading)).Gap(1.5));
    table.bands.push_back(HeaderBand().Add(table.heads));
    return {{kLetterPortrait, std::move(table.bands)}, table.script};
}

// Rows of totals, one under the other in a frame.
Band Boxed(const Columns& columns, const std::vector<Views>& rows) {
    constexpr double kTop = 3;
    Band band = SummaryBand().Add(Box(0, kTop, columns.TotalWidth(), kRow * std::ssize(rows)));
    // Five rows make a box of 25, from 3 down to 28, with the third row at 3 + 2 * 5 = 13.
    for (int at = 0; at < std::ssize(rows); ++at)
        band = band.Add(columns.Row(rows[at], kTop + at * kRow, {.bold = true}, kRow));
    return band;
}

// The caption fills two columns, so the count lands in the third and brings its own format without
// decimals. `expression` comes without brackets. A `name` such as "Detail" gives the views
// DetailCaption and DetailCount, by which a script can reach them; without one they stay unnamed.
Views Count(const QString& caption, const QString& expression, const QString& name = {}) {
    const auto named = [&](const View& view, const char* suffix) {
        return name.isEmpty() ? view : view.Named(name + suffix);
    };
    return {named(Memo(caption).Span(2), "Caption"),
            named(Memo("[" + expression + "]").Format("%2.0n"), "Count")};
}

// The widths add up to 195.9. Heads, rows and totals take these same columns, which keeps them
// aligned.
Columns ConceptColumns() {
    return {{16},
            {69.9},
            {24, Align::Right, "%2.2f"},
            {32, Align::Right, "%2.2n"},
            {32, Align::Right, "%2.2n"},
            {22, Align::Right}};
}

Views ConceptHeads() {
    return ConceptColumns().Heads({"CÓDIGO", "CONCEPTO", "CANTIDAD", "DEVENGADO", "DESCUENTOS", "EMPLEADOS"});
}

// The caption spans four columns, so the net stands in the fifth, under the deductions.
Views NetRow(const QString& net) {
    return {Memo("VALOR NETO ...................").Span(4), net};
}

// Shows or hides the row of detail records by the user's option. The view names come from Count
// with "Detail" in ByConcept, so both places must change together.
class ByConceptScript final : public PayrollScript {
    void SetUp() override {
        for (const char* view : {"DetailCaption", "DetailCount"})
            SetVisible(view, Option("gBoMuestraRegQBE"));
    }
};

// Relies on one row per concept that already carries its number of employees: COUNT(MasterData1)
// serves as the number of concepts.
Table ByConcept() {
    const Columns columns = ConceptColumns();
    return {SummaryHeading(kConceptTitle),
            ConceptHeads(),
            {DataBand("MasterData1", kPayrollRows)
                 .Add(columns.Row({"[.cod_conc]", "[CalNomConc('QryNmPreno', false)]", "[.can_tida]",
                                   "[.val_ingr]", "[.val_egre]", "[.num_empl]"})),
             Boxed(columns, {Count("TOTAL LIQUIDADOS", "gInCountEmpl"),
                             Count("CONCEPTOS", "COUNT(MasterData1)"),
                             Count("TOTAL REGISTROS DETALLE", "gInRegPreno", "Detail"),
                             {Memo(kGeneralCaption).Span(3), kSumOfEarnings, kSumOfDeductions},
                             NetRow(kNet)})},
            ScriptOf<ByConceptScript>()};
}

// Its rows are sums per employee and concept, so it does the counting itself.
class HomologatedScript final : public SummaryScript {
public:
    HomologatedScript() : SummaryScript({.groups = {kConceptGroup}, .source = ConceptSource::Row}) {}

private:
    void SetUp() override {
        SummaryScript::SetUp();
        Expose("concepts", concepts_);
        Compute("employees", [this] { return employees_.size(); });
        Compute("conceptEmployees", [this] { return conceptEmployees_.size(); });
        // A new concept clears only its own set, while employees_ runs on through the report. With
        // employees 1 and 2 under one concept and 2 and 3 under the next, the footers show 2 and 2
        // and the summary shows 3.
        BeforePrint(kConceptGroup, [this] {
            ++concepts_;
            conceptEmployees_.clear();
        });
        BeforePrint("MasterData1", [this] {
            // A set ignores repeats, so an employee with several rows in a concept counts once.
            for (auto* seen : {&employees_, &conceptEmployees_}) seen->insert(Value("cod_empl").AsFloat());
        });
    }

    // Counts group headers, so the rows of a concept have to come together.
    int concepts_ = 0;
    std::set<double> employees_;
    std::set<double> conceptEmployees_;
};

// MasterData1 carries no views. The line prints in the group footer, when the concept's set of
// employees is complete and the next header has not yet cleared it.
ReportDefinition ByHomologatedConcept() {
    const Columns columns = ConceptColumns();
    const QString sums = QString("[") + kConceptGroup;
    ReportDefinition report =
        OnPaper({SummaryHeading(kConceptTitle),
                 ConceptHeads(),
                 {GroupHeader(kConceptGroup, "cod_conc"), DataBand("MasterData1", kPayrollRows),
                  GroupFooter("ConceptLine", kConceptGroup)
                      .Add(columns.Row({"[.cod_conc]", "[concept]", "[SUM(.can_acum)]", sums + "_earnings]",
                                        sums + "_deductions]", "[conceptEmployees]"})),
                  Boxed(columns, {Count("TOTAL LIQUIDADOS", "employees"),
                                  Count("CONCEPTOS", "concepts"),
                                  {Memo(kGeneralCaption).Span(3), "[all_earnings]", "[all_deductions]"},
                                  NetRow("[all_net]")})
                      .Add(DetailCount("COUNT(MasterData1)", 25))},
                 ScriptOf<HomologatedScript>()});
    report.editing = PreviewEditing::NoButton;
    return report;
}

// The net is worked out on each line: 1000 earned and 200 deducted show 800. The general caption
// spans two columns here, so that the three sums fall under their own heads.
Table ByEmployee() {
    const Columns columns{
        {24}, {78.9}, {31, Align::Right, "%2.2n"}, {31, Align::Right, "%2.2n"}, {31, Align::Right, "%2.2n"}};
    Heading heading = SummaryHeading("Resumen de [gStTradProg] X Empleado [gStDescrRpt]");
    heading.taxLabel = kFixedTaxLabel;
    return {heading,
            columns.Heads({"CÓDIGO", "EMPLEADO", "DEVENGADO", "DESCUENTOS", "NETO"}),
            {DataBand("MasterData1", kPayrollRows)
                 .Add(columns.Row({"[.cod_empl]", "[CalNomEmpl(true)]", "[.val_ingr]", "[.val_egre]",
                                   "[.val_ingr - .val_egre]"})),
             Boxed(columns, {Count("TOTAL EMPLEADOS LIQUIDADOS", "COUNT(MasterData1)"),
                             Count("CONCEPTOS", "gInCountEmpl"),
                             {Memo(kGeneralCaption).Span(2), kSumOfEarnings, kSumOfDeductions, kNet}})
                 .Add(DetailCount("gInRegPreno", 20))},
            ScriptOf<PayrollScript>()};
}

}  // namespace

// ByConcept and ByEmployee run once for each output, so each output gets a table of its own to
// change.
Family GeneralSummaries() {
    return {
        {"frxRptRep02", OnPaper(ByConcept())},
        {"frxRptRep02_excel", ForSpreadsheet(ByConcept())},
        {"frxRptRep02_Qvt", ByHomologatedConcept()},
        {"frxRptRep23", OnPaper(ByEmployee())},
        {"frxRptRep23_excel", ForSpreadsheet(ByEmployee())},
    };
}

}  // namespace zolmar::vexora::definitions
