/*
 * Prints payroll slips that start a new page for each employee, in two forms: one with the remark
 * of each row, one with balances and a withholding remark. Both are put together from the same
 * page header, concept line and footer and run the same script. The page header sets the name and
 * number, the group header clears the totals and the rows add to them, so the footer finds them
 * complete.
 */
#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/pay_slips.h"
#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {
namespace {

constexpr double kWidth = 195.9;
constexpr double kDoubleRuleGap = 0.6;
constexpr const char* kTotalCaption = "TOTAL EMPLEADO................................";

class PageSlipScript final : public PayrollScript {
public:
    // With `withholding`, [withholding] is the remark of the employee's withholding row.
    explicit PageSlipScript(bool withholding = false) : withholding_(withholding) {}

private:
    void SetUp() override {
        Expose("number", number_);
        Expose("name", name_);
        Expose("concept", concept_);
        Expose("withholding", remark_);
        ExposeTotals("slip", totals_);
        ExposeRowAmounts();
        // A total of 1000 less this row's 200 shows 800. A concept that keeps no balance gives an
        // empty value, not 0.
        Compute("balance", [this] {
            return Option("gBoSaldos") && KeepsBalance() ? Value("val_tota").AsFloat() - Amount() : Variant();
        });

        // The page header prints the name, so it has to be set by now. number_ goes up with the
        // page headers, not with the employees.
        BeforePrint("PageHeader1", [this] {
            name_ = Call("CalNomEmpl", {true}).AsString();
            ++number_;
        });
        // Without this an employee would inherit the totals of the one before, and the remark too
        // if no row replaced it.
        BeforePrint("GroupHeader1", [this] {
            totals_ = {};
            remark_.clear();
        });
        BeforePrint("MasterData1", [this] {
            concept_ = NameConcept().trimmed();
            totals_.Add(Type(), Amount());
            if (!withholding_) return;
            // The last remark that is not empty stays; a later row without one does not erase it.
            if (const QString remark = Call("CalObsRete", {DataSetName()}).AsString(); !remark.isEmpty())
                remark_ = remark;
        });
    }

    const bool withholding_;
    QString remark_;
    int number_ = 0;
    QString name_;
    QString concept_;
    Totals totals_;
};

Views DoubleRule(double y) {
    return {HorizontalLine(0, y, kWidth), HorizontalLine(0, y + kDoubleRuleGap, kWidth)};
}

// One heading, built at the first call, so that SlipPageHeader measures the same lines that
// CommonPageHeader prints.
const Heading& SlipHeading() {
    static const Heading kHeading{.title = "Desprendibles de Nomina [gStDescrRpt]",
                                  .overline = "REPORTES DE NOMINA",
                                  .taxLabel = kFixedTaxLabel,
                                  .pageNumber = false};
    return kHeading;
}

Band SlipPageHeader() {
    const double top = HeadingHeight(SlipHeading()) + 1.5;
    const Columns columns{
        {25}, {15}, {28, Align::Left, "%2.0n"}, {77.9}, {28, Align::Right}, {22, Align::Right}};
    const auto caption = [](const QString& text) { return Memo(text).Color(kMuted); };
    const auto value = [](const QString& text) { return Memo(text).Size(9).Bold(); };
    return CommonPageHeader(kLetterPortrait, SlipHeading())
        .Add(columns.Row({caption("COMPROBANTE"), value("[number]"), value("[.cod_empl]"), value("[name]"),
                          caption("CÓDIGO INTERNO"), value("[gStCodInte]")},
                         top, {}, 6));
}

Band WithHeads(const Band& band, const Columns& columns, const Views& more) {
    Views captions{"CÓDIGO", "NOMBRE CONCEPTO", "CANTIDAD", "DEVENGADO", "DESCUENTOS"};
    captions.insert(captions.end(), more.begin(), more.end());
    // Read before anything is added, so the heads go under what the band already holds. From a top
    // of 20 the rules lie at 20 and 20.6, the heads start at 20.6, and the closing rules lie at
    // 25.6 and 26.2.
    const double top = band.DesignedHeight();
    return band.Add(DoubleRule(top))
        .Add(columns.Heads(captions, top + kDoubleRuleGap))
        .Add(DoubleRule(top + kDoubleRuleGap + 5))
        .Gap(1);
}

Band EmployeeHeader() {
    return GroupHeader("GroupHeader1", "cod_empl").OnNewPage();
}

// `more` has to match the extra captions given to WithHeads in number and order.
Band ConceptLine(const Columns& columns, const Views& more) {
    Views cells{"[.cod_conc]", "[concept]", "[.can_acum]", "[earning]", "[deduction]"};
    cells.insert(cells.end(), more.begin(), more.end());
    return DataBand("MasterData1", kPayrollRows).Add(columns.Row(cells));
}

// The net falls in the sixth column. In SlipWithRemarks that is the one for remarks, without
// alignment or format, so the cell brings both itself.
Band EmployeeFooter(const Columns& columns, const QString& remark) {
    return GroupFooter("GroupFooter1", "GroupHeader1")
        .Add(columns.Row({Memo(kTotalCaption).Span(3), "[slip_earnings]", "[slip_deductions]",
                          Memo("[slip_net]").Right().Format(kAmountMask)},
                         1, {.bold = true, .fill = kShade, .frame = kFrameTop}, 6))
        .Add({Memo("SON").At(0, 8, 10).Bold(),
              Memo("[MontoEscrito(slip_net)]").At(10, 8, kWidth - 10).Growing(),
              Memo(remark).At(0, 13, kWidth).Growing(),
              Memo("FIRMA EMPLEADO").At(0, 32, 70, 5).Centered().Framed(kFrameTop)})
        .Add(DoubleRule(39));
}

}  // namespace

ReportDefinition SlipWithRemarks() {
    const Columns columns{
        {15},  {60}, {19, Align::Right}, {26, Align::Right, kAmountMask}, {26, Align::Right, kAmountMask},
        {49.9}};
    // The heads sit in a reprinted group header, so they come again when a slip runs on to another
    // page. The empty SummaryBand gives Signed the band that its box follows.
    return {Signed({kLetterPortrait,
                    {SlipPageHeader(), WithHeads(EmployeeHeader().Reprinted(), columns, {"OBSERVACIONES"}),
                     ConceptLine(columns, {Memo("[.obs_erva]").Size(7).Growing()}),
                     EmployeeFooter(columns, {}), SummaryBand()}}),
            ScriptOf<PageSlipScript>()};
}

// The heads belong to the page header here. Rows leave the net column blank and the footer fills
// it. The widths, 15 + 57.9 + 19 + 4 * 26, make 195.9, the same as kWidth.
ReportDefinition SlipWithBalances() {
    const Columns::Column amount{26, Align::Right, kAmountMask};
    const Columns columns{{15}, {57.9}, {19, Align::Right}, amount, amount, amount, amount};
    return {{kLetterPortrait,
             {WithHeads(SlipPageHeader(), columns, {"NETO A PAGAR", "SALDO ACTUAL"}), EmployeeHeader(),
              ConceptLine(columns, {"", "[balance]"}), EmployeeFooter(columns, "[withholding]")}},
            ScriptOf<PageSlipScript>(true)};
}

}  // namespace zolmar::vexora::definitions
