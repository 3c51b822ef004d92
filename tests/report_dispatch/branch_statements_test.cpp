// Every variant of every branch's statement, against sums taken straight from the tables.
#include "platform/runtime/formats.h"
#include "report_dispatch/dispatch_fixture.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::DoubleNear;
using testing::ElementsAre;

// One way of filling in the options and the reports it must produce. Both lists are separated by
// spaces, and the first box must be the report's own, because Choose looks at boxes[0] to decide
// what else the report needs.
struct Variation {
    QString boxes;
    QString reports;
    const char* choice = nullptr;  // a radio group, put on its second item
};

// Each of these hands over every selected amount exactly once.
const std::vector<Variation> kWholePayroll{
    {"ChckBxChequesA", "frxRptRep22"},
    {"ChckBxChequesB", "frxRptRep22"},
    {"ChckBxResumen02", "frxRptRep17"},
    {"ChckBxResumen04", "frxRptRep20"},
    {"ChckBxColumnares1", "FrxRptRep04"},
    {"ChckBxColumnares2", "frxRptRep05"},
    {"ChckBxColumnares3", "frxRptRep07"},
    {"ChckBxControl2", "frxRptRep06"},
    {"ChckBxControl3", "frxRptRep18"},
    {"ChckBxControl4", "frxRptRep19"},
    {"ChckBxControl5", "frxRptRep24"},
    {"ChckBxControl6", "frxRptRep27"},
    {"ChckBxAlfabetico", "frxRptRpreA"},
    {"ChckBxAlfabetico ChkAgrupaConcAlfa", "frxRptRpreA"},
    {"ChckBxListados1", "frxRptRpren"},
    {"ChckBxListados1 ChkAgrContratos", "frxRptRpren"},
    {"ChckBxListados1 CBAgruparConceptosIdentificacion", "frxRptRpren"},
    {"ChckBxListados2", "frxRptRep01"},
    {"ChckBxListados8", "frxRptRep26"},
    {"ChckBxListados3", "frxRptRep16"},
    {"ChckBxListados3", "frxRptRep16", "RgrOrden"},
    {"ChckBxListados4", "frxRptRep10"},
    {"ChckBxListados5", "frxRptRep15"},
    {"ChckBxListados6", "frxRptRprco"},
    {"ChckBxListados10", "frxRptRep34"},
    {"ChckBxListados10", "frxRptRep34", "RgpOrdPeriodos"},
    {"ChkJerarquico", "frxRptRjerar"},
    {"ChbDespHonduras", "frxRptRep36"},
    {"ChckBxListados7 ChckBxListados7Page", "frxRptRep03"},
    {"ChckBxListados7 ChckBxListados7Page CBAgruparConceptosstandar", "frxRptRep03"},
    {"ChckBxListados7 ChckBXPeriodo", "frxRptRep03"},
    {"ChckBxListados7 ChckBXPeriodo CBAgruparConceptosstandar", "frxRptRep03"},
};

struct Scene {
    int company;
    const char* table;
    // Whether the concepts of the company's prototype are left out. Enter sets the option box from
    // it and Expected applies the same rule in SQL, so both sides change together.
    bool excludesPrototype = true;
};

// The exclusion is off in two scenes, one on table H and one on table P, so the statements are
// checked with it and without it.
const std::vector<Scene> kScenes{
    {kMainCompany, "P"},    {kMainCompany, "H", false},    {kChileanCompany, "A"}, {kHonduranCompany, "P"},
    {kFlaggedCompany, "A"}, {kFlaggedCompany, "P", false}, {kUnionCompany, "P"},   {kUnionCompany, "H"},
};

struct BranchStatements : DispatchTest {
    // The screen leaves one employee out and the range takes one fortnight, so both must be honoured.
    void Enter(const Scene& entered) {
        // The order counts here. Start fills in its own dates and an empty filter, which the lines
        // below replace, and the latest date can only be read once the table's name is known.
        scene = entered;
        Start(scene.company, scene.table);
        Filter({{"COD_EMPL", Comparison::Different, {+kPaidInCash}}});
        table = TableOfLetter(*scene.table).name;
        day = database.Value("SELECT MAX(fec_acum) FROM " + table + " WHERE cod_empr = :c", {scene.company})
                  .AsDateTime();
        // The second half of the latest month: a last date of 31/03/2026 gives 16/03/2026 to
        // 31/03/2026.
        SetDates(DateToStr(DateTime(day.Year(), day.Month(), 16)), DateToStr(day));
        Options().ChkBExcluirProto->setChecked(scene.excludesPrototype);
    }

    // Works out the expected figure straight from the scene's table, leaving out the same employee
    // as the screen. It compares with the last date alone while the reports take a range, so the
    // two agree only as long as the table has no other date from the 16th up to that day. A column
    // found in both p and c, such as cod_conc, needs its prefix in the value and the condition.
    double Expected(const QString& value, const QString& condition = "1=1") {
        // The last parameter switches the exclusion. With 0 the test 1 = :x fails, the subquery is
        // empty and NOT IN keeps every row; with 1 the prototype's concepts drop out.
        return database
            .Value(
                "SELECT " + value + " FROM " + table +
                    " p JOIN nm_conce c ON c.cod_empr = p.cod_empr AND c.cod_conc = p.cod_conc"
                    " WHERE p.cod_empr = :c AND p.fec_acum = :d AND p.cod_empl <> :e AND " +
                    condition +
                    " AND p.cod_conc NOT IN (SELECT t.cod_conc FROM nm_proto t, pe_confi f WHERE t.cod_empr ="
                    " p.cod_empr AND f.cod_empr = p.cod_empr AND t.cod_prot = f.cod_proe AND 1 = :x)",
                {scene.company, day, +kPaidInCash, int{scene.excludesPrototype}})
            .AsFloat();
    }
    // The sum is queried when the matcher is built, so it belongs to the scene entered at that
    // moment. The tolerance absorbs rounding in the floating-point addition.
    auto IsTotal(const QString& condition = "1=1") {
        return DoubleNear(Expected("SUM(val_acum)", condition), 0.01);
    }

    void Choose(const Variation& variation) {
        const QStringList boxes = variation.boxes.split(u' ');
        Tick(boxes);
        // Tick unticks only what gArrCheckBox holds, so these two are written on or off each time
        // and cannot carry over from the variation before.
        for (QCheckBox* option : {Options().CBAgruparConceptosstandar, Options().ChckBXPeriodo})
            option->setChecked(boxes.contains(option->objectName()));
        // Back to the first item before a variation may pick the second. The two ChckBxListados10
        // entries thus run with item 0 and then with item 1.
        Options().RgpOrdPeriodos->SetItemIndex(0);
        if (variation.choice) Find<RadioGroup>(Options(), variation.choice).SetItemIndex(1);
        // The cheque dialog opens during Accept, so its answer has to be prepared beforehand. The
        // alphabetical report prints nothing until its own query button has been used.
        if (boxes[0].contains("Cheques")) WillPayByCheque();
        if (boxes[0] == "ChckBxAlfabetico") Narrow(*Options().ZSDBQbe1);
    }
    // Gives a report that has its own query button the same restriction Enter put on the screen,
    // so that Expected holds for it too.
    void Narrow(TZSDBQbe& button) {
        button.SetCriteria({{{"COD_EMPL", Comparison::Different, {+kPaidInCash}}}});
        button.Zquery();
    }

    // Runs one report, and gives the total of that column as it stood at the output.
    double Run(const QStringList& boxes, const QString& report, SClientDataSet& rows, const QString& column) {
        // Stays at -1 if the output is never reached, so a missing report cannot pass for one
        // whose total is zero.
        double total = -1;
        // An empty list keeps the boxes already ticked, for callers that had to use a query button
        // between ticking and accepting.
        if (!boxes.isEmpty()) Tick(boxes);
        atOutput = [&] { total = Total(rows, column); };
        EXPECT_THAT(Accept(), ElementsAre(report));
        // The callback refers to this call's local variables, so it must not outlive the call.
        atOutput = nullptr;
        return total;
    }

    // Enters each scene afresh and then runs the check, which reads scene, table and day from the
    // fixture. Errors are collected after each scene, so a failure is reported under the scene
    // that caused it.
    void ForEveryScene(const std::function<void()>& check) {
        for (const Scene& each : kScenes) {
            SCOPED_TRACE(testing::Message() << "company " << each.company << ", table " << each.table);
            Enter(each);
            check();
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
    }

    Scene scene{};
    QString table;
    DateTime day;
};
ON_BOTH_ENGINES(BranchStatements);

TEST_P(BranchStatements, HandOverEverySelectedAmountOnce) {
    ForEveryScene([&] {
        // Without this, a scene with no rows would compare zero with zero and prove nothing.
        ASSERT_GT(Expected("SUM(val_acum)"), 0);
        atOutput = [&] {
            SClientDataSet& rows = Data().QryReportes;
            EXPECT_THAT(Total(rows, "val_acum"), IsTotal());
            // This report also carries the end of the date range in its rows, whichever grouping
            // or period option is ticked.
            if (outputs.last() == "frxRptRep03") {
                EXPECT_EQ(rows["FEC_HAST"].AsDateTime(), day);
            }
        };
        for (const Variation& variation : kWholePayroll) {
            SCOPED_TRACE(variation.boxes.toStdString());
            Choose(variation);
            // Joining the names makes the comparison cover the whole run: a second report, or
            // none, gives a different text.
            EXPECT_EQ(Accept().join(u' '), variation.reports);
        }
    });
}

TEST_P(BranchStatements, SummariesAgreeWithTheTables) {
    ForEveryScene([&] {
        SClientDataSet& rows = Data().QryReportes;
        // For the union company these two summaries are other reports, fed from a dataset of the
        // catalogue, and both must carry the full total. Elsewhere the second one is checked on
        // its income column, which covers only concepts of type I.
        if (scene.company == kUnionCompany) {
            SClientDataSet& sums = Catalogue().QryNmPreno_Qvt;
            EXPECT_THAT(Run({"ChckBxResumen01"}, "frxRptRep11_Qvt", sums, "VAL_ACUM"), IsTotal());
            EXPECT_THAT(Run({"ChckBxResumen03"}, "frxRptRep02_Qvt", sums, "VAL_ACUM"), IsTotal());
        } else {
            EXPECT_THAT(Run({"ChckBxResumen01"}, "frxRptRep11", rows, "val_acum"), IsTotal());
            EXPECT_THAT(Run({"ChckBxResumen03"}, "frxRptRep02", rows, "VAL_INGR"), IsTotal("tip_conc = 'I'"));
        }
        EXPECT_EQ(Catalogue().gInCountEmpl, Expected("COUNT(DISTINCT cod_empl)"));
        EXPECT_THAT(Run({"ChckBxResumen06"}, "frxRptRep23", rows, "VAL_EGRE"), IsTotal("tip_conc = 'E'"));
        // The same counter holds distinct concepts after this report, where it held distinct
        // employees after the one before, so it has to be read between runs.
        EXPECT_EQ(Catalogue().gInCountEmpl, Expected("COUNT(DISTINCT p.cod_conc)"));

        for (const auto& [box, report] :
             {std::pair{"ChckBxResumen05", "frxRptRep21"}, {"ChckBxResumen07", "frxRptRep25"}}) {
            // Tick first, then query, then run with no boxes, so that Run does not touch the
            // choice made here.
            Tick({box});
            Narrow(*Options().ZSDBQbe3);
            EXPECT_THAT(Run({}, report, Data().QryNmAux03, "val_acum"), IsTotal());
        }
    });
}

TEST_P(BranchStatements, PaymentReportsAgreeWithTheTables) {
    ForEveryScene([&] {
        SClientDataSet& rows = Data().QryReportes;
        EXPECT_THAT(Run({"ChckBxEntidades"}, "frxRptRep09", Data().QryReportesAux, "val_acum"), IsTotal());

        // Income minus deductions, for contracts paid by method G that have a bank account: 1000
        // of income and 200 of deductions give 800. Concepts of other types yield NULL, which SUM
        // skips. EXISTS keeps a contract with two accounts from being counted twice.
        const double deposited = Expected(
            "SUM(CASE tip_conc WHEN 'I' THEN val_acum WHEN 'E' THEN -val_acum END)",
            "EXISTS (SELECT 1 FROM nm_cuent k WHERE k.cod_empr = p.cod_empr AND k.cod_empl = p.cod_empl"
            " AND k.nro_cont = p.nro_cont AND k.tip_enti = 'BAN') AND EXISTS (SELECT 1 FROM nm_contr k"
            " WHERE k.cod_empr = p.cod_empr AND k.cod_empl = p.cod_empl AND k.nro_cont = p.nro_cont"
            " AND k.for_pago = 'G')");
        // Grouping may change the lines but not the money, so both settings must reach the same
        // sum.
        for (const int grouping : {0, 1}) {
            Options().RgpNetoBancoAgrup->SetItemIndex(grouping);
            EXPECT_NEAR(Run({"ChckBxControl10"}, "frxRptRep33", Catalogue().CdsNetoBanco, "NET_PAGO"),
                        deposited, 0.01);
        }

        Options().EdtTopAltos->setValue(3);
        Options().EdtTopBajos->setValue(2);
        Run({"ChckBxControl9"}, "frxRptRep32", rows, "NET_PAGO");
        const std::vector<double> net = Column(rows, "NET_PAGO");
        ASSERT_EQ(net.size(), 5u);
        // The three highest come first in falling order, then the two lowest in rising order: 900,
        // 700, 600, 100, 200 passes. The strict comparison in the middle keeps the two groups
        // apart.
        EXPECT_TRUE(net[0] >= net[1] && net[1] >= net[2] && net[2] > net[4] && net[4] >= net[3]);
        EXPECT_EQ(Column(rows, "COD_EMPL")[0], kManager);
    });
}

TEST_P(BranchStatements, ControlsFindTheOddCases) {
    ForEveryScene([&] {
        SClientDataSet& rows = Data().QryReportes;
        // Run adds up the codes in the column. As the codes are positive, the sum equals this one
        // only if no other employee is listed; the next check relies on the same.
        EXPECT_EQ(Run({"ChckBxControl7"}, "frxRptRep30", rows, "cod_empl"), kTwoContracts);
        EXPECT_EQ(Run({"ChckBxControl8"}, "frxRptRep31", rows, "cod_terc"), kMissingThirdParty);

        for (const auto& [box, report] :
             {std::pair{"ChckBxEmplSinLiqu", "frxRptRep12"}, {"ChckBxEmplSinLiquCC", "frxRptRep35"}}) {
            Tick({box});
            // Offers one employee without payroll and one who has it, so the report must drop the
            // second by itself.
            Options().ZSDBQbe4->SetCriteria(
                {{{"COD_EMPL", Comparison::List, {+kWithoutPayroll, +kManager}}}});
            Options().ZSDBQbe4->Zquery();
            EXPECT_EQ(Run({}, report, rows, "cod_empl"), kWithoutPayroll);
        }

        // With the second box ticked, the first one leads to a different report from the one in
        // kWholePayroll.
        Tick({"ChckBxControl4", "ChBDcuen"});
        atOutput = [&] {
            EXPECT_TRUE(rows.Locate("cod_empl;ban_cuen", {+kWithoutAccount, "N"}));
            EXPECT_TRUE(rows.Filtered());
        };
        EXPECT_THAT(Accept(), ElementsAre("frxRptRep29"));
        // The filter belongs to that one report. The dataset is shared, so a filter left on would
        // hide rows from the reports that follow.
        EXPECT_FALSE(rows.Filtered());
    });
}

TEST_P(BranchStatements, OnlyTheUnionsRepresentativeGetsItsCodes) {
    for (const bool tracksThirdParties : {false, true}) {
        Enter({kUnionCompany, "P"});
        // The codes must come out the same whichever of the two values this setting has.
        Data().gStDigfDian = tracksThirdParties ? "S" : "0";
        // Gives salary the indemnity code as its union equivalent, so a line that was translated
        // can be told from one that was not.
        database.Execute("UPDATE nm_conce SET hom_sind = :other WHERE cod_conc = :salary",
                         {+kIndemnity, +kSalary});
        const double salary = Expected(
            "SUM(val_acum)", QString("p.cod_conc = %1 AND cod_empl = %2").arg(kSalary).arg(kUnionDelegate));

        for (const QString box :
             {"ChckBxResumen01", "ChckBxResumen03", "ChckBxListados1", "ChckBxListados6"}) {
            Tick({box});
            ASSERT_EQ(Accept().size(), 1);
            SClientDataSet& rows = box.contains("Resumen") ? Catalogue().QryNmPreno_Qvt : Data().QryReportes;
            // Only translated lines can show this code. Finding exactly the delegate's salary
            // proves that the delegate was translated and that nobody else was.
            rows.SetFilter(QString("cod_conc = %1").arg(kIndemnity));
            rows.SetFiltered(true);
            EXPECT_THAT(Column(rows, "val_acum"), ElementsAre(salary)) << box.toStdString();
            // The datasets are reused by the next box, so the filter has to come off first.
            rows.SetFiltered(false);
        }
    }
}

TEST_P(BranchStatements, LinesThatTieOnTheirOrderFollowTheirDate) {
    Enter({kMainCompany, "P"});
    const DateTime secondHalf(day.Year(), day.Month(), 16);
    // Widens the range to the whole month, because ties need the same line in both fortnights.
    SetDates(DateToStr(DateTime(day.Year(), day.Month(), 1)), DateToStr(day));
    // PostgreSQL puts a changed row after the others, so the later fortnight now comes first.
    database.Execute("UPDATE nm_preno SET obs_erva = obs_erva WHERE fec_acum < :d", {secondHalf});
    const struct {
        Variation variation;
        QStringList order;  // the report's own
    } cases[] = {
        {{"ChckBxListados7", "frxRptRep03"}, {"cod_empl", "nro_cont", "cod_ccos", "cod_conc", "sec_conc"}},
        {{"ChckBxListados7 CBAgruparConceptosstandar", "frxRptRep03"},
         {"cod_empl", "nro_cont", "cod_acum", "cod_conc"}},
        {{"ChckBxControl3", "frxRptRep18"}, {"cod_empl", "nro_cont", "cod_conc"}},
        {{"ChckBxControl6", "frxRptRep27"}, {"cod_empl", "nro_cont", "cod_conc"}},
        {{"ChbDespHonduras", "frxRptRep36"}, {"cod_empl", "nro_cont", "cod_ccos", "cod_conc"}},
    };
    for (const auto& [variation, order] : cases) {
        SCOPED_TRACE(variation.boxes.toStdString());
        Choose(variation);
        int ties = 0;
        atOutput = [&] {
            SClientDataSet& rows = Data().QryReportes;
            // Two neighbouring rows tie when they agree in every column of the report's order;
            // only then may the date decide between them.
            const auto tied = [&](int row) {
                for (const QString& column : order)
                    if (rows.ValueAt(row, rows[column]) != rows.ValueAt(row - 1, rows[column])) return false;
                return true;
            };
            const auto date = [&](int row) { return rows.ValueAt(row, rows["fec_acum"]).AsDateTime(); };
            // Starts at the second row, as each row is compared with the one above it.
            for (int row = 1; row < rows.RecordCount(); ++row) {
                if (!tied(row)) continue;
                ++ties;
                EXPECT_LE(date(row - 1).Seconds(), date(row).Seconds()) << "row " << row;
            }
        };
        EXPECT_EQ(Accept().join(u' '), variation.reports);
        // Without a single tie the date check would never have run, so the case would prove
        // nothing.
        EXPECT_GT(ties, 0);
    }
}

TEST_P(BranchStatements, NamesakesAreNotInterleaved) {
    // With one name for everybody, sorting by name alone leaves the lines of different employees
    // free to mix.
    database.Execute("UPDATE bi_emple SET nom_empl = 'ANA', ape_empl = 'DIAZ'");
    Enter({kMainCompany, "P"});
    Choose({"ChckBxListados3", "", "RgrOrden"});
    Accept();
    // Narrows the rows to the cost centre of the current record, since the codes may start again
    // in the next one. Within it the codes must never fall; repeated codes are fine, as an
    // employee has several lines.
    Data().QryReportes.SetFilter("cod_ccos = " + Data().QryReportes["cod_ccos"].AsString());
    Data().QryReportes.SetFiltered(true);
    EXPECT_TRUE(std::ranges::is_sorted(Column(Data().QryReportes, "cod_empl")));
}

}  // namespace
}  // namespace zolmar::vexora
