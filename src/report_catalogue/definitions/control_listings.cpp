#include "report_catalogue/definitions/definitions.h"
#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/payment_form_listings.h"
#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {
namespace {

constexpr const char* kDescribedTitle = "Informe de [gStTradProg] - [gStDescrRpt]";

Heading CheckHeading(const QString& title) {
    return {.title = title, .overline = "REPORTES DE NÓMINA", .taxLabel = kFixedTaxLabel};
}

Band CountOfLines(const QString& text) {
    return SummaryBand().Add(Memo(text).At(0, 3, 150).Bold());
}

ReportDefinition NotSettled() {
    const Columns columns{{30}, {95}};
    return {
        Signed(Framed({279.4, 215.9, 10, 2}, {.title = "Empleados Sin Liquidar en Selección [gStTradProg]"},
                      {ColumnHeads().Add(columns.Heads({"IDENTIFICACION", "NOMBRE"})),
                       DataBand("MasterData1", kPayrollRows)
                           .Add(columns.Row({"[.cod_empl]", "[.nro_cont]   [.nom_empl] [.ape_empl]"})),
                       FooterBand()}),
               "Footer1"),
        ScriptOf<PayrollScript>()};
}

class NotSettledByCostCentreScript final : public PayrollScript {
    void SetUp() override {
        for (const char* band : {"PageHeader1", "PageFooter1"}) SetVisible(band, Option("gBoPrintEncyPie"));
    }
};

ReportDefinition NotSettledByCostCentre() {
    constexpr PageSetup kPage{380.2, 216};
    const Columns::Column money{30, Align::Right, "%2.0m"};
    const Columns columns{{26},  {28},  {68.2}, {22}, {16}, {56}, {24, Align::Center},
                          money, money, money,  money};
    std::vector<Band> bands{
        TitleBand().Add(Memo("REPORTE EMPLEADOS SIN NOMINA")
                            .At(0, 0, kPage.PrintableWidth(), 7)
                            .Size(10)
                            .Bold()
                            .Centered()),
        GroupHeader("GroupHeader1", "COD_CCOS")
            .Reprinted()
            .Add(columns.Row({"Centro de Costo", Memo("   [CalNomCenc()] ").Span(5)}, 2, kGroupStyle, 5))
            .Add(columns.Heads({"Nro Registro", "Identificacón", "Nombre y Apellidos", "Nro Contrato",
                                "Cargo", "Nombre Cargo", "Fecha Ingreso", "Salarios", "Concepto Fijo 1",
                                "Concepto Fijo 2", "Concepto Fijo 3"},
                               7)),
        DataBand("MasterData1", kPayrollRows)
            .Add(columns.Row({"[Line]", "[.COD_EMPL]", "[CalNomEmpl(True)]", "[.NRO_CONT]", "[.COD_CARG]",
                              "[.NOM_CARG]", "[.FEC_INGR]", "[.SUE_BASI]", "[.CON_FIJ1]", "[.CON_FIJ2]",
                              "[.CON_FIJ3]"})),
        GroupFooter("GroupFooter1", "GroupHeader1")
            .Add(columns.Row({Memo("Total Centro Costo   ").Span(7), "[SUM(.SUE_BASI)]", "[SUM(.CON_FIJ1)]",
                              "[SUM(.CON_FIJ2)]", "[SUM(.CON_FIJ3)]"},
                             0.5, kTotalStyle)),
    };
    return {.layout = Framed(kPage, {.title = kDescribedTitle}, std::move(bands)),
            .script = ScriptOf<NotSettledByCostCentreScript>(),
            .showsProgress = false,
            .editing = PreviewEditing::Allowed};
}

class AccountFlagsScript final : public PayrollScript {
    void SetUp() override {
        Expose("lines", lines_);
        BeforePrint("GroupFooter1", [this] { ++lines_; });
    }

    int lines_ = 0;
};

ReportDefinition AccountFlags() {
    const Columns::Column flag{22, Align::Center};
    const Columns columns{{24}, {32}, {89}, flag, flag, flag, flag, flag, flag};
    std::vector<Band> bands{
        ColumnHeads().Add(columns.Heads({"CONTRATO", "IDENTIFICACIÓN", "NOMBRES", "CTA BAN", "CTA EPS",
                                         "CTA CCF", "CTA AFC", "CTA AFP", "CTA ARP"})),
        GroupHeader("GroupHeader1", "COD_EMPL"), DataBand("MasterData1", kPayrollRows),
        GroupFooter("GroupFooter1", "GroupHeader1")
            .Add(columns.Row({"[.nro_cont]", "[.cod_empl]", "[CalNomEmpl(True)]", "[.ban_cuen]",
                              "[.eps_cuen]", "[.ccf_cuen]", "[.afc_cuen]", "[.afp_cuen]", "[.arp_cuen]"})),
        CountOfLines("Número de Registros de Detalle: [lines]")};
    return {
        Signed(Framed({297, 270}, CheckHeading("LISTADO DE EMPLEADO SIN CUENTA [gStTradProg] [gStDescrRpt]"),
                      std::move(bands))),
        ScriptOf<AccountFlagsScript>()};
}

// A line for each row of the query, and their count.
ReportDefinition PlainCheck(const QString& title, const Columns& columns, const Views& heads,
                            const Views& line) {
    return {Framed(kLetterPortrait, CheckHeading(title),
                   {ColumnHeads().Add(columns.Heads(heads)),
                    DataBand("MasterData1", kPayrollRows).Add(columns.Row(line)),
                    CountOfLines("Número de Registros de Detalle [COUNT(MasterData1)]")})};
}

class ExtremePaysScript final : public PayrollScript {
    void SetUp() override {
        Compute("gStTipTop", [this] { return IsHighest() ? "Altos" : "Bajos"; });
        highest_ = IsHighest();
        BeforePrint("MasterData1", [this] {
            if (!highest_ || IsHighest()) return;
            highest_ = false;
            ShowBand("Separator");
            ShowBand("Header1");
        });
    }

    bool IsHighest() const { return Value("IND_CADO").AsString().trimmed() == "A"; }

    bool highest_ = true;
};

ReportDefinition ExtremePays() {
    const Columns columns{{26}, {68}, {32, Align::Right, kMoneyFormat}, {14, Align::Right}, {50}};
    std::vector<Band> bands{
        HeaderBand()
            .Add(Memo("Pagos más [gStTipTop]").At(0, 0, 100, 6).Styled(kGroupStyle).Size(10))
            .Add(columns.Heads({"Identificación", "Nombres y Apellidos", "Neto a pagar",
                                Memo("Centro Costo").Span(2).Centered()},
                               6)),
        DataBand("MasterData1", kPayrollRows)
            .Add(columns.Row(
                {"[.cod_empl]", "[CalNomEmpl(true)]", "[.net_pago]", "[.cod_ccos]", "[CalNomCenc]"})),
        ChildBand("Separator").Height(kLineHeight)};
    return {.layout =
                Framed(kA4Portrait, {.title = kDescribedTitle, .taxLabel = kFixedTaxLabel, .logoWidth = 27.5},
                       std::move(bands)),
            .script = ScriptOf<ExtremePaysScript>(),
            .showsProgress = false};
}

// The first pass stores each bank's and branch's total, which the second prints above its rows.
class NetByBankScript final : public PayrollScript {
    void SetUp() override {
        SetVisible("MasterData1", Option("gBoAgrupBancoEmpl"));
        Total("FDbTotalBancOri", "Bank", bank_, [this] { return Value("COD_ENTI").AsString() + "_BAN"; });
        Total("FDbTotalBancDes", "Branch", branch_,
              [this] { return Value("COD_ENTI").AsString() + u'_' + Value("COD_SUCU").AsString(); });
    }

    void Total(const QString& variable, const QString& group, double& sum,
               const std::function<QString()>& key) {
        Compute(variable, [this, key] { return Stored(key()); });
        BeforePrint("MasterData1", [this, &sum] { sum += Value("NET_PAGO").AsFloat(); });
        BeforePrint(group + "Footer", [this, key, &sum] { Store(key(), std::exchange(sum, 0)); });
    }

    double bank_ = 0;
    double branch_ = 0;
};

ReportDefinition NetByBank() {
    const Columns columns{{10}, {30, Align::Left, "%2.0n"}, {110.9}, {45, Align::Right, kMoneyFormat}};
    const auto label = [](const QString& text, double top) {
        return Memo(text).At(0, top, 100).Size(7).Color(kMuted);
    };
    std::vector<Band> bands{
        GroupHeader("BankHeader", "COD_ENTI")
            .Add(label("BANCO ORIGEN", 2))
            .Add(columns.Row(
                {Memo("     [CalNomEntid(.COD_ENTI, 0, .TIP_ENTI)]").Span(3), "[FDbTotalBancOri]     "}, 6,
                {.size = 9, .bold = true, .color = kAccent, .fill = kShade}, 6))
            .Add(label("BANCOS DESTINO", 13)),
        GroupHeader("BranchHeader", "COD_SUCU")
            .Add(columns.Row({Memo("    [CalNomEntid(.COD_ENTI, .COD_SUCU, .TIP_ENTI)]").Span(3),
                              "[FDbTotalBancDes]     "},
                             0, {.bold = true, .frame = kFrameBottom}, 5)),
        DataBand("MasterData1", kPayrollRows)
            .Add(columns.Row({"", "[.COD_EMPL]", "[.NOM_EMPL]", Memo("[.NET_PAGO]     ").Format("%2.2n")})),
        GroupFooter("BranchFooter", "BranchHeader").Height(1), GroupFooter("BankFooter", "BankHeader")};
    return {.layout = Framed(kLetterPortrait, {.title = kDescribedTitle, .taxLabel = kFixedTaxLabel},
                             std::move(bands)),
            .script = ScriptOf<NetByBankScript>(),
            .twoPasses = true,
            .showsProgress = false};
}

}  // namespace

Family ControlListings() {
    return {
        {"frxRptRep12", NotSettled()},
        {"frxRptRep35", NotSettledByCostCentre()},
        {"frxRptRep06", PaymentFormsByContract()},
        {"frxRptRep24", PaymentFormsByCostCentre()},
        {"frxRptRep19", EmployeesWithoutBankAccount()},
        {"frxRptRep29", AccountFlags()},
        {"frxRptRep30",
         PlainCheck(
             "LISTADO DE EMPLEADO CON MAS DE UN CONTRATO ACTIVO LIQUIDADO [gStTradProg]  [gStDescrRpt]",
             {{35}, {115.9}, {45, Align::Center}},
             {"IDENTIFICACIÓN", "APELLIDOS NOMBRES", "CONTRATOS LIQUIDADOS"},
             {"[.cod_Empl]", "[CalNomEmpl(True)]", "[.CON_ACTI]"})},
        {"frxRptRep31",
         PlainCheck("Listado de Terceros sin Registro en GN_TERCE  [gStTradProg]  [gStDescrRpt]", {{195.9}},
                    {"TERCERO"}, {"[.cod_Terc]"})},
        {"frxRptRep32", ExtremePays()},
        {"frxRptRep33", NetByBank()},
    };
}

}  // namespace zolmar::vexora::definitions
