/*
 * Defines four payroll sheets: a text file printed as it stands, a list of concepts by employee, a
 * list of employees by concept and a list by period and employee. Each builder returns a layout
 * together with a script, which the bands' names and the variables in square brackets tie to one
 * another. In the last three the script names a row's concept or gathers its amounts just before
 * the row prints, and group headers and footers open and close the sums.
 */
#include "platform/runtime/text.h"
#include "report_catalogue/definitions/definitions.h"
#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {
namespace {

// The file is read whole in SetUp, before the first page, and becomes the text of a single view.
// No handlers are needed, as the layout does the rest.
class TextSheetScript final : public PayrollScript {
    void SetUp() override { SetText("Sheet", FromAnsi(FileContents(Text("gStDirArchivo")))); }
};

ReportDefinition TextSheet() {
    constexpr PageSetup kPage{264.6, 279.4};
    // The text may be of any length, so the view grows with it and the band that holds it may
    // split over pages. A fixed-width font without wrapping keeps the file's own columns and line
    // ends.
    const View sheet =
        Memo().Named("Sheet").At(0, 0, kPage.PrintableWidth()).Mono().Unwrapped().Growing().AtTop();
    return {Signed(Framed(kPage, {.dates = "DE      [gDtFecInic]     AL      [gDtFecFina]  ", .logoWidth = 0},
                          {DataBand("MasterData1", {}).Add(sheet).Splitting()}),
                   "MasterData1"),
            ScriptOf<TextSheetScript>()};
}

// Gathers the totals of one employee at a time, while the count of employees runs through the
// whole report.
class TwoColumnSheetScript final : public PayrollScript {
    void SetUp() override {
        Expose("concept", concept_);
        Expose("STotEmp", employees_);
        ExposeTotals("employee", totals_);
        // CalNmRep15nom runs here for the employee's heading, before its texts are printed. The
        // totals start afresh, and counting headers gives the number of employees for the summary.
        BeforePrint("GroupHeader1", [this] {
            Call("CalNmRep15nom");
            totals_ = {};
            ++employees_;
        });
        BeforePrint("MasterData1", [this] {
            // Has to come before Type(), which may go by the concept last named.
            concept_ = NameConcept().trimmed();
            const bool earning = Type() == ConceptType::Earning;
            (earning ? totals_.earnings : totals_.deductions) += Amount();
            // A deduction is marked by the minus at the end of its mask, while totals_ holds it
            // with its own sign and Net() subtracts it: earnings of 1000 and deductions of 200
            // leave 800.
            SetAmount("Amount", Amount(), earning ? " #,##" : " #,##-");
        });
    }

    QString concept_;
    Totals totals_;
    int employees_ = 0;
};

ReportDefinition TwoColumnSheet() {
    const Columns columns{{22}, {14}, {58}, {31, Align::Right, kMoneyFormat}};
    const Heading heading{.title = "Planilla De Nomina Formato 2 [gStTradProg]", .taxLabel = kFixedTaxLabel};
    const auto total = [&](int line, const QString& caption, const QString& amount, const ViewStyle& style) {
        return columns.Row({Memo(caption).Span(3), amount}, line * kLineHeight, style);
    };
    // The view named Amount has no text here because the script fills it for each row. Renaming
    // it, or one of the bands with handlers, means changing the script too.
    std::vector<Band> bands{
        ColumnHeads().Add(columns.Heads({"CODIGO", "NOMBRE", "CONCEPTO", "CANTIDAD"})),
        GroupHeader("GroupHeader1", "cod_empl")
            .Outline("[.cod_empl] [gStNomEmpl]")
            .Add(columns.Row({"[.cod_empl]", Memo("[gStNomEmpl]").Span(3)}, 1.5, kGroupStyle)),
        DataBand("MasterData1", kPayrollRows)
            .Add(columns.Row({"[.cod_conc]", Memo("[concept]").Span(2), Memo().Named("Amount")})),
        GroupFooter("GroupFooter1", "GroupHeader1")
            .Add(total(0, "TOTAL DEVENGADO", "[employee_earnings]", {.frame = kFrameTop}))
            .Add(total(1, "TOTAL DEDUCIDO", "[employee_deductions]", {}))
            .Add(total(2, "NETO A PAGAR", "[employee_net]", kGrandTotalStyle)),
        SummaryBand().Add(Columns{{55}, {70}}.Row(
            {"Total de Funcionarios Procesados.........",
             "[STotEmp]                Numero de Registros de Detalle: [COUNT(MasterData1)]"},
            4)),
    };
    return {Signed(Framed({279.4, 215.9, 10, 2}, heading, std::move(bands))),
            ScriptOf<TwoColumnSheetScript>()};
}

// Keeps two totals that are built differently: a concept's is earnings less deductions, while the
// general one adds up magnitudes.
class ConceptListingScript final : public PayrollScript {
    void SetUp() override {
        // The user's choice decides whether a concept starts on a new page, so it is set on the
        // band before printing begins.
        BandNamed("GroupHeader1").startNewPage = Option("gBoSaltoPag");
        Expose("concept", concept_);
        Expose("conceptTotal", conceptTotal_);
        Expose("generalTotal", generalTotal_);
        // The name is fetched once for the group and serves all its rows. Clearing the sums here
        // keeps one concept's amounts out of the next.
        BeforePrint("GroupHeader1", [this] {
            concept_ = Call("CalNomCon1").AsString().trimmed();
            sums_ = {};
        });
        // Each row by its own concept's type: a union's code may gather earnings and deductions.
        BeforePrint("MasterData1", [this] {
            (Type() == ConceptType::Earning ? sums_.earnings : sums_.deductions) += Amount();
            // Worked out again after each row, so that it is complete by the time the footer
            // prints it.
            conceptTotal_ = sums_.Net();
        });
        // Added once for each concept, when its rows are all in. A concept with earnings of 500
        // and deductions of 200 prints 300 as its own total and adds 700 to the general one.
        AfterPrint("GroupFooter1",
                   [this] { generalTotal_ += std::abs(sums_.earnings) + std::abs(sums_.deductions); });
    }

    QString concept_;
    Totals sums_;
    double conceptTotal_ = 0;
    double generalTotal_ = 0;
};

ReportDefinition ConceptListing() {
    // The widths add up to 195.9, the same as in the period listing on this page size, so widening
    // one column means narrowing another.
    const Columns columns{
        {28}, {85.9}, {24, Align::Center}, {24, Align::Right, "%g"}, {34, Align::Right, kMoneyFormat}};
    const Heading heading{.title = "Informe de [gStTradProg] Concepto/Empleado [gStDescrRpt]",
                          .taxLabel = kFixedTaxLabel};
    std::vector<Band> bands{
        ColumnHeads().Add(
            columns.Heads({"IDENTIFICACION", "  NOMBRES Y APELLIDOS", "FECHA", "CANTIDAD", "VALOR"})),
        GroupHeader("GroupHeader1", "cod_conc")
            .Reprinted()
            .Add(columns.Row({"[.cod_conc]", Memo("[concept]").Span(4)}, 1.5, kGroupStyle)),
        DataBand("MasterData1", kPayrollRows)
            .Add(
                columns.Row({"[.cod_empl]", "[CalNmRep15nom]", "[.fec_acum]", "[.can_acum]", "[.val_acum]"})),
        GroupFooter("GroupFooter1", "GroupHeader1")
            .Add(columns.Row(
                {Memo("TOTALES CONCEPTO").Span(3), "[SUM(.can_acum, MasterData1, 1)]", "[conceptTotal]"}, 0.5,
                kTotalStyle))
            .Gap(1),
        SummaryBand()
            .Add(
                columns.Row({Memo("TOTAL GENERAL.......").Span(4), "[generalTotal]"}, 2, kGrandTotalStyle, 5))
            .Add(Memo("Numero de Registros de Detalle: [COUNT(MasterData1)]").At(0, 8, 120)),
    };
    return {Signed(Framed(kLetterPortrait, heading, std::move(bands))), ScriptOf<ConceptListingScript>()};
}

// The period level is optional. The sums are left to the layout's SUM expressions over the row
// variables, so no totals are kept here.
class PeriodListingScript final : public PayrollScript {
    void SetUp() override {
        const bool byPeriod = Option("gBoMostrarPer");
        for (const char* band : {"PeriodHeader", "PeriodFooter"}) SetVisible(band, byPeriod);
        // Hiding the bands alone would leave the group still breaking at each period, so its
        // condition is emptied too.
        if (!byPeriod) BandNamed("PeriodHeader").condition.clear();
        Expose("concept", concept_);
        ExposeRowAmounts();
        // Naming the concept also prepares the row's earning and deduction, which go by the type
        // of the concept last named.
        BeforePrint("MasterData1", [this] { concept_ = NameConcept().trimmed(); });
    }

    QString concept_;
};

ReportDefinition PeriodListing() {
    const Columns::Column money{33, Align::Right, kMoneyFormat};
    const Columns columns{{24}, {83.9}, {22, Align::Right}, money, money};
    // Sums the row variables that ExposeRowAmounts publishes, for whichever group the footer
    // closes. The caption takes the first three columns so that the sums stand under their own.
    const auto totals = [&](const QString& caption, const ViewStyle& style) {
        return columns.Row({Memo(caption).Span(3), "[SUM(earning)]", "[SUM(deduction)]"}, 0.5, style, 4.5);
    };
    // Starts at the left edge of the concept column. Its widths add up to 171.9, which with the 24
    // of the code column makes the 195.9 of the main columns, so both end at the same right edge.
    const Columns details({{83.9}, {36}, {52, Align::Right, "dd mmmm yyyy"}}, columns.Left(1));
    constexpr ViewStyle kDetail{.size = 7.5, .color = kMuted};
    std::vector<Band> bands{
        ColumnHeads().Add(columns.Heads({"CODIGO", "CONCEPTO", "CANTIDAD", "DEVENGADOS", "DESCUENTOS"})),
        GroupHeader("PeriodHeader", "per_acum").OnNewPage(),
        GroupHeader("EmployeeHeader", "cod_empl")
            .Add(columns.Row({"[.cod_empl]", "[CalNomEmpl(True)]"}, 1.5, kGroupStyle))
            .Add(details.Row({"", "Contrato:   [.nro_cont]"}, 1.5, kDetail))
            .Add(details.Row({"Centro Costo: [CalNomCenc]", "Periodo de Pago:   [.per_acum]",
                              "Fecha de Pago:   [.fec_acum]"},
                             5.5, kDetail)),
        DataBand("MasterData1", kPayrollRows)
            .Add(columns.Row({"[.cod_conc]", "[concept]", "[.can_acum]", "[earning]", "[deduction]"})),
        GroupFooter("EmployeeFooter", "EmployeeHeader")
            .Add(totals("Total identificación...", kTotalStyle))
            .Gap(1),
        GroupFooter("PeriodFooter", "PeriodHeader")
            .Add(totals("Total Periodo [.per_acum]...", kGrandTotalStyle)),
    };
    // Unlike the other three sheets, this layout does not go through Signed, and it turns the
    // progress display off.
    return {.layout = Framed(kLetterPortrait, {.title = "Informe de [gStTradProg] - [gStDescrRpt]"},
                             std::move(bands)),
            .script = ScriptOf<PeriodListingScript>(),
            .showsProgress = false};
}

}  // namespace

Family PayrollSheets() {
    return {{"frxRptRep10", TextSheet()},
            {"frxRptRep15", TwoColumnSheet()},
            {"frxRptRprco", ConceptListing()},
            {"frxRptRep34", PeriodListing()}};
}

}  // namespace zolmar::vexora::definitions
