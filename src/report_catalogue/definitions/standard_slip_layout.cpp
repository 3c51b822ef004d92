#include "report_catalogue/definitions/standard_slip_layout.h"

#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/payroll_script.h"

// With either identification block and its count of lines, a full-page slip is exactly as tall as
// the page, and the other kind leaves room to cut between two.

namespace zolmar::vexora::definitions::standard_slip {
namespace {

constexpr double kWidth = 195.9;
constexpr double kValueHeight = 5;
constexpr ViewStyle kCaption{.size = 7, .color = kMuted, .frame = kFrameLeft};
constexpr ViewStyle kValue{.size = 9, .bold = true, .frame = kFrameLeft};

const Columns kLine{{81.9},
                    {21, Align::Right},
                    {31, Align::Right, kAmountMask},
                    {31, Align::Right, kAmountMask},
                    {31, Align::Right}};

Band SlipHeader() {
    const Columns deposit({{32}, {48.9}}, 115);
    const Columns period({{6}, {20}, {6}, {20}, {21}}, 42);
    const auto caption = [](const QString& text) { return Memo(text).Color(kMuted); };
    return GroupHeader("GroupHeader4", "fec_desd")
        .Child("Child3")
        .Add({Box(0, 0, kWidth, 24), Picture(R"(QryGnEmpre."bmp_repo")").At(2, 2, 38, 20),
              Memo("[company]").At(42, 1.5, 72, 9.5).Size(11).Bold(),
              Memo("[gStNit] [gStNroNit]").Named("TaxNumber").At(42, 11, 72).Color(kMuted),
              Memo("Comprobante de Nómina No").At(115, 0, 58, 9).Size(10).Bold().Color(kAccent).Filled(),
              Memo("[number]").At(173, 0, 22.9, 9).Size(12).Bold().Right().Color(kAccent).Filled(),
              VerticalLine(115, 0, 24), HorizontalLine(115, 9, kWidth - 115)})
        .Add(deposit.Row({caption("[gStLblCons]"), Memo("[gStNomEnti]").Bold()}, 10.5))
        .Add(deposit.Row({"", "[gStNomSucu]"}, 14.5))
        .Add(period.Row({caption("De"), Memo("[.fec_desd]").Bold(), caption("Al"), Memo("[.fec_hast]").Bold(),
                         Memo(kNotAssigned).Named("Unassigned").Bold().Color(kAccent)},
                        18.5))
        .Add(deposit.Row({caption("Cuenta No"), Memo("[gStCuenta]").Bold()}, 18.5));
}

// Captions over their values, in a box.
Band Panel(const QString& name, const Columns& columns, Views captions, Views values, double height) {
    return ChildBand(name)
        .Add(Box(0, 0, kWidth, height))
        .Add(columns.Row(std::move(captions), 0, kCaption))
        .Add(columns.Row(std::move(values), kLineHeight, kValue, kValueHeight));
}

Band ShortBlock() {
    const Columns columns{{32}, {83}, {35, Align::Right, "%2.2n"}, {45.9, Align::Right, "%2.2n"}};
    return Panel("Child3", columns,
                 {"Identificación", "Nombres", Memo("S.D.I").Named("SdiCaption"),
                  Memo("[salaryCaption]").Named("SalaryCaption")},
                 {"[identification]", Memo("[name]").Named("Name"), Memo("[sdi]").Named("Sdi"),
                  Memo("[gDoSueBasi]").Named("Salary")},
                 kLineHeight + kValueHeight);
}

Band FixedConceptsBlock() {
    constexpr double kHeight = 21;
    const Columns amounts({{50.9}, {30, Align::Right, "%2.2n"}}, 115);
    return Panel("Child4", {{32}, {83}}, {"Identificación", "Nombres"}, {"[identification]", "[name]"},
                 kHeight)
        .Add({VerticalLine(32, 0, kHeight), VerticalLine(115, 0, kHeight)})
        .Add(amounts.Row({"[gStLabelSueldo]", "[gDoSueBasi]"}, 0.5))
        .Add(amounts.Row({"[gStNomCon1]", "[gDoConFij1]"}, 4.5))
        .Add(amounts.Row({"[gStNomCon2]", "[gDoConFij2]"}, 8.5))
        .Add(amounts.Row({"[gStNomCon3]", "[gDoConFij3]"}, 12.5))
        .Add(amounts.Row({"[gStLabelSueldo] Total", "[gDoSueBasi + gDoConFij1 + gDoConFij2 + gDoConFij3]"},
                         16.7, kTotalStyle));
}

Band PositionBlock() {
    return Panel("Child2", {{32}, {83}, {18}, {62.9}}, {"Código", "Cargo", "Código", "Centro de Costos"},
                 {"[gStCodCarg]", "[gStNomCarg]", "[gStCodCcos]", "[gStNomCcos]"}, kLineHeight + kValueHeight)
        .Child("Child1");
}

Band Heads() {
    Band band = ChildBand("Child1")
                    .Add(Box(0, 0, kWidth, kHeadsHeight).Filled())
                    .Add(kLine.Heads({"DESCRIPCIÓN CONCEPTO", "CANTIDAD", "DEVENGADO", "DEDUCIDO",
                                      Memo("SALDOS").Named("BalanceHead")}))
                    .Height(kHeadsHeight);
    for (int rule = 0; rule < kRules; ++rule)
        band.views.push_back(
            VerticalLine(kLine.Left(rule), 0, kHeadsHeight).Named(QString("Rule%1").arg(rule + 1)));
    return band;
}

Views ConceptLine() {
    return kLine.Row(
        {"[concept]", Memo("[quantity]").Format(kAmountMask), "[earning]", "[deduction]", "[balance]"});
}

Band SlipFooter() {
    const double signature = kLine.Left(1);
    return GroupFooter("GroupFooter4", "GroupHeader4")
        .Add({Box(0, 0, kWidth, 10), Memo("FIRMA :").Named("SignatureCaption").At(0, 5.5, 14).Color(kMuted),
              Picture({}).At(14, 0.5, signature - 15, 9)})
        .Add(kLine.Row(
            {"", Memo().Named("TotalsCaption"), Memo().Named("Earnings"), Memo().Named("Deductions")}, 0,
            {.bold = true}, 10))
        .Add({VerticalLine(kLine.Left(1), 0, 10), VerticalLine(kLine.Left(2), 0, 10),
              VerticalLine(kLine.Left(3), 0, 10), VerticalLine(kLine.Left(4), 0, 10),
              Box(0, 10, kWidth, 8.4).Filled(),
              Memo("Neto a Pagar").At(0, 10, 26, 8.4).Size(10).Bold().Color(kAccent),
              Memo().Named("Words").At(26, 10, 130, 8.4),
              Memo().Named("Net").At(156, 10, kWidth - 156, 8.4).Size(11).Bold().Right().Color(kAccent),
              Box(0, 18.4, kWidth, 14), Memo().Named("Remarks").At(0, 19, kWidth, 13).Size(7.5).AtTop()});
}

}  // namespace

ReportLayout Layout() {
    return {kLetterPortrait,
            {GroupHeader("GroupHeader1", "cod_empl"), GroupHeader("GroupHeader2", "nro_cont"),
             GroupHeader("GroupHeader5", "NUM_PERI"), SlipHeader(), ShortBlock(), FixedConceptsBlock(),
             PositionBlock(), Heads(), GroupHeader("GroupHeader3", "cod_conc"),
             DataBand("MasterData1", kPayrollRows).Add(ConceptLine()),
             GroupFooter("GroupFooter3", "GroupHeader3").Add(ConceptLine()), SlipFooter()}};
}

}  // namespace zolmar::vexora::definitions::standard_slip
