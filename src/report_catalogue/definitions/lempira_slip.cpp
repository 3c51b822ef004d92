/*
 * Prints a pay slip for each contract, inside an employee group that starts a new page. Rows are
 * expected with earnings before deductions: the script compares each row's type with the one
 * before and, where it changes, brings in the earnings total and the deductions caption. Child1
 * opens a contract's slip, so its handler starts the totals again, and the contract footer reads
 * them at the end.
 */
#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/pay_slips.h"
#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {
namespace {

constexpr double kLeft = 23;
constexpr double kWidth = 150;
constexpr double kRowHeight = 5;
constexpr ViewStyle kPlain{.size = 9};
constexpr ViewStyle kTotal{.size = 9, .bold = true, .frame = kFrameTop};

class LempiraSlipScript final : public PayrollScript {
    void SetUp() override {
        Expose("concept", concept_);
        ExposeTotals("slip", totals_);
        for (const char* view : {"AffiliationCaption", "Affiliation"})
            SetVisible(view, Option("gBoNroAfiliacion"));

        BeforePrint("Child1", [this] {
            totals_ = {};
            // The name is dropped here; the call goes before Type(), in the same order as for each
            // row.
            NameConcept("CalNomConc", true);
            // Starts from the type of the first row, or that row would look like a change.
            type_ = Type();
        });
        BeforePrint("MasterData1", [this] {
            concept_ = NameConcept("CalNomConc", true).trimmed();
            // exchange stores the new type and returns the old one. For Earning, Earning,
            // Deduction only the third row gets past this line and shows the two bands; a contract
            // whose rows share one type shows neither.
            if (std::exchange(type_, Type()) == Type()) return;
            ShowBand("EarningsTotal");
            ShowBand("DeductionsCaption");
        });
        // Added after printing, so a total that a change of type brings in stops at the row
        // before.
        AfterPrint("MasterData1", [this] { totals_.Add(type_, Amount()); });
    }

    QString concept_;
    ConceptType type_ = ConceptType::Other;
    Totals totals_;
};

Views AmountLine(const QString& caption, const QString& amount, double top, const ViewStyle& style,
                 double height = kRowHeight) {
    // The widths, 112 + 6 + 32, fill kWidth. Rows and totals share them, which keeps the amounts
    // aligned.
    const Columns columns({{112}, {6}, {32, Align::Right, "%2.2n"}}, kLeft);
    return columns.Row({caption, "L", amount}, top, style, height);
}

Band ContractHeader() {
    const auto line = [](const QString& text, double top) {
        return Memo(text).At(kLeft, top, kWidth, 6).Size(9).Centered();
    };
    return GroupHeader("GroupHeader2", "NRO_CONT")
        .Child("Child1")
        .Add({line(R"([QryGnEmpre."NOM_EMPR"])", 4).Size(13).Bold(),
              line("Comprobante de Pago", 11).Size(11).Bold().Color(kAccent),
              line("PLANILLA DE PAGO DE SALARIO EN LEMPIRAS ", 17),
              line("DE [gDtFecInic] AL [gDtFecFina]", 22), HorizontalLine(kLeft, 30, kWidth, 0.4)})
        .Gap(2);
}

Band EmployeeBlock() {
    const Columns columns({{50}, {100}}, kLeft);
    const auto line = [&](int row, const View& caption, const View& value) {
        return columns.Row({caption.Color(kMuted), value.Bold()}, row * kRowHeight, kPlain, kRowHeight);
    };
    return ChildBand("Child1")
        .Add(line(0, "NOMBRE", "[CalNomEmpl(True)]"))
        .Add(line(1, "[gStNomTipDocu] No.", "[gStRelEmpl]"))
        .Add(line(2, Memo("Número de Afiliación").Named("AffiliationCaption"),
                  Memo("[gStNroAfiliacion]").Named("Affiliation")))
        .Gap(4);
}

// The net box ends at 9 + 7 = 16 and the signature line lies at 34, which leaves 18 to sign in.
Band ContractFooter() {
    return GroupFooter("GroupFooter2", "GroupHeader2")
        .Add(AmountLine("Total Deducciones", "[slip_deductions]", 0.5, kTotal))
        .Add(AmountLine("Total Neto a Pagar", "[slip_net]", 9,
                        {.size = 10, .bold = true, .color = kAccent, .fill = kShade}, 7))
        .Add(Memo("Recibí Conforme").At(kLeft + 40, 34, 70, 6).Size(9).Centered().Framed(kFrameTop))
        .Gap(6);
}

}  // namespace

// GroupHeader1 has no views and serves only for the page break. No band here names EarningsTotal
// or DeductionsCaption as its child; the script brings them in with ShowBand.
ReportDefinition LempiraSlip() {
    return {
        .layout =
            {kLetterPortrait,
             {GroupHeader("GroupHeader1", "COD_EMPL").OnNewPage(), ContractHeader(), EmployeeBlock(),
              DataBand("MasterData1", kPayrollRows).Add(AmountLine("[concept]", "[.val_acum]", 0, kPlain)),
              ChildBand("EarningsTotal")
                  .Add(AmountLine("Total Ingresos", "[slip_earnings]", 0.5, kTotal))
                  .Gap(3),
              ChildBand("DeductionsCaption")
                  .Add(Memo("Deducciones:").At(kLeft, 0, kWidth, kRowHeight).Size(9).Bold()),
              ContractFooter()}},
        .script = ScriptOf<LempiraSlipScript>(),
        .showsProgress = false};
}

}  // namespace zolmar::vexora::definitions
