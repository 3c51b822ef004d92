#include "report_catalogue/definitions/definitions.h"
#include "report_catalogue/definitions/listing_script.h"
#include "report_catalogue/definitions/listing_table.h"

namespace zolmar::vexora::definitions {
namespace {

using Lines = ListingRules::Lines;

constexpr double kPortraitWidth = 195.9;
constexpr double kNameWidth = 100;
constexpr int kLevels = 7;
constexpr double kLevelGap = 3;  // the blank between two position levels
constexpr const char* kPosition = "[gStCodLca1][gStCodCar1] [gStCodNca1]";
constexpr const char* kContract = R"(Contrato: [QryNmPreno."nro_cont"])";
constexpr const char* kDetailCount = "Numero de Registros de Detalle: [StotDet]";

// The lines of an employee's header, counted from 0, which holds the name.
double LineTop(int line) {
    return 1.5 + line * kLineHeight;
}

View Detail(const ListingTable& table, int line, const View& text) {
    return text.At(table.Indent(), LineTop(line), kNameWidth).Size(7.5).Color(kMuted);
}

// A caption and its amount at the right edge.
Views Salary(const ListingTable& table, double top, const View& caption, const View& amount) {
    return Columns({{42, Align::Right}, {28, Align::Right, kMoneyFormat}}, table.Width() - 70)
        .Row({caption, amount}, top);
}

Band EmployeeHeader(const ListingTable& table, const QString& code = "[.cod_empl]",
                    const QString& salaryCaption = "[gStLabelSueldo]") {
    return GroupHeader("EmployeeHeader", "cod_empl")
        .Add(table.Caption(code, "[gStNomEmpl]", kNameWidth))
        .Add(Salary(table, LineTop(0), salaryCaption, "[gDoSueBasi]"));
}

Band EmployeeFooter(const ListingTable& table, const QString& caption) {
    return GroupFooter("EmployeeFooter", "EmployeeHeader").Add(table.TotalsLine(caption)).Gap(1);
}

Band GrandTotal(const ListingTable& table, const QString& caption, const QString& counts = kDetailCount) {
    return SummaryBand()
        .Add(table.TotalsLine(caption, kGrandTotalStyle, 2))
        .Add(Memo(counts).At(0, 8, table.Width()));
}

ListingTable PortraitTable(const QStringList& heads = {"CÓDIGO", "NOMBRE", "CONCEPTO"}) {
    return {kPortraitWidth,
            heads,
            {QuantityColumn(17), EarningsColumn(26), DeductionsColumn(25), BalanceColumn("SALDOS", 24),
             NetColumn("NETO", 26)}};
}

class IdentificationScript final : public ListingScript {
public:
    IdentificationScript()
        : ListingScript({{"CalNomEmpl", "CalSueBasi"}, "CalNomConcTerc", Lines::AsTheUserChose}) {}

private:
    void SetUp() override {
        ListingScript::SetUp();
        const bool mergesContracts = Option("gBoAgrupaContr");
        if (mergesContracts) BandNamed("ContractHeader").condition = "cod_empl";
        SetVisible("Contract", !mergesContracts);
        SetVisible("Subreport1", Text("gStDigiDesSueldo") == "S");
        BeforePrint("FilterBand", [this] {
            const QString filter = Text("gStFiltQBE");
            SetText("Filter", filter);
            SetVisible("FilterBand", !filter.trimmed().isEmpty());
        });
        BeforePrint("EmployeeHeader", [this] {
            SetVisible("Line2", !Text("gStCodLca2").isEmpty());
            SetVisible("Line3", !Text("gStCodLca3").isEmpty());
        });
    }
};

Band FixedConcepts(const ListingTable& table) {
    return ChildBand("FixedConcepts")
        .Add(Salary(table, 0, "[gStNomCon1]", "[gDoConFij1]"))
        .Add(Salary(table, kLineHeight, "[gStNomCon2]", "[gDoConFij2]"))
        .Add(Salary(table, 2 * kLineHeight, "[gStNomCon3]", "[gDoConFij3]"))
        .Add(Salary(table, 3 * kLineHeight,
                    Memo("[IIF(<gStDigiDesSueldo> = 'S', 'Salario Total','Sueldo Total')] ").Bold(),
                    Memo("[gDoConFij1 + gDoConFij2 + gDoConFij3 + gDoSueBasi]").Bold()));
}

ReportDefinition ByIdentification() {
    const ListingTable table = PortraitTable();
    // The sub-report's own height keeps the lines beside it from being pushed down.
    const View fixedConcepts =
        SubReport("FixedConcepts", 0, 0).At(0, LineTop(1), 0, 4 * kLineHeight).Named("Subreport1");
    const Band employee =
        EmployeeHeader(table, "[gStCodEmpl]", "[IIF(<gStDigiDesSueldo> = 'S', 'Salario',<gStLabelSueldo>)] ")
            .Add({Memo(kContract).Named("Contract").At(0, LineTop(1), table.Indent()).Size(7.5).Color(kMuted),
                  Detail(table, 1, kPosition),
                  Detail(table, 2, Memo("[<gStCodLca2>][gStCodCar2] [gStCodNca2]").Named("Line2")),
                  Detail(table, 3, Memo("[<gStCodLca3>][gStCodCar3] [gStCodNca3]").Named("Line3")),
                  fixedConcepts});
    ReportLayout layout = Signed(Framed(
        kLetterPortrait, {.title = "Listado de [gStTradProg] x Identificación [gStDescrRpt]"},
        Joined(
            {{table.Heads(), GroupHeader("ContractHeader", "nro_cont"), employee, FixedConcepts(table)},
             table.ConceptGroup("%2.2f"),
             {EmployeeFooter(table, "TOTAL IDENTIFICACION......."), GrandTotal(table, "TOTAL GENERAL......."),
              ChildBand("FilterBand")
                  .Add({Memo("Filtros de información QBE").At(0, 4, kPortraitWidth).Bold(),
                        Memo("[gStFiltQBE]").Named("Filter").At(0, 8, kPortraitWidth).Growing()})}})));
    layout.BandNamed(kSignatureBand).child = "FilterBand";
    return {layout, ScriptOf<IdentificationScript>()};
}

class AlphabeticalScript final : public ListingScript {
public:
    AlphabeticalScript()
        : ListingScript({{"CalRNmPrea", "CalSueBpre"}, "CalNomConcTerc", Lines::AsTheUserChose}) {}

private:
    void SetUp() override {
        ListingScript::SetUp();
        if (Option("gBoFecAnti")) ViewNamed("Since").text = "Fecha Antiguedad: [gDtFecAnti]";
        Compute("contributionBase", [this] {
            for (const char* contribution : {"cod_salu", "cod_pens", "cod_fons", "COD_CSCG"})
                if (Value("QryNmParco", contribution) == Value("cod_conc"))
                    return Variant(Value("val_tota").AsFloat());
            return Variant();
        });
    }

    Variant ShownBalance(double balance) const override {
        return Option("gBoSaldoNeg") ? balance : std::max(balance, 0.0);
    }
};

ReportDefinition Alphabetical() {
    AmountColumn balanceAndNet = BalanceColumn("SALDOS", 26);
    balanceAndNet.total = NetColumn({}, 0).total;
    const ListingTable table(kPortraitWidth, {"CODIGO", "NOMBRE", "CONCEPTO"},
                             {{"IBC", 24, "[contributionBase]"},
                              QuantityColumn(17),
                              EarningsColumn(26),
                              DeductionsColumn(25),
                              balanceAndNet});
    const Heading heading{.title = "Listado Alfabetico de Nómina de [gStTradProg] [gStDescrRpt]",
                          .taxLabel = kFixedTaxLabel};
    const Columns contract({{35}, {65}}, table.Indent());
    return {
        Signed(Framed(
            kLetterPortrait, heading,
            Joined({{table.Heads(), EmployeeHeader(table).Add(Detail(table, 1, " [gStCodNca1]")).Needing(20),
                     GroupHeader("ContractHeader", "nro_cont")
                         .Add(contract.Row({kContract, Memo("Fecha Ingreso: [gDtFecIngr]").Named("Since")}, 0,
                                           {.italic = true}))},
                    table.ConceptGroup("%g"),
                    {GroupFooter("ContractFooter", "ContractHeader")
                         .Add(table.TotalsLine("TOTAL CONTRATO", {.frame = kFrameTop})),
                     EmployeeFooter(table, "TOTAL IDENTIFICACION"),
                     GrandTotal(table, "TOTAL GENERAL.......")}}))),
        ScriptOf<AlphabeticalScript>()};
}

class HierarchicalScript final : public ListingScript {
public:
    HierarchicalScript()
        : ListingScript({{"CalNomEmpl", "CalSueBasi"}, "CalNomCo26", Lines::AsTheUserChose}) {}

private:
    void SetUp() override {
        ListingScript::SetUp();
        // The rows carry their position's level only where they were ordered by it.
        if (!HasField("cod_nive")) {
            BandNamed("LevelHeader").condition.clear();
            SetVisible("Unassigned", false);
            return;
        }
        BeforePrint("LevelHeader", [this] {
            const bool unassigned = Value("cod_nive").IsNull();
            SetVisible("Unassigned", unassigned);
            BandNamed("LevelHeader").height = unassigned ? std::nullopt : std::optional(kLevelGap);
        });
    }
};

// A blank at every change of level; the contracts whose position or level is not found come last,
// under a caption.
Band LevelHeader(const ListingTable& table) {
    return GroupHeader("LevelHeader", "cod_nive")
        .Add(Memo(kNotAssigned)
                 .Named("Unassigned")
                 .At(0, 3, table.Width())
                 .Styled(kGroupStyle)
                 .Framed(kFrameBottom))
        .Height(kLevelGap)
        .Gap(2);
}

ReportDefinition Hierarchical() {
    const ListingTable table = PortraitTable();
    const Heading heading{.title = "Listado [gStTradProg] Jerarquico [gStDescrRpt]",
                          .overline = "ORVESTA-Nomina",
                          .dates = "De      [gDtFecInic]     al      [gDtFecFina]"};
    const Band employee = EmployeeHeader(table).Add(
        {Memo(kContract).At(0, LineTop(1), table.Indent()).Size(7.5).Color(kMuted),
         Detail(table, 1, kPosition), Detail(table, 2, "Dependencia: [CalNomDepe]")});
    return {
        Signed(Framed(
            kLetterPortrait, heading,
            Joined({{table.Heads(), LevelHeader(table), GroupHeader("ContractHeader", "Nro_Cont"), employee},
                    table.ConceptGroup("%2.2f"),
                    {EmployeeFooter(table, "TOTAL IDENTIFICACION......."),
                     GrandTotal(table, "TOTAL NÓMINA.......")}}))),
        ScriptOf<HierarchicalScript>()};
}

class LevelsScript final : public ListingScript {
public:
    using ListingScript::ListingScript;

private:
    void SetUp() override {
        ListingScript::SetUp();
        for (int level = 1; level <= kLevels; ++level)
            for (const char* band : {"LevelHeader%1", "LevelFooter%1"})
                SetVisible(QString(band).arg(level), level <= Var("gDoNumNive").AsInteger());
    }
};

ReportDefinition ByLevels(const PageSetup& page, const QString& title, const QString& conceptFunction,
                          Lines lines) {
    const ListingTable table(page.PrintableWidth(), {"CODIGO", "NOMBRE", "CONCEPTO"},
                             {QuantityColumn(22), EarningsColumn(32), DeductionsColumn(32),
                              NetColumn("NETO A PAGAR", 32), BalanceColumn("SALDO ACTUAL", 30)});
    const auto caption = [&](const QString& text, int depth) {
        return Memo(text).At(2 * depth, 1, table.Width() - 2 * depth).Styled(kGroupStyle);
    };
    std::vector<Band> headers{table.Heads(), GroupHeader("TreeHeader", "cod_arbo")
                                                 .OnNewPage()
                                                 .Add(caption("[.cod_arbo] [CalNomArbo]", 0).Size(9))};
    std::vector<Band> footers;
    for (int level = 1; level <= kLevels; ++level) {
        const QString header = QString("LevelHeader%1").arg(level), code = QString("cod_niv%1").arg(level);
        const QString name = QString("[CalNomNive(%1, .%2)]").arg(level).arg(code);
        headers.push_back(
            GroupHeader(header, code).Add(caption("[." + code + "] " + name, level)).Needing(22));
        footers.insert(footers.begin(), GroupFooter(QString("LevelFooter%1").arg(level), header)
                                            .Add(table.TotalsLine("Total Nivel " + name, kGrandTotalStyle)));
    }
    const Band summary = SummaryBand().Add(Columns{{65}, {150}}.Row(
        {"Total de Funcionarios Procesados.........", QString("[STotEmp]                ") + kDetailCount}, 4,
        {.bold = true}));
    return {Signed(Framed(page, {.title = title},
                          Joined({headers,
                                  {EmployeeHeader(table).Add(Detail(table, 1, kPosition))},
                                  lines == Lines::ByRow ? std::vector{table.RowLine()}
                                                        : table.ConceptGroup(kAmountMask),
                                  {EmployeeFooter(table, "Total por Identificacion")},
                                  footers,
                                  {summary}}))),
            ScriptOf<LevelsScript>(ListingRules{{"CalNmRep01nom"}, conceptFunction, lines})};
}

class CostCentreScript final : public ListingScript {
public:
    CostCentreScript() : ListingScript({{"CalNmRep01nom"}, "CalNomConc", Lines::ByConcept}) {}

private:
    void SetUp() override {
        ListingScript::SetUp();
        for (const char* view : {"DailyCaption", "Daily"}) SetVisible(view, Option("gBoSueldoDia"));
    }
};

ReportDefinition ByCostCentre() {
    const ListingTable table = PortraitTable({"CODIGO", "NOMBRE CONCEPTO"});
    const Band employee =
        EmployeeHeader(table)
            .Add({Detail(table, 1, kPosition),
                  Detail(table, 2, "Grupo Prototipo: [gStNumProt]  [gStNomProt] ")})
            .Add(Salary(table, LineTop(1), Memo("[gStLabelSueldo] Diario").Named("DailyCaption"),
                        Memo("[gDoSueBasi / 30]").Named("Daily")));
    const Band centre =
        GroupHeader("CentreHeader", "cod_ccos")
            .Add(Columns{{table.Indent()}, {table.Width() - table.Indent()}}.Row(
                {"[.cod_ccos]", "[CalNomCenc]"}, 2, {.size = 9, .bold = true, .frame = kFrameBottom}, 5))
            .Needing(28);
    return {Signed(Framed(
                kLetterPortrait, {.title = "Reporte Centro Costo / Ordenamiento x [gStDescrRpt]"},
                Joined({{table.Heads(), centre, employee},
                        table.ConceptGroup(kAmountMask),
                        {EmployeeFooter(table, "NETO A PAGAR"),
                         GroupFooter("CentreFooter", "CentreHeader")
                             .Add(table.TotalsLine("Total [.cod_ccos]  [CalNomCenc]", kGrandTotalStyle)),
                         SummaryBand().Add(table.TotalsLine(QString("[STotEmp]       ") + kDetailCount,
                                                            kGrandTotalStyle, 4))}}))),
            ScriptOf<CostCentreScript>()};
}

}  // namespace

Family EmployeeListings() {
    return {
        {"frxRptRpren", ByIdentification()},
        {"frxRptRpreA", Alphabetical()},
        {"frxRptRjerar", Hierarchical()},
        {"frxRptRep01", ByLevels(kLetterLandscape, "Informe de [gStTradProg] de Empleados [gStDescrRpt]",
                                 "CalNomConc", Lines::ByRow)},
        {"frxRptRep26", ByLevels({279, 317.5}, "Informe de [gStTradProg] de empleados [gStDescrRpt]",
                                 "CalNomCo26", Lines::ByConcept)},
        {"frxRptRep16", ByCostCentre()},
    };
}

}  // namespace zolmar::vexora::definitions
