// The summaries whose lines stand in groups: by cost centre, concept, payroll class and position.
#include "report_catalogue/definitions/definitions.h"
#include "report_catalogue/definitions/summary_parts.h"

namespace zolmar::vexora::definitions {
namespace {

const QString kPositionRows = "QryNmPreno3";
const QString kPayrollTotal = "TOTAL NÓMINA...................";
const QString kTightDates = "DE [gDtFecInic]   AL [gDtFecFina]  ";

Columns SummaryColumns() {
    return {{18},
            {85.9},
            {24, Align::Right, "%2.2f"},
            {34, Align::Right, kAmountMask},
            {34, Align::Right, kAmountMask}};
}

// The header and footer of a group that is known by a code and a name.
struct Group {
    QString header;
    QString field;
    QString name;  // an expression

    Band Header() const {
        return GroupHeader(header, field)
            .Needing(14)
            .Add(SummaryColumns().Row({"[." + field + "]", Memo(name).Span(4)}, 1.5, kGroupStyle, 5));
    }

    Band Footer() const {
        return GroupFooter(header + "End", header)
            .Gap(1)
            .Add(SummaryColumns().Row(
                {"[." + field + "]", Memo(name).Span(2), Total("earnings"), Total("deductions")}, 0.5,
                kTotalStyle, 5));
    }

    Band FooterWithNet(const QString& caption) const {
        return Footer().Add(
            SummaryColumns().Row({"", Memo(caption).Span(3), Total("net")}, 5.5, {.bold = true}));
    }

    QString Total(const QString& part) const { return "[" + header + "_" + part + "]"; }
};

Band RowLine(const QString& field, const QString& name, const QString& quantityFormat) {
    return DataBand("MasterData1", kPayrollRows)
        .Add(SummaryColumns().Row({"[." + field + "]", name, Memo("[.can_acum]").Format(quantityFormat),
                                   "[earning]", "[deduction]"}));
}

// The rows print nothing; each concept makes one line.
std::vector<Band> ConceptLines(const QString& dataSet) {
    return {GroupHeader(kConceptGroup, "cod_conc"), DataBand("MasterData1", dataSet),
            GroupFooter("ConceptLine", kConceptGroup)
                .Add(SummaryColumns().Row({"[.cod_conc]", "[concept]", "[SUM(.can_acum)]",
                                           "[concept_earning]", "[concept_deduction]"}))};
}

Band Closing(const QString& sumsCaption = {}, const QString& netCaption = kPayrollTotal) {
    const Columns columns = SummaryColumns();
    return SummaryBand()
        .Add(columns.Row({Memo(sumsCaption).Span(3), "[all_earnings]", "[all_deductions]"}, 3,
                         kGrandTotalStyle, 5))
        .Add(columns.Row({Memo(netCaption).Span(4), "[all_net]"}, 8, kGrandTotalStyle, 5))
        .Add(DetailCount("COUNT(MasterData1)", 15));
}

ReportDefinition Summary(const Heading& heading, std::vector<Band> bands, const SummaryRules& rules,
                         const Band& closing = Closing()) {
    bands.push_back(ColumnHeads().Add(
        SummaryColumns().Heads({"CÓDIGO", "CONCEPTO", "CANTIDAD", "DEVENGADO", "DESCUENTOS"})));
    bands.push_back(closing);
    return {Signed(Framed(kLetterPortrait, heading, std::move(bands))), ScriptOf<SummaryScript>(rules)};
}

ReportDefinition ByCostCentre(ConceptSource source) {
    const Group centre{"GroupHeader1", "cod_ccos",
                       source == ConceptSource::Row ? "[CalNomCcos11]" : "[CalNomCcos]"};
    ReportDefinition report = Summary(
        SummaryHeading("Informe de [gStTradProg] Centro Costo/Concepto [gStDescrRpt]"),
        {centre.Header(), RowLine("cod_conc", "[concept]", "%2.2n"), centre.FooterWithNet("NETO CENTRO....")},
        {.groups = {centre.header}, .pageBreakGroup = centre.header, .source = source},
        Closing().Add(Memo("Número Total de Registros:               [gInRecordCount]").At(0, 19, 120)));
    if (source == ConceptSource::Row) report.editing = PreviewEditing::NoButton;
    return report;
}

ReportDefinition ByConceptAndCostCentre() {
    const Group named{"GroupHeader1", "cod_conc", "[CalNomConc('QryNmPreno', false)]"};
    return Summary(SummaryHeading("Informe de [gStTradProg] Concepto/Centro Costo [gStDescrRpt]"),
                   {named.Header(), RowLine("cod_ccos", "[CalNomCcos]", "%2.2f"), named.Footer()},
                   {.groups = {named.header}, .pageBreakGroup = named.header});
}

ReportDefinition ByPayrollClass() {
    const Group kind{"GroupHeader1", "cod_tnom", "[CalNomTnom]"};
    return Summary({.title = "Reporte de [gStTradProg] Clase Nómina/Centro Costo [gStDescrRpt]",
                    .overline = "ORVESTA - Nómina"},
                   Joined({{kind.Header()},
                           ConceptLines(kPayrollRows),
                           {kind.FooterWithNet("TOTAL CLASE NÓMINA..........")}}),
                   {.groups = {kind.header, kConceptGroup}, .pageBreakGroup = kind.header});
}

Group PositionLevel() {
    return {"GroupHeader1", "cod_nive", "[CalNomNivel]"};
}

Heading PositionHeading() {
    Heading heading = SummaryHeading("Reporte de [gStTradProg] Cargo/Concepto [gStDescrRpt]");
    heading.dates = kTightDates;
    return heading;
}

ReportDefinition ByPosition() {
    const Group level = PositionLevel();
    const Group position{"GroupHeader2", "cod_carg", "[.nom_carg]"};
    Heading heading = PositionHeading();
    heading.taxLabel = kFixedTaxLabel;
    return Summary(heading,
                   Joined({{level.Header().OnNewPage().Reprinted(), position.Header()},
                           ConceptLines(kPositionRows),
                           {position.Footer(), level.FooterWithNet("NETO")}}),
                   {.groups = {level.header, position.header, kConceptGroup}},
                   Closing(kPayrollTotal, "NETO"));
}

ReportDefinition ByPositionLevel() {
    const Group level = PositionLevel();
    const Columns columns{{18},
                          {54.9},
                          {55, Align::Right, kAmountMask},
                          {34, Align::Right, kAmountMask},
                          {34, Align::Right, kAmountMask}};
    const Band footer = GroupFooter("GroupFooter1", level.header)
                            .Add(columns.Row({"[.cod_nive]", level.name, "NETO " + level.Total("net"),
                                              level.Total("earnings"), level.Total("deductions")},
                                             0.5, kTotalStyle, 5));
    return Summary(PositionHeading(),
                   Joined({{level.Header().OnNewPage()}, ConceptLines(kPositionRows), {footer}}),
                   {.groups = {level.header, kConceptGroup}}, Closing(kPayrollTotal, "NETO"));
}

}  // namespace

Family Summaries() {
    return {
        {"frxRptRep11", ByCostCentre(ConceptSource::LookUp)},
        {"frxRptRep11_Qvt", ByCostCentre(ConceptSource::Row)},
        {"frxRptRep17", ByConceptAndCostCentre()},
        {"frxRptRep20", ByPayrollClass()},
        {"frxRptRep21", ByPosition()},
        {"frxRptRep25", ByPositionLevel()},
    };
}

}  // namespace zolmar::vexora::definitions
