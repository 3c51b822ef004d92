/*
 * Checks the figures computed from payroll tables: salaries, contribution base, row counts,
 * balances and single look-ups. Tests put rows in the database and call the parts of the shared
 * data module. Results also depend on state outside the arguments, such as the dates and table
 * letter in data and the filter and grouping in forms, so a test changes one of these and repeats
 * the same call. Within a test the rows pile up, and the order of the steps matters.
 */
#include "payroll_data/payroll_fixture.h"

namespace zolmar::vexora {
namespace {

using Computations = PayrollFixture;

// The latest date not after the one asked for wins, then the highest RMT_HSUE: for 1 January 2026
// that is 300, not 200, and the 3 on the older row doesn't help it. Before any history the
// contract's own salary is used.
TEST_P(Computations, LastSalaryComesFromHistoryThenFromAnActiveContract) {
    Insert("NM_HSUEL", "COD_EMPL, NRO_CONT, RMT_HSUE, FEC_NOVE, SUE_BASI",
           {{kAna, "2", 3, DateTime(2025, 1, 1), 100},
            {kAna, "2", 1, DateTime(2026, 1, 1), 200},
            {kAna, "2", 2, DateTime(2026, 1, 1), 300}});
    EXPECT_EQ(data.salaries.UltimoSueldo(kAna, "2", {2026, 1, 1}), 300);
    EXPECT_EQ(data.salaries.UltimoSueldo(kAna, "2", {2025, 12, 31}), 100);
    EXPECT_EQ(data.salaries.UltimoSueldo(kAna, "2", {2024, 1, 1}), 3000000);
    EXPECT_EQ(data.salaries.UltimoSueldo(kAna, "1", kPayDay), 0);
}

TEST_P(Computations, DailySalaryIsThatOfThePreviousTwoMonths) {
    // The month asked for opens the two-month period before that of the date: January and February
    // both go to November, March and April to January. The day is kept, or cut to the month's end,
    // as when 31 December gives 30 September.
    const std::pair<DateTime, DateTime> lookUps[] = {
        {{2024, 2, 15}, {2023, 11, 15}}, {{2025, 1, 31}, {2024, 11, 30}}, {{2024, 12, 31}, {2024, 9, 30}},
        {{2026, 3, 31}, {2026, 1, 31}},  {{2026, 4, 30}, {2026, 1, 30}},
    };
    for (const auto& [date, asked] : lookUps) {
        EXPECT_EQ(data.salaries.ObtenerSDI(kAna, "2", date), 0);
        EXPECT_EQ(data.QryNmSaDin.ParamByName("fec_acum").value, asked);
    }
    const DateTime from(2026, 1, 1), to(2026, 2, 28);
    // Both rows cover the same two months; the 90.25 expected is on the one with the later
    // FEC_PROC.
    Insert("NM_SADIN", "COD_EMPL, NRO_CONT, FEC_PROC, FEC_INIC, FEC_FINA, VAL_SDIS",
           {{kAna, "2", from, from, to, 80.5}, {kAna, "2", to, from, to, 90.25}});
    EXPECT_EQ(data.salaries.ObtenerSDI(kAna, "2", kPayDay), 90.25);
}

TEST_P(Computations, ContributionBaseAddsBothTablesAndIsCapped) {
    QString text;
    const auto base = [&](double basic = 1234.5) {
        return data.salaries.CalculaSueldoImponible(kAna, "2", basic, text);
    };
    EXPECT_EQ(base(), 1234.5);
    // The result keeps its decimals while the text is rounded, with halves going to the even
    // neighbour: 1234.5 gives 1.234 and 1235.5 gives 1.236.
    EXPECT_EQ(text, "1.234,00");
    base(1235.5);
    EXPECT_EQ(text, "1.236,00");

    Add({.code = kHealth, .total = 700000.126});
    EXPECT_EQ(base(), 0) << "no cap is a cap of 0";
    // The cap is the product of these two values, 25 × 100000 = 2500000.
    Insert("NM_PARAM", "IBC_MAXI", {{25}});
    Insert("NM_EPARD", "UVT_VALO", {{100000}});
    EXPECT_EQ(base(), 700000.126);

    Add({.code = kPension, .total = 1000000});
    // Once pension rows exist they set the base in place of the health one: 1000000 from each
    // table makes 2000000. The next row is dated before gFecDesd and stays out.
    Add({.code = kPension, .total = 1000000, .table = "NM_ACUMU"});
    Add({.code = kPension, .total = 9000000, .date = {2026, 2, 28}});
    EXPECT_EQ(base(), 2000000);
    data.gFecDesd = {2026, 2, 28};
    // The February row now counts, and the sum of 11000000 is cut to the cap.
    EXPECT_EQ(base(), 2500000);
    EXPECT_EQ(text, "2.500.000,00");

    // Without a pension concept the base comes from the health row, rounded to two decimals:
    // 700000.126 becomes 700000.13.
    database.Execute("UPDATE NM_PARCO SET COD_PENS = NULL WHERE COD_EMPR = 70");
    EXPECT_EQ(base(), 700000.13);
}

TEST_P(Computations, RowsAreCountedInTheScreensTableUnderItsFilter) {
    for (const int sequence : {1, 2, 3}) Add({.code = kPension, .sequence = sequence, .table = "NM_ACUMU"});
    Add({.code = kPension, .date = {2026, 2, 28}, .table = "NM_ACUMU"});
    Add({.code = kPension, .contract = "O'1"});
    Add({.table = "NM_ACUMU"});
    const auto count = [&](int code, const QString& contract = "2") {
        return data.counters.NroRegistros(kAna, contract, code, data.gFecDesd, kPayDay);
    };
    // The quote in the contract number has to reach the database as data and not end the string.
    EXPECT_EQ(count(kPension, "O'1"), 1);
    ShowTable(1);
    // Three of the four pension rows in this table count, as the February one lies before
    // gFecDesd.
    EXPECT_EQ(count(kPension), 3);
    EXPECT_EQ(count(kSalary), 0);
    forms.condition = " (P.SEC_CONC > 1)";
    EXPECT_EQ(count(kPension), 2);

    forms.condition = "P.ACT_HORA > :PDT_ACT_HORA_INIC AND P.COD_EMPR = :P_COD_EMPR";
    // The statement must mention the parameter before ParamByName can find it. Its value is set on
    // the payroll query, from where the count has to take it.
    payroll.AddSQL(":PDT_ACT_HORA_INIC");
    payroll.ParamByName("PDT_ACT_HORA_INIC").value = data.gFecDesd;
    EXPECT_EQ(count(kPension), 3);
}

TEST_P(Computations, TheContractLookUpFollowsTheReportQuery) {
    OpenReport(kLuis, "1");
    // Nothing is called between opening the report and this check, so the opening itself must
    // refresh both the count and the contract.
    EXPECT_EQ(data.gInQryRecordCount, 1);
    EXPECT_EQ(data.QryNmContr["sue_basi"].AsFloat(), 1500000);
    OpenStatement(data.QryReportes, "SELECT COD_EMPL FROM NM_CONTR WHERE COD_EMPR = 70");
    EXPECT_EQ(data.gInQryRecordCount, 3);
    EXPECT_EQ(data.QryNmContr["sue_basi"].AsFloat(), 1500000);
}

TEST_P(Computations, BalancesComeFromTheContractsNovelties) {
    Insert("NM_NOVED", "COD_EMPL, NRO_CONT, COD_CONC, SEC_CONC, SAL_NOVE",
           {{kAna, "2", kLoan, 1, 500},
            {kAna, "2", kLoan, 2, 70},
            {kAna, "2", kTax, 1, 9},
            {kAna, "1", kLoan, 3, 1}});
    Balances& balances = data.balances;
    // Before AbrirNovedades has run there is nothing to add up, which gives 0 and no error.
    EXPECT_EQ(balances.CalculaSaldoTotal(kAna, kLoan), 0);
    const OpenCounter opens(data.QryNmNoved);
    balances.AbrirNovedades(kCompany, kAna, "2");
    // The same company, employee and contract must not open the query again.
    balances.AbrirNovedades(kCompany, kAna, "2");
    EXPECT_EQ(opens.count, 1);
    // Sequences 1 and 2 add up to 500 + 70; the 1 belongs to contract "1" and stays out.
    EXPECT_EQ(balances.CalculaSaldoTotal(kAna, kLoan), 570);
    EXPECT_EQ(balances.CalculaSaldo(kAna, kLoan, 2), 70);
    EXPECT_EQ(balances.CalculaSaldo(kAna, kTax, 1), 0) << "that concept carries no balance";
    EXPECT_EQ(balances.CalculaSaldoGrup(kAna, kLoan, 2), 70);
    forms.groupsConcepts = true;
    // When concepts are grouped, asking for sequence 2 gives the 500 of sequence 1, not the sum of
    // 570.
    EXPECT_EQ(balances.CalculaSaldoGrup(kAna, kLoan, 2), 500);
    balances.AbrirNovedades(kCompany, kLuis, "1");
    EXPECT_FALSE(balances.HasNovelties());
}

TEST_P(Computations, ALoansBalanceInACostCentreIsItsTotalLessWhatIsPaid) {
    Add({.code = kLoan, .amount = 100, .total = 1000});
    Add({.code = kLoan, .amount = 50, .sequence = 2, .total = 300});
    Add({.code = kLoan, .amount = 1, .sequence = 3, .total = 9, .costCentre = 20});
    // Sequence 2 alone: 300 - 50 = 250. Grouped, the sequences of centre 10 join: 1300 - 150 =
    // 1150, without the row of centre 20.
    EXPECT_EQ(data.balances.SaldoPrestamoCcos(kAna, "2", kLoan, 2, 10, kPayDay), 250);
    forms.groupsConcepts = true;
    EXPECT_EQ(data.balances.SaldoPrestamoCcos(kAna, "2", kLoan, 2, 10, kPayDay), 1150);
    data.gTablaUsadaA = 'H';
    EXPECT_EQ(data.balances.SaldoPrestamoCcos(kAna, "2", kLoan, 2, 10, kPayDay), 0);
}

TEST_P(Computations, ASingleValueIsLookedUpInTheCompanyUnlessOneIsNamed) {
    Counters& counters = data.counters;
    // A value may bring its own operator, and text brings its own quotes.
    EXPECT_EQ(counters.BuscarDato("nom_conc", "nm_conce", {"cod_conc", "tip_conc"}, {"> 55", "'E'"}),
              "PRÉSTAMO");
    // Tag supplies the company when the columns don't name one, so under 71 concept 60 gives null.
    // Naming COD_EMPR, as below, overrides it.
    application.Tag = 71;
    EXPECT_TRUE(counters.BuscarDato("nom_conc", "nm_conce", {"cod_conc"}, {"60"}).IsNull());
    EXPECT_EQ(counters.BuscarDato("nom_conc", "nm_conce", {"COD_EMPR", "cod_conc"}, {"70", "1"}), "SUELDO");
}

ON_BOTH_ENGINES(Computations);

}  // namespace
}  // namespace zolmar::vexora
