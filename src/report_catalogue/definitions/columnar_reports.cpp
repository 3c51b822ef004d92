// The reports that put an employee's amounts side by side: by kind of earning, and by month.
#include <map>

#include "report_catalogue/definitions/definitions.h"
#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/payroll_script.h"
#include "report_catalogue/six_month_comparative.h"

namespace zolmar::vexora::definitions {
namespace {

const Columns::Column kAmountColumn{28, Align::Right, kAmountMask};

Heading ColumnarHeading(const QString& title) {
    return {.title = title, .overline = "REPORTES DE NÓMINA"};
}

View DetailCount(double top) {
    return Memo("Numero de Registros de Detalle [COUNT(MasterData1)]").At(0, top, 120);
}

// Offers [LEVEL_salary], [LEVEL_transport], [LEVEL_other], [LEVEL_employees] and the usual totals,
// for the levels "all", "Centre" and "Employee".
class EarningsScript final : public PayrollScript {
    struct Split {
        Totals totals;
        double salary = 0;
        double transport = 0;
        int employees = 0;
    };

    void SetUp() override {
        for (const QString level : {"all", "Centre", "Employee"}) {
            Split& split = splits_[level];
            ExposeTotals(level, split.totals);
            Expose(level + "_salary", split.salary);
            Expose(level + "_transport", split.transport);
            Expose(level + "_employees", split.employees);
            Compute(level + "_other",
                    [&split] { return split.totals.earnings - split.salary - split.transport; });
            if (Has(level)) BeforePrint(level, [&split] { split = {}; });
        }
        if (Has("Centre")) BandNamed("Centre").startNewPage = Option("gBoSaltoPag");
        BeforePrint("MasterData1", [this] { TakeRow(); });
        BeforePrint("EmployeeLine", [this] {
            for (auto& [level, split] : splits_) ++split.employees;
        });
    }

    void TakeRow() {
        NameConcept();
        const ConceptType type = Type();
        const auto is = [&](const char* parameter) {
            return type == ConceptType::Earning && Value("cod_conc") == Value("QryNmParco", parameter);
        };
        const bool salary = is("cod_suel") || is("cod_inte");
        const bool transport = is("cod_tran");
        const double amount = Amount();
        for (auto& [level, split] : splits_) {
            split.totals.Add(type, amount);
            if (salary) split.salary += amount;
            if (transport) split.transport += amount;
        }
    }

    std::map<QString, Split> splits_;
};

class EarningsTable {
public:
    // The amounts after the three kinds of earning, with their captions.
    explicit EarningsTable(std::initializer_list<std::pair<const char*, const char*>> last) {
        for (const auto& [part, caption] : last) {
            parts_ << part;
            captions_.push_back(caption);
        }
        std::vector<Columns::Column> widths(parts_.size(), kAmountColumn);
        widths.insert(widths.begin(),
                      {{22}, {kLetterLandscape.PrintableWidth() - 22 - kAmountColumn.width * parts_.size()}});
        columns_ = Columns(widths);
    }

    Band Heads(const QString& over) const {
        return ColumnHeads()
            .Add(columns_.Row({"", "", Memo(over).Span(4).Centered()}, 0, {.bold = true}))
            .Add(columns_.Heads(captions_, 4.5));
    }

    Views Row(Views cells, const QString& level, double top = 0, const ViewStyle& style = {},
              double height = kLineHeight) const {
        for (const QString& part : parts_) cells.push_back("[" + level + "_" + part + "]");
        return columns_.Row(cells, top, style, height);
    }

    Band EmployeeLine() const {
        return GroupFooter("EmployeeLine", "Employee")
            .Add(Row({"[.cod_empl]", "[CalNomEmpl(true)]"}, "Employee"));
    }

    Band Closing() const {
        return SummaryBand().Add(
            Row({Memo("TOTAL NÓMINA .................").Span(2)}, "all", 3, kGrandTotalStyle, 5));
    }

private:
    QStringList parts_{"salary", "transport", "other"};
    Views captions_{"CÓDIGO", "EMPLEADO", "SUELDOS", "AUX TRANS", "OTROS INGRESOS"};
    Columns columns_{};
};

View Headcount(const QString& level, double top) {
    return Memo("TOTAL FUNCIONARIOS ......[" + level + "_employees]").At(0, top, 120).Bold();
}

ReportDefinition EarningsReport(const QString& title, std::vector<Band> bands) {
    return {Signed(Framed(kLetterLandscape, ColumnarHeading(title), std::move(bands))),
            ScriptOf<EarningsScript>()};
}

ReportDefinition ByCostCentreAndEmployee() {
    const EarningsTable table{
        {"earnings", "TOTAL INGRESOS"}, {"deductions", "TOTAL DEDUCCION"}, {"net", "NETO A PAGAR"}};
    return EarningsReport(
        "Informe de  [gStTradProg] Centro Costo X Empleado   [gStDescrRpt]",
        {table.Heads("_______________________DEVENGADOS_______________________________"),
         GroupHeader("Centre", "cod_ccos")
             .Needing(14)
             .Add(Columns{{22}, {150}}.Row({"[.cod_ccos]", "[CalNomCcos]"}, 1.5, kGroupStyle, 5)),
         GroupHeader("Employee", "cod_empl"), DataBand("MasterData1", kPayrollRows), table.EmployeeLine(),
         GroupFooter("CentreEnd", "Centre")
             .Add(table.Row({"TOTAL", "[CalNomCcos]"}, "Centre", 0.5, kTotalStyle, 5))
             .Add(Headcount("Centre", 5.5))
             .Gap(1),
         table.Closing().Add(DetailCount(10))});
}

ReportDefinition EarningsByEmployee() {
    const EarningsTable table{{"earnings", "TOTAL DEVENGADO"}};
    return EarningsReport("Informe de  Devengados  de [gStTradProg] X Empleado   [gStDescrRpt]",
                          {table.Heads("DEVENGADOS"), GroupHeader("Employee", "cod_empl"),
                           DataBand("MasterData1", kPayrollRows), table.EmployeeLine(),
                           table.Closing().Add({Headcount("all", 10), DetailCount(14)})});
}

// `cells`, then `expression` for each month (its %1) in the views `name`1 to `name`6, then their sum.
Views ByMonth(Views cells, const QString& name, const QString& expression) {
    QStringList terms;
    for (int month = 1; month <= kComparativeMonths; ++month) {
        terms << expression.arg(month);
        cells.push_back(Memo("[" + terms.last() + "]").Named(name + QString::number(month)));
    }
    cells.push_back("[" + terms.join(" + ") + "]");
    return cells;
}

// Whoever fills its rows also captions the month columns and hides those beyond the range.
ReportDefinition SixMonthComparative() {
    std::vector<Columns::Column> widths(kComparativeMonths + 1, {26, Align::Right, "%2.2n"});
    widths.insert(widths.begin(), {{20}, {57.4}});
    const Columns columns(widths);
    Views captions{"CÓDIGO", "CONCEPTO"};
    for (int month = 1; month <= kComparativeMonths; ++month)
        captions.push_back(Memo().Named(QString("MmoLblMes%1").arg(month)));
    captions.push_back("NETO A PAGAR");
    const auto total = [&](const char* caption, const char* amount, double top) {
        return columns.Row({Memo(caption).Span(kComparativeMonths + 2), amount}, top, kGrandTotalStyle, 5);
    };

    Heading heading = ColumnarHeading("ACUMULADOS X MES/EMPLEADO/CONCEPTO  [gStTradProg]  [gStDescrRpt]");
    heading.dates = "DE [gDtFecInic]   AL [gDtFecFina]  ";
    return {
        Signed(Framed(
            kLetterLandscape, heading,
            {ColumnHeads()
                 .Add(Memo().At(0, 0, columns.TotalWidth(), 5).Filled())
                 .Add(columns.Heads(captions)),
             GroupHeader("GroupHeader1", "Cod_Empl")
                 .Needing(14)
                 .Add(columns.Row({"[.Cod_Empl]", Memo("[.Nom_Empl]").Span(5)}, 1.5, kGroupStyle, 5)),
             GroupHeader("GroupHeader2", "Cod_Conc"),
             DataBand("MasterData1", "QryNmPrenoCds")
                 .Add(columns.Row(ByMonth({"[.Cod_Conc]", "[.Nom_Conc]"}, "MmoValMes", ".Val_Mes%1"))),
             GroupFooter("GroupFooter1", "GroupHeader1")
                 .Gap(1)
                 .Add(HorizontalLine(0, 0.5, columns.TotalWidth()))
                 .Add(columns.Row(ByMonth({"", "TOTAL DEVENGADOS"}, "MmoTotIng", "SUM(.Val_Ing%1)"), 1,
                                  {.bold = true}))
                 .Add(columns.Row(ByMonth({"", "TOTAL DEDUCCIONES"}, "MmoTotEgr", "SUM(.Val_Egr%1)"), 5,
                                  {.bold = true}))
                 .Add(columns.Row(ByMonth({"", "NETO A PAGAR"}, "MmoTotNet", "SUM(.Val_Ing%1 - .Val_Egr%1)"),
                                  9, {.bold = true})),
             SummaryBand()
                 .Add(total("TOTAL GENERAL DEVENGADOS .................", "[gDbTotIngr]", 3))
                 .Add(total("TOTAL GENERAL DEDUCIDOS .................", "[gDbTotEgre]", 8))
                 .Add(total("TOTAL NÓMINA .................", "[gDbTotIngr - gDbTotEgre]", 13))
                 .Add(DetailCount(20))})),
        ScriptOf<PayrollScript>()};
}

}  // namespace

Family ColumnarReports() {
    return {{"FrxRptRep04", ByCostCentreAndEmployee()},
            {"frxRptRep05", EarningsByEmployee()},
            {"frxRptRep07", SixMonthComparative()}};
}

}  // namespace zolmar::vexora::definitions
