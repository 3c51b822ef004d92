// The pay slips and payment reports over rows in memory, with the catalogue's answers scripted.
#include <QHash>

#include "platform/data/client_dataset.h"
#include "platform/runtime/formats.h"
#include "report_catalogue/definitions/definitions.h"
#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

std::vector<FieldDef> FieldsOf(const QString& numbers, const QString& texts) {
    std::vector<FieldDef> fields;
    for (const QString& name : numbers.split(u' ')) fields.push_back({name, FieldType::Float});
    for (const QString& name : texts.split(u' ')) fields.push_back({name, FieldType::Text});
    return fields;
}

// Concepts under 100 are earnings and those under 900 deductions; 500 keeps a balance, and 110 is the
// withholding, whose row has a remark.
class SlipDefinitions : public testing::Test {
protected:
    static constexpr int kWithholding = 110;

    SlipDefinitions() {
        rows.Open();
        company.Open();
        company.Append();
        company["nom_empr"].SetValue("Compañía Andina S.A.S.");
        company.Post();
    }

    void AddRow(int employee, int code, double amount, const QHash<QString, Variant>& more = {}) {
        QHash<QString, Variant> values{{"cod_empl", employee}, {"nro_cont", "1"}, {"cod_conc", code},
                                       {"val_acum", amount},   {"can_acum", 1},   {"num_peri", 0}};
        values.insert(more);
        rows.Append();
        for (const auto& [field, value] : values.asKeyValueRange()) rows[field].SetValue(value);
        rows.Post();
    }

    // Each earns 100 times its code.
    void AddEarnings(int employee, int count) {
        for (int code = 1; code <= count; ++code) AddRow(employee, code, code * 100);
    }

    Variant Answer(const QString& function, const VariantArray& arguments) {
        const int employee = rows["cod_empl"].AsInteger(), code = rows["cod_conc"].AsInteger();
        if (function.startsWith("CalNomConc")) {
            variables["gStTipConc"] = code < 100 ? "I" : code < 900 ? "E" : "O";
            variables["gStRestSaldo"] = code == 500 ? "S" : "N";
            return QString("C%1").arg(code);
        }
        if (function == "CalDatoCuenta")
            variables["gStForPago"] = employee == 2 || rows["nro_cont"].AsString() == "2" ? "E" : "C";
        if (function == "CalNomEmpl") return QString("E%1").arg(employee);
        if (function == "ValorCheque") return cheques.value(employee);
        if (function == "CalObsRete")
            return code == kWithholding ? QString("RTE%1").arg(employee) : QString();
        if (function == "ObtenerSDI") return employee * 11.2;
        if (function == "NroRegistros") return code == 500 ? 2 : 0;
        if (function == "MontoEscrito") return "SON " + FloatToStr(arguments[0].AsFloat());
        return {};
    }

    // Each page as its texts parted by bars.
    QStringList Print(const QString& name) {
        const definitions::Family all = definitions::All();
        Report report(name, std::ranges::find(all, name, &definitions::NamedDefinition::name)->definition);
        ReportDataSet master{"QryNmPreno", &rows}, companyRow{"QryGnEmpre", &company};
        report.DataSets = {&master, &companyRow};
        for (const char* function :
             {"CalNomConc", "CalNomConcTerc", "CalNomEmpl", "CalObsRete", "ObtenerSDI", "NroRegistros",
              "MontoEscrito", "CalDatoCuenta", "CalDatosPrinc", "CalDatConsigna", "ValorCheque"})
            report.AddFunction(function);
        report.OnGetValue = [this](const QString& variable, Variant& value) {
            value = variables.value(variable);
        };
        report.OnUserFunction = std::bind_front(&SlipDefinitions::Answer, this);
        pages = report.Prepare({});

        QStringList texts(pages.Count(), QString("|"));
        for (int page = 0; page < pages.Count(); ++page)
            for (const PageItem& item : pages.Page(page))
                if (!item.text.isEmpty()) texts[page] += item.text + u'|';
        return texts;
    }

    // In millimetres from the paper's corner, for each time it prints on the page.
    std::vector<QPointF> PlacesOf(const QString& text, int page = 0) {
        std::vector<QPointF> places;
        for (const PageItem& item : pages.Page(page))
            if (item.text == text) places.push_back(item.box.topLeft());
        return places;
    }

    SClientDataSet rows{
        {.fields = FieldsOf("cod_empl cod_conc sec_conc val_acum can_acum val_tota saldo num_peri",
                            "nro_cont tip_conc obs_erva fec_desd fec_hast")}};
    SClientDataSet company{{.fields = FieldsOf("pai_empr", "nom_empr nit_empr bmp_repo ide_alnu")}};
    QHash<QString, Variant> variables{{"gStCurrency", "$"},
                                      {"gCurrency", "$"},
                                      {"gStDigiDesSueldo", "N"},
                                      {"gStLabelSueldo", "Sueldo Básico"},
                                      {"gDoSueBasi", 1500}};
    // What the reckoning would pay each employee by cheque.
    QHash<int, double> cheques;
    PreparedPages pages;
};

TEST_F(SlipDefinitions, LongSlipIsContinuedUnderItsNumberWithNobodyElsesRemark) {
    AddRow(1, kWithholding, 0);
    AddEarnings(1, 10);
    AddEarnings(2, 12);
    AddRow(3, 1, 50);
    for (const bool grouped : {false, true}) {
        variables["gBoAgrConcEst"] = grouped;
        const QStringList texts = Print("frxRptRep03");
        ASSERT_EQ(texts.size(), 2);
        EXPECT_THAT(texts[0], HasText("|TOTALES|$ 5.500,00|$ 0,00|Neto a Pagar|SON 5500|$ 5.500,00|RTE1|"));
        EXPECT_TRUE(texts[0].endsWith("|C11|1,00|1.100,00|FIRMA :|Neto a Pagar|"));
        EXPECT_THAT(texts[1],
                    AllOf(HasText("No|2|"), HasText("DEDUCIDO|C12|1,00|1.200,00|FIRMA :|TOTALES|$ 7.800,00|"),
                          HasText("No|3|"), HasText("|SON 50|")));
        EXPECT_EQ(PlacesOf("Neto a Pagar", 1), PlacesOf("Neto a Pagar", 0))
            << "every half-page slip is as tall";
    }
}

TEST_F(SlipDefinitions, FixedConceptBlockLeavesEightLines) {
    variables.insert({{"gStDigiDesSueldo", "S"}, {"gStNomCon1", "Prima"}, {"gDoConFij1", 250}});
    AddEarnings(1, 9);
    EXPECT_THAT(Print("frxRptRep03"),
                ElementsAre(AllOf(HasText("|Prima|250,00|"), HasText("|Sueldo Básico Total|1.750,00|"),
                                  HasText("|C8|1,00|800,00|FIRMA"))));
    variables["gBoSueBasi"] = true;
    EXPECT_THAT(Print("frxRptRep03"), ElementsAre(AllOf(HasText("|C8|1,00|800,00|C9|"),
                                                        Not(HasText("Sueldo")), Not(HasText("1.500")))));
}

TEST_F(SlipDefinitions, FullPageSlipEndsAtTheFootOfItsLastPage) {
    variables["gBoSoloPagina"] = true;
    AddEarnings(1, 45);
    AddEarnings(2, 46);
    AddRow(3, 1, 50);
    for (const char* flag : {"N", "S"}) {
        variables["gStDigiProtc"] = flag;
        const QStringList texts = Print("frxRptRep03");
        EXPECT_THAT(texts, ElementsAre(HasText("|SON 103500|"), Not(HasText("Neto")),
                                       AllOf(HasText("|E2|"), HasText("|SON 108100|")), HasText("|SON 50|")));
        for (const int page : {0, 2, 3})
            EXPECT_THAT(PlacesOf("Neto a Pagar", page), ElementsAre(QPointF(10, 269.4 - 22.4)));
        EXPECT_EQ(texts[0].contains("|Mesada|"), *flag == 'S');
        EXPECT_EQ(texts[0].contains("|Cargo|"), *flag == 'N');
    }
}

TEST_F(SlipDefinitions, GroupedLineNetsOppositeRowsAndKeepsTheLowestBalance) {
    variables.insert({{"gBoAgrConcEst", true}, {"gBoSaldos", true}, {"gInCodProtPeConfi", 7}});
    AddRow(1, 1, 1000, {{"tip_conc", "I"}});
    AddRow(1, 1, 200, {{"tip_conc", "E"}});
    AddRow(1, 500, 30, {{"tip_conc", "E"}, {"saldo", 90}, {"val_tota", 120}});
    AddRow(1, 500, 30, {{"tip_conc", "E"}, {"saldo", 60}, {"val_tota", 20}});
    AddRow(1, 900, 5, {{"tip_conc", "O"}});
    EXPECT_THAT(
        Print("frxRptRep03")[0],
        HasText("|C1|2,00|800,00|C500|1,00|60,00|$ 60,00|C900|1,00|FIRMA :|TOTALES|$ 800,00|$ 60,00|"));
    variables["gBoAgrConcEst"] = false;
    EXPECT_THAT(Print("frxRptRep03")[0], HasText("|C500|1,00|30,00|$ 90,00|C500|1,00|30,00|C900|"));
    variables["gBoSaldoNeg"] = true;
    EXPECT_THAT(Print("frxRptRep03")[0], HasText("|30,00|$ -10,00|C900|"));
}

TEST_F(SlipDefinitions, EachEmployeeHasTheirOwnIntegratedSalary) {
    variables["gSmPaiEmpr"] = 5;
    AddRow(1, 1, 10);
    AddRow(2000, 1, 10);
    EXPECT_THAT(Print("frxRptRep03")[0], AllOf(HasText("|1|E1|11,20|"), HasText("|2.000|E2000|22.400,00|")));
}

TEST_F(SlipDefinitions, PageSlipsNameTheirOwnEmployee) {
    variables["gBoSaldos"] = true;
    AddRow(1, 1, 1000, {{"obs_erva", "Quincena"}});
    AddRow(1, kWithholding, 0);
    AddRow(1, 500, 30, {{"val_tota", 120}});
    AddRow(2, 1, 70);
    EXPECT_THAT(Print("frxRptRep18"),
                ElementsAre(AllOf(HasText("|COMPROBANTE|1| 1|E1|"), HasText("|1.000,00|Quincena|"),
                                  HasText("|1.000,00|30,00|970,00|SON|SON 970|")),
                            AllOf(HasText("|COMPROBANTE|2| 2|E2|"), HasText("|SON 70|"))));
    EXPECT_THAT(
        Print("frxRptRep27"),
        ElementsAre(AllOf(HasText("|C500|1|30,00|90,00|"), HasText("|SON 970|RTE1|")), HasText("|E2|")));
}

TEST_F(SlipDefinitions, LempiraSlipTotalsTheEarningsWhereTheDeductionsBegin) {
    AddEarnings(1, 2);
    AddRow(1, 500, 30);
    AddRow(2, 500, 5);
    EXPECT_THAT(
        Print("frxRptRep36"),
        ElementsAre(
            HasText(
                "|C2|L|200,00|Total Ingresos|L|300,00|Deducciones:|C500|L|30,00|Total Deducciones|L|30,00|Total Neto a Pagar|L|270,00|"),
            AllOf(Not(HasText("Deducciones:")), Not(HasText("Afiliación")), HasText("|L|-5,00|"))));
}

TEST_F(SlipDefinitions, ChequesSitOnThePrintedFormAndOnlyThosePrintedTakeANumber) {
    variables.insert({{"gBoCheques", true},
                      {"gInSecCheque", 700},
                      {"gDtFecPago", DateTime(2024, 3, 5)},
                      {"gStTipCheque", "B"}});
    for (int employee = 1; employee <= 3; ++employee) AddRow(employee, 1, employee * 1000);
    AddRow(3, 500, 0.5);
    AddRow(4, 1, 4000);
    // The first employee again, as when his rows fall in two work centres: still one cheque.
    AddRow(1, 2, 50);
    // The second is paid in cash, and the fourth has nothing to be paid: no cheque, and no number.
    cheques = {{1, 1000}, {2, 0}, {3, 2999.5}, {4, 0}};
    EXPECT_THAT(Print("frxRptRep22"),
                ElementsAre("|700|5|3|24|1.000,00|E1|SON 1000|701|5|3|24|2.999,50|E3|SON 2999,5|"));
    EXPECT_THAT(PlacesOf("2.999,50"), ElementsAre(QPointF(10 + 135.5, 10 + 74.6 + 16.1)));
}

TEST_F(SlipDefinitions, ContractsPaidInDifferentWaysAreNotAddedTogether) {
    variables.insert({{"gBoCheques", true}, {"gDtFecPago", DateTime(2024, 3, 5)}});
    AddRow(1, 1, 1000);
    AddRow(1, 1, 20, {{"nro_cont", "3"}});
    AddRow(1, 2, 300, {{"nro_cont", "2"}});
    variables["gBoEfectivo"] = true;
    EXPECT_THAT(Print("frxRptRep19"), ElementsAre(HasText("|E1|1.020,00|1|CHEQUE|1|E1|300,00|2|EFECTIVO|")));
}

}  // namespace
}  // namespace zolmar::vexora
