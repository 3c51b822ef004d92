/*
 * Checks the pay slip: the queries opened for an employee, the name, amounts and balance worked
 * out for the current row, and the net total. Moving the cursor of the slip triggers the
 * calculation through AfterScroll, which leaves its results in fields of data. Tests therefore
 * load rows, set the options, move the cursor and then read those fields. A changed option shows
 * no effect until the cursor moves again.
 */
#include "payroll_data/payroll_fixture.h"

namespace zolmar::vexora {
namespace {

// Builds a slip in memory that matches the rows in the database, since the calculation reads from
// both.
class PaySlip : public PayrollFixture {
protected:
    // Puts the rows in the payroll table and in the pay slip.
    void Load(std::initializer_list<Row> rows, const QString& salaryType = "F") {
        OpenReport(kAna, "2");
        data.paySlip.AbrirQuerysDesprendible();
        // The handler is taken off while rows are appended, as it would otherwise run on rows
        // without values. It is put back at the end, so the first move after Load calculates.
        const auto calculate = std::exchange(slip.AfterScroll, nullptr);
        slip.Open();
        for (const Row& row : rows) {
            Add(row);
            // The order must be that of the slip's fields, as the values are assigned by position.
            const VariantArray values{kCompany,       row.employee, row.code,     row.amount, row.date,  2,
                                      row.costCentre, row.contract, row.sequence, row.total,  salaryType};
            slip.Append();
            for (std::size_t at = 0; at < values.size(); ++at) slip.Fields()[at]->SetValue(values[at]);
            slip.Post();
        }
        slip.AfterScroll = calculate;
    }
    // Besides finding the row, this makes the slip calculate it.
    void GoTo(int code) { ASSERT_TRUE(slip.Locate("cod_conc", {code})); }

    SClientDataSet& slip = data.QryReportePDF;
};

TEST_P(PaySlip, EntitiesAreFetchedOnceAndAccountsForEachEmployee) {
    const OpenCounter entities(data.QryNmEntid), accounts(data.QryNmCuent);
    OpenReport(kLuis, "1");
    data.paySlip.AbrirQuerysDesprendible();
    EXPECT_TRUE(data.QryNmCuent.IsEmpty());
    OpenReport(kAna, "2");
    data.paySlip.AbrirQuerysDesprendible();
    EXPECT_EQ(data.QryNmCuent["cod_enti"].AsInteger(), 7);
    EXPECT_EQ(data.QryBiEmple["NOM_EMPL"].AsString(), "ANA");
    // Both counters cover two calls: the entities are kept from the first, while the accounts are
    // fetched again for the second employee.
    EXPECT_EQ(entities.count, 1);
    EXPECT_EQ(accounts.count, 2);

    // Once closed, the entities must be opened again, and that fails without their table.
    data.QryNmEntid.Close();
    database.Execute("DROP TABLE NM_ENTID");
    EXPECT_THAT([&] { data.paySlip.AbrirQuerysDesprendible(); }, FailsWith("Problemas al abrir NmEntid 2 "));
}

TEST_P(PaySlip, APositionIsItsCodeAndName) {
    EXPECT_EQ(data.paySlip.BuscarCargo(kCompany, kAna, "2"), "ANA001 ANALISTA");
    // A contract without a position gives this text, while one that doesn't exist gives an empty
    // string.
    EXPECT_EQ(data.paySlip.BuscarCargo(kCompany, kAna, "1"), "NADA00 NO ASIGNADO");
    EXPECT_EQ(data.paySlip.BuscarCargo(kCompany, kAna, "9"), "");
}

TEST_P(PaySlip, TheWithholdingRemarkStartsAtRte) {
    Add({.code = kTax, .remark = "Base 100 RTE 4%"});
    Add({.code = kTax, .remark = "sin marca", .table = "NM_HACUM"});
    const auto remark = [&](DateTime date, int code) {
        return data.paySlip.ObservacionRetencion(kAna, "2", date, code);
    };
    EXPECT_EQ(remark(kPayDay, kTax), "RTE 4%");
    EXPECT_EQ(remark(kPayDay, kLoan), "");
    EXPECT_EQ(remark(kPayDay.AddDays(-1), kTax), "");
    // The two look-ups that found nothing leave the last remark found in gStObsRete.
    EXPECT_EQ(data.gStObsRete, "RTE 4%");
    data.gTablaUsadaA = 'H';
    // A remark without the mark RTE is returned whole.
    EXPECT_EQ(remark(kPayDay, kTax), "sin marca");
}

TEST_P(PaySlip, AContributionNamesTheEntityInForce) {
    Load({{.code = kPension, .amount = 40}, {.code = kHealth}});
    GoTo(kPension);
    EXPECT_EQ(data.gStNomconce, "PENSIÓN FONDO VIEJO");
    EXPECT_EQ(data.gEXValDeducido, 40);
    EXPECT_EQ(data.gExValDevengado, 0);
    GoTo(kHealth);
    EXPECT_EQ(data.gStNomconce, "SALUD VIDA SANA");
    // Moving the end date alone changes the fund, so the entity is chosen by date when the row is
    // calculated.
    data.gfecHast = {2026, 4, 1};
    GoTo(kPension);
    EXPECT_EQ(data.gStNomconce, "PENSIÓN FONDO NUEVO");

    // With this query closed the calculation fails, and the error reaches whoever moves the
    // cursor.
    data.QryNmCuent2.Close();
    EXPECT_THAT([&] { slip.First(); }, FailsWith("1ra mitad: "));
}

TEST_P(PaySlip, TheBalanceDependsOnTableAndGrouping) {
    Load({{.code = kLoan, .amount = 100, .total = 5000},
          {.code = kLoan, .amount = 30, .sequence = 2, .total = 80}});
    const auto balance = [&] {
        // The options are read when a row is calculated, so the balance has to be worked out again
        // after a change.
        slip.First();
        return data.gstSaldo;
    };
    EXPECT_EQ(balance(), "");
    data.gBoSaldo = true;
    // The first sequence alone: 5000 - 100.
    EXPECT_EQ(balance(), "4.900,00");
    data.gTablaUsadaA = 'H';
    EXPECT_EQ(balance(), "0,00");
    data.gTablaUsadaA = 'P';
    data.gBoAgrupa = forms.groupsConcepts = true;
    // Grouped by concept, the figure is the sum of the two amounts, 100 + 30. By cost centre it is
    // the totals less the amounts, 5080 - 130 = 4950.
    EXPECT_EQ(balance(), "130,00");
    forms.grouping = ReportOptions::ByCostCentre;
    EXPECT_EQ(balance(), "4.950,00");
}

TEST_P(PaySlip, AnIntegralSalaryShowsItsFactor) {
    Load({{.code = kIntegral, .amount = 700}, {.code = kFactor, .amount = 300}}, "I");
    GoTo(kIntegral);
    // The factor is on a row of its own but shows beside the salary; on its own row it is 0, so it
    // doesn't appear twice.
    EXPECT_EQ(data.gExvalFactori, 300);
    GoTo(kFactor);
    EXPECT_EQ(data.gExvalFactori, 0);
}

TEST_P(PaySlip, TheNetIsTheSameHoweverTheRowsAreGrouped) {
    // Without rows the net is an empty text, not "$ 0,00".
    EXPECT_EQ(data.paySlipTotals.CalculaNeto().NetoAPag, "");
    // The tax of 0 must not inherit the pension's total.
    Load({{.amount = 60},
          {.amount = 40, .date = {2026, 3, 15}, .costCentre = 20},
          {.amount = 30, .sequence = 2},
          {.code = kPension, .amount = 30},
          {.code = kTax, .amount = 0}});
    for (const auto& [grouped, concepts, by] :
         {std::tuple{false, false, -1}, {true, false, -1}, {true, true, 1}, {true, true, 2}}) {
        data.gBoAgrupa = grouped;
        forms.groupsConcepts = concepts;
        forms.grouping = by;
        const TRegNeto net = data.paySlipTotals.CalculaNeto();
        // The earnings are 60 + 40 + 30 = 130 although they differ in date, cost centre and
        // sequence, and the pension takes off 30. The grouping may change how rows are read but
        // not these sums.
        EXPECT_EQ(std::tuple(net.Valdeve, net.Valdedu, net.Valneto), std::tuple(130, 30, 100)) << by;
        EXPECT_EQ(net.NetoAPag, "$ 100,00");
    }
    forms.grouping = ReportOptions::ByEmployee;
    slip.First();
    EXPECT_EQ(data.gExValDevengado, 130);
    // Load gives a quantity of 2 to each row, and the three salary rows are merged here: 3 × 2 =
    // 6.
    EXPECT_EQ(data.gsmCantid, 6);
}

ON_BOTH_ENGINES(PaySlip);

}  // namespace
}  // namespace zolmar::vexora
