// The listings by employee, the payroll sheets and the control listings.
#include <map>

#include "end_to_end/printing_fixture.h"

namespace zolmar::vexora {
namespace {

using testing::AllOf;
using testing::Not;

struct Listings : PrintingTest {
    // `line` gives what a key's totals must read.
    void ExpectEach(const QString& text, const QString& key, const std::function<QString(const Pay&)>& line) {
        // Takes the expected groups from the database and stops at the first whose line is
        // missing, so a broken report gives one failure and not hundreds. The failure is not
        // fatal, and the test goes on with its next report.
        for (const Pay& pay : PaysBy(key))
            if (!text.contains(line(pay)))
                return ADD_FAILURE() << line(pay).toStdString() << " is not in\n"
                                     << text.left(2500).toStdString();
    }
    // The line is the caption, a blank and the group's amounts as Shown() writes them. An empty
    // caption leaves the blank in front, so the first amount cannot match the tail of a longer
    // one.
    void ExpectTotals(const QString& text, const QString& key, const QString& caption) {
        ExpectEach(text, key, [&](const Pay& pay) { return caption + " " + Shown(pay); });
    }
    QString Line(int employee) { return QString::number(employee) + " " + NameOf(QString::number(employee)); }

    // An open payroll is of one company, so grouping by company gives a single group: the grand
    // total.
    const QString kEmployee = "p.cod_empl", kAll = "p.cod_empr";
    // The blank keeps the two codes apart; without it, centre 1 with employee 23 and centre 12
    // with employee 3 would be one group.
    const QString kCentreAndEmployee = "p.cod_ccos || ' ' || p.cod_empl";
    const QStringList kEveryForm{"ChckBxCheques", "ChckBxEfectivo", "ChckBxConsigna", "ChckBxDesprendible"};
};
ON_BOTH_ENGINES(Listings);

TEST_P(Listings, ByEmployeeAddUpInEveryPayroll) {
    const QString identification = "TOTAL IDENTIFICACION.......", general = "TOTAL GENERAL.......";
    // The key says how finely the report must add up: by contract as a rule of its plain form, by
    // employee once contracts are grouped. Where the last field is left out, no grand total is
    // looked for.
    const struct {
        QString report;
        QStringList boxes;
        QString title, key, caption, grandCaption;
    } cases[] = {
        {"frxRptRpren", {"ChckBxListados1"}, "x Identificación", kByContract, identification, general},
        {"frxRptRpren",
         {"ChckBxListados1", "CBAgruparConceptosIdentificacion", "ChkAgrContratos"},
         "x Identificación",
         kEmployee,
         identification,
         general},
        {"frxRptRpreA", {"ChckBxAlfabetico"}, "Listado Alfabetico", kByContract, "TOTAL CONTRATO", general},
        {"frxRptRpreA",
         {"ChckBxAlfabetico", "ChkAgrupaConcAlfa", "ChckBxFecAnti"},
         "Fecha Antiguedad: ",
         kEmployee,
         "TOTAL IDENTIFICACION",
         general},
        {"frxRptRjerar", {"ChkJerarquico"}, "Jerarquico", kByContract, identification, "TOTAL NÓMINA......."},
        {"frxRptRjerar",
         {"ChkJerarquico", "ChkAgrupaConcJerar"},
         "Dependencia: ",
         kByContract,
         identification,
         "TOTAL NÓMINA......."},
        {"frxRptRep01", {"ChckBxListados2"}, " de Empleados", kCentreAndEmployee, "Total por Identificacion"},
        {"frxRptRep26", {"ChckBxListados8"}, " de empleados", kCentreAndEmployee, "Total por Identificacion"},
        {"frxRptRep16", {"ChckBxListados3", "ChckBxSueDia"}, "Diario", kCentreAndEmployee, "NETO A PAGAR"},
    };
    for (const Payroll& each : EveryPayroll()) {
        Open(each);
        for (const auto& listing : cases) {
            SCOPED_TRACE(QString("%1 %2 %3")
                             .arg(each.company)
                             .arg(each.table, listing.boxes.join(u' '))
                             .toStdString());
            // Balances are asked for in every case, so the totals must hold with that option on as
            // well.
            const QString text =
                Print(listing.report, listing.boxes + QStringList{"CBSaldos"}, [](TFrmRep& form) {
                    // The alphabetical list goes by the names in its selector, so these are
                    // queried for it alone. This relies on the boxes having been ticked by the
                    // time the function is called.
                    if (form.ChckBxAlfabetico->isChecked()) form.ZSDBQbe1->Zquery();
                });
            EXPECT_TRUE(text.contains(listing.title));
            ExpectTotals(text, listing.key, listing.caption);
            if (!listing.grandCaption.isEmpty()) ExpectTotals(text, kAll, listing.grandCaption);
        }
    }
}

TEST_P(Listings, SheetsAndPaymentFormsAddUpInEveryPayroll) {
    const auto net = [](const QString& caption) {
        // Copies the caption, because the function returned outlives the parameter.
        return [=](const Pay& pay) { return caption + Shown(pay.Net()); };
    };
    for (const Payroll& each : EveryPayroll()) {
        SCOPED_TRACE(QString("%1 %2").arg(each.company).arg(each.table).toStdString());
        Open(each);
        ExpectEach(Print("frxRptRep10", {"ChckBxListados4"}), kEmployee, net({}));
        ExpectEach(Print("frxRptRep15", {"ChckBxListados5"}), kEmployee, net("NETO A PAGAR "));
        ExpectEach(Print("frxRptRprco", {"ChckBxListados6"}), kAll, [](const Pay& pay) {
            // This report gives the plain sum of earnings and deductions as its total, and not the
            // net.
            return "TOTAL GENERAL....... " + Shown(pay.earnings + pay.deductions);
        });
        ExpectEach(Print("frxRptRep34", {"ChckBxListados10"}), kEmployee, [](const Pay& pay) {
            return "Total identificación... " + Shown(pay.earnings) + " " + Shown(pay.deductions);
        });
        ExpectEach(Print("frxRptRep06", QStringList{"ChckBxControl2"} + kEveryForm), kAll,
                   net("TOTAL NOMINA................ "));
        const QString byCentre = Print("frxRptRep24", QStringList{"ChckBxControl5"} + kEveryForm);
        // The totals of the centres and the general one end alike in dots, so one caption does for
        // both keys.
        for (const QString& key : {kAll, QString("p.cod_ccos")}) ExpectEach(byCentre, key, net("........ "));
    }
}

TEST_P(Listings, LevelsAndPeriodsFollowTheirOptions) {
    Open({});
    const QString levels =
        Print("frxRptRep01", {"ChckBxListados2"}, [](TFrmRep& form) { form.RdGrpNivel->SetItemIndex(1); });
    // A second-level code may come back under another first level, so the pair is what makes a
    // group.
    const QString secondLevel = "p.cod_niv1 || ' ' || p.cod_niv2";
    // One total for each first level and one for each pair: two first levels with three pairs
    // between them would give five.
    EXPECT_EQ(levels.count("Total Nivel"),
              std::ssize(PaysBy("p.cod_niv1")) + std::ssize(PaysBy(secondLevel)));
    ExpectTotals(levels, secondLevel, {});

    // With this choice the report adds up by period, and the period itself is part of the caption.
    ExpectEach(Print("frxRptRep34", {"ChckBxListados10"},
                     [](TFrmRep& form) { form.RgpOrdPeriodos->SetItemIndex(1); }),
               "p.per_acum", [](const Pay& pay) {
                   return "Total Periodo " + pay.key + "... " + Shown(pay.earnings) + " " +
                          Shown(pay.deductions);
               });
    ExpectTotals(
        Print("frxRptRep16", {"ChckBxListados3"}, [](TFrmRep& form) { form.RgrOrden->SetItemIndex(1); }),
        "p.cod_ccos", {});
}

TEST_P(Listings, InstalmentsOfALoanShowWhatIsLeftAfterTheLast) {
    // Three months, so that a loan's instalments fall on several payroll dates.
    Open({.letter = "A", .table = "nm_acumu", .first = {2026, 1, 1}, .months = 3});
    // By position, the columns are employee, concept, date, instalment and what is left after it.
    // The order by date lets the loop below take the first row of a loan as its earliest. The
    // employee with two contracts is kept out, as loans are told apart by employee and concept
    // only, and those of two contracts would run together.
    const std::vector<VariantArray> rows = database.Rows(
        "SELECT cod_empl, cod_conc, fec_acum, val_acum, val_tota - val_acum FROM nm_acumu WHERE cod_empr = 1"
        " AND fec_acum BETWEEN :f AND :l AND cod_conc IN (:c, :b) AND cod_empl <> :t ORDER BY 1, 2, 3",
        {payroll.first, payroll.Last(), int{sample::kLoan}, int{sample::kBankLoan},
         int{sample::kTwoContracts}});
    // Of each loan: what its instalments add up to, what is left after the first date and at the end.
    struct Loan {
        double paid = 0, leftAtFirst = 0, left = 0;
        Variant firstDate;
    };
    std::map<std::pair<QString, int>, Loan> loans;
    for (const VariantArray& row : rows) {
        Loan& loan = loans[{row[0].AsString(), row[1].AsInteger()}];
        // A null date marks a loan not met before; its first row gives the starting balances.
        if (loan.firstDate.IsNull()) loan.firstDate = row[2], loan.leftAtFirst = loan.left = row[4].AsFloat();
        // Several instalments can fall on the first date, and the smallest balance is the one
        // after the last of them.
        if (row[2] == loan.firstDate) loan.leftAtFirst = std::min(loan.leftAtFirst, row[4].AsFloat());
        loan.paid += row[3].AsFloat();
        // The balance falls with each instalment, so the smallest is the final one. Two
        // instalments of 100 that leave 900 and then 800 give 200 paid, 900 left at first and 800
        // left.
        loan.left = std::min(loan.left, row[4].AsFloat());
    }
    // Only a loan whose balance changes after the first date, and does not reach zero, can tell a
    // report that shows the last balance from one that shows the first.
    const auto moved = std::ranges::find_if(loans, [](const auto& each) {
        return each.second.left > 0 && each.second.left < each.second.leftAtFirst;
    });
    // Without such a loan in the sample the iterator below would point at nothing.
    ASSERT_NE(moved, loans.end());
    // The instalments' sum and the final balance must stand side by side on the grouped line.
    const QString line = Shown(moved->second.paid) + " " + Shown(moved->second.left);
    const struct {
        QString report;
        QStringList boxes;
        Choices choose;
    } cases[] = {
        {"frxRptRep16", {"ChckBxListados3"}},
        {"frxRptRep26", {"ChckBxListados8"}},
        {"frxRptRpreA",
         {"ChckBxAlfabetico", "ChkAgrupaConcAlfa"},
         [](TFrmRep& form) { form.ZSDBQbe1->Zquery(); }},
        {"frxRptRpren", {"ChckBxListados1", "CBAgruparConceptosIdentificacion"}},
        {"frxRptRpren", {"ChckBxListados1", "CBAgruparConceptosIdentificacion", "ChkAgrContratos"}},
    };
    for (const auto& listing : cases) {
        SCOPED_TRACE(listing.boxes.join(u' ').toStdString());
        EXPECT_THAT(Print(listing.report, listing.boxes + QStringList{"CBSaldos"}, listing.choose),
                    HasText(line));
    }
}

TEST_P(Listings, RowsOfNoLevelCostCentreOrContractMakeALastGroupAndTheTotalsStay) {
    const QString clerk = QString::number(sample::kClerk), manager = QString::number(sample::kManager),
                  cash = QString::number(sample::kPaidInCash),
                  gone = QString::number(sample::kWithoutAccount);
    // A position that does not exist, a level that does not, rows without a cost centre, and rows of
    // a contract that is not on file.
    database.Execute("UPDATE nm_contr SET cod_carg = 'NINGUN' WHERE cod_empr = 1 AND cod_empl = " + clerk);
    // The pay rows stay, so they now belong to a contract that cannot be looked up; a report that
    // joined strictly would drop them and its total would fall short.
    database.Execute("DELETE FROM nm_contr WHERE cod_empr = 1 AND cod_empl = " + gone);
    database.Execute(
        "UPDATE bi_cargo SET cod_nive = '99' WHERE cod_empr = 1 AND cod_carg ="
        " (SELECT cod_carg FROM nm_contr WHERE cod_empr = 1 AND cod_empl = " +
        manager + ")");
    database.Execute("UPDATE nm_preno SET cod_ccos = NULL WHERE cod_empr = 1 AND cod_empl = " + cash);
    Open({});
    // With a line break on both sides, only a line that consists of these words counts as the
    // heading.
    const QString caption = "\nNO ASIGNADO\n";

    const QString hierarchical = Print("frxRptRjerar", {"ChkJerarquico"});
    // One group, although the clerk lacks a position and the manager a level: the different causes
    // must not make a heading each.
    EXPECT_EQ(hierarchical.count(caption), 1);
    // What comes before the heading holds the proper groups, so neither may appear there; what
    // comes after it must hold both, and a general total that still covers the whole payroll.
    EXPECT_THAT(hierarchical.section(caption, 0, 0),
                AllOf(Not(HasText(Line(sample::kClerk))), Not(HasText(Line(sample::kManager)))));
    EXPECT_THAT(hierarchical.section(caption, 1),
                AllOf(HasText(Line(sample::kClerk)), HasText(Line(sample::kManager)),
                      HasText("TOTAL NÓMINA....... " + Shown(Total()))));

    // After the blank of its code.
    const QString centre = "\n NO ASIGNADO\n";
    const QString byCentre = Print("frxRptRep24", QStringList{"ChckBxControl5"} + kEveryForm);
    EXPECT_EQ(byCentre.count(centre), 1);
    // This employee's contract was deleted, and the payment form with it, so the net has to turn
    // up under the total without a payment form.
    const double goneNet = Total("p.cod_empl = " + gone).Net();
    EXPECT_THAT(byCentre.section(centre, 1),
                AllOf(HasText(Line(sample::kPaidInCash) + " " + Shown(Total("p.cod_empl = " + cash).Net())),
                      HasText(Line(sample::kWithoutAccount) + " " + Shown(goneNet) + " NO ASIGNADO"),
                      HasText("TOTAL SIN FORMA DE PAGO ....................... " + Shown(goneNet)),
                      HasText("TOTAL NÓMINA................................................ " +
                              Shown(Total().Net()))));
    // Neither may be listed a second time under a real centre.
    EXPECT_THAT(byCentre.section(centre, 0, 0),
                AllOf(Not(HasText(Line(sample::kPaidInCash))), Not(HasText(Line(sample::kWithoutAccount)))));

    // And in the summaries by position, where they and the clerk, whose position is not on file either,
    // make a last level.
    const Choices everyPosition = [](TFrmRep& form) { form.ZSDBQbe3->Zquery(); };
    // The manager is not counted here: his position is on file, and it is only its level that does
    // not exist.
    const Pay all = Total(), unassigned = Total("p.cod_empl IN (" + clerk + ", " + gone + ")");
    const QString grandTotal = "TOTAL NÓMINA................... " + Shown(all.earnings) + " " +
                               Shown(all.deductions) + "\nNETO " + Shown(all.Net());
    EXPECT_THAT(Print("frxRptRep21", {"ChckBxResumen05"}, everyPosition),
                AllOf(HasText("\n NO ASIGNADO " + Shown(unassigned.earnings) + " " +
                              Shown(unassigned.deductions) + "\n NETO " + Shown(unassigned.Net())),
                      HasText(grandTotal)));
    // The same figures as in the report before, but this layout puts the net ahead of earnings and
    // deductions.
    EXPECT_THAT(Print("frxRptRep25", {"ChckBxResumen07"}, everyPosition),
                AllOf(HasText("\n NO ASIGNADO NETO " + Shown(unassigned.Net()) + " " +
                              Shown(unassigned.earnings) + " " + Shown(unassigned.deductions)),
                      HasText(grandTotal)));

    // The same contract by itself, in the listing of payment forms by contract.
    EXPECT_THAT(Print("frxRptRep06", QStringList{"ChckBxControl2"} + kEveryForm),
                AllOf(HasText("TOTAL SIN FORMA DE PAGO................ " + Shown(goneNet)),
                      HasText("TOTAL NOMINA................ " + Shown(Total().Net()))));
}

TEST_P(Listings, AContractWithoutAPaymentFormIsListedWhicheverFormsAreTicked) {
    const QString clerk = QString::number(sample::kClerk);
    database.Execute("UPDATE nm_contr SET for_pago = NULL WHERE cod_empr = 1 AND cod_empl = " + clerk);
    // Nobody else in the clerk's cost centre is paid by slip, so his contract alone can show it.
    ASSERT_EQ(
        database
            .Value("SELECT COUNT(*) FROM nm_preno p JOIN nm_contr k ON k.cod_empr = p.cod_empr AND"
                   " k.cod_empl = p.cod_empl AND k.nro_cont = p.nro_cont WHERE p.cod_empr = 1 AND"
                   " k.for_pago = 'D' AND p.cod_ccos IN (SELECT cod_ccos FROM nm_preno WHERE cod_empr = 1"
                   " AND cod_empl = " +
                   clerk + ")")
            .AsInteger(),
        0);
    Open({});
    // This net is looked for twice, on the clerk's own line and as the total without a payment
    // form, which he must make up by himself.
    const QString net = Shown(Total("p.cod_empl = " + clerk).Net());
    // Clears three of the four forms and leaves the box for slips as the dialog has it.
    const Choices bySlipAlone = [](TFrmRep& form) {
        for (QCheckBox* box : {form.ChckBxCheques, form.ChckBxEfectivo, form.ChckBxConsigna})
            box->setChecked(false);
    };
    EXPECT_THAT(Print("frxRptRep24", {"ChckBxControl5"}, bySlipAlone),
                AllOf(HasText(Line(sample::kClerk) + " " + net + " NO ASIGNADO"),
                      HasText("TOTAL SIN FORMA DE PAGO ....................... " + net)));
}

TEST_P(Listings, NegativeBalancesShowOnlyWhenAskedFor) {
    // Both fortnights of every loan end 7 short of zero.
    database.Execute(
        QString("UPDATE nm_preno SET val_tota = val_acum - 7 WHERE cod_conc = %1").arg(sample::kLoan));
    Open({});
    const struct {
        QString report;
        QStringList boxes;
        QString balance;
    } cases[] = {
        {"frxRptRpren", {"ChckBxListados1"}, "-7,00"},
        {"frxRptRpren", {"ChckBxListados1", "CBAgruparConceptosIdentificacion"}, "-7,00"},
        {"frxRptRjerar", {"ChkJerarquico", "ChkAgrupaConcJerar"}, "-7,00"},
        {"frxRptRep16", {"ChckBxListados3"}, "-7,00"},
    };
    for (const auto& listing : cases) {
        // Balances are asked for in both prints, so the box for negative ones is the only
        // difference between them.
        const QStringList boxes = listing.boxes + QStringList{"CBSaldos"};
        // Without that box the balance must be absent, which also shows that the amount does not
        // come from some other column; the second print must have it.
        EXPECT_FALSE(Print(listing.report, boxes).contains(listing.balance));
        EXPECT_TRUE(Print(listing.report, boxes + QStringList{"CBSaldosNega"}).contains(listing.balance))
            << boxes.join(u' ').toStdString();
    }
}

TEST_P(Listings, UnsettledWorkbookHasTypedSalariesAndNoPageHeader) {
    Open({});
    const QString file = home.filePath("unsettled.xlsx");
    // The answer to the question of where to save, left ready before the report asks.
    prompts.files = {file};
    Print("frxRptRep35", {"ChckBxEmplSinLiquCC", "ChckBxEmplSinLiquCCExcel"},
          [](TFrmRep& form) { form.ZSDBQbe4->Zquery(); });
    // Prints the first, second and eighth cells of each row through repr(), which puts quotes
    // around text and none around numbers. That is how the check below can tell a typed salary
    // from one written as text.
    const QString cells = RunPython(R"(
import openpyxl, sys
for row in openpyxl.load_workbook(sys.argv[1]).active.values: print(repr(row[0]), repr(row[1]), repr(row[7])))",
                                    {file});
    const Variant salary =
        database.Value(QString("SELECT sue_basi FROM nm_contr WHERE cod_empr = 1 AND cod_empl = %1")
                           .arg(sample::kWithoutPayroll));
    // The very first cell is the report's title, so nothing of a page header stands above it.
    EXPECT_TRUE(cells.startsWith("'REPORTE EMPLEADOS SIN NOMINA'"));
    EXPECT_THAT(cells,
                AllOf(HasText("'Salarios'"),
                      HasText(QString("1 %1 %2\n").arg(sample::kWithoutPayroll).arg(salary.AsString()))));
}

TEST_P(Listings, OnlyTheChosenPaymentFormsAreListed) {
    Open({});
    const QString cash = Shown(Total("k.for_pago = 'E'").Net());
    const Choices onlyCash = [&](TFrmRep& form) {
        // Sets the four boxes one way or the other, so the outcome does not depend on how the
        // dialog opens.
        for (const QString& box : kEveryForm) Find<QCheckBox>(form, box).setChecked(box == "ChckBxEfectivo");
    };
    for (const auto& [report, box] :
         {std::pair{"frxRptRep06", "ChckBxControl2"}, {"frxRptRep24", "ChckBxControl5"}}) {
        const QString text = Print(report, {box}, onlyCash);
        // The manager is not paid in cash, so he must be gone from both listings.
        EXPECT_THAT(text, AllOf(HasText(Line(sample::kPaidInCash)), Not(HasText(Line(sample::kManager)))));
        // Takes what follows the last total's caption. Starting at "MINA" matches both "NOMINA"
        // and "NÓMINA", as the two reports spell it differently.
        EXPECT_THAT(text.section("MINA...", -1), HasText(cash));
    }
}

TEST_P(Listings, AlphabeticalMeansInSpanishOrderWhateverTheEngine) {
    // As a reader of a list has them: blanks at either end don't count, an accent doesn't move a letter,
    // Ñ follows N, accents and case decide only between whole names that are otherwise the same, and
    // names without a surname come last.
    const std::vector<std::pair<Variant, QString>> names{
        {"ÁLVAREZ", "ANA"},   {"ALVAREZ", "ZOE"},      {"BARRERA", "ORDEN"}, {"CÁRDENAS", "ORDEN"},
        {"CASTAÑO", "ORDEN"}, {"de la Cruz", "ORDEN"}, {" MORA", "ELSA"},    {"PENZO", "ORDEN"},
        {"PEÑA", "ORDEN"},    {"PEZ", "ORDEN"},        {"ROJAS ", "ANA"},    {"ROJAS", "BETO"},
        {"ÚSUGA", "ORDEN"},   {"ZAPATA", "ABEL"},      {"zapata", "ana"},    {Variant::Null(), "NULO"},
        {"", "VACIO"}};
    const std::vector<VariantArray> employees = database.Rows(
        "SELECT DISTINCT cod_empl FROM nm_preno WHERE cod_empr = 1 AND fec_acum >= '2026-03-01' ORDER BY 1");
    // Each name needs an employee of its own, or the index below would run out of range.
    ASSERT_GE(employees.size(), names.size());
    // Backwards, so that no order by code could pass for the right one.
    QStringList expected;
    for (std::size_t at = 0; at < names.size(); ++at) {
        const auto& [surname, name] = names[at];
        // The first of the 17 names goes to the employee at index 16 and the last to the one at
        // index 0.
        database.Execute(
            "UPDATE bi_emple SET ape_empl = :a, nom_empl = :n WHERE cod_empr = 1 AND cod_empl = :e",
            {surname, name, employees[names.size() - 1 - at][0]});
        // Blanks at the ends are dropped, as the check below does when it reads the print: " MORA"
        // with "ELSA" is expected as "MORA ELSA", and a null or empty surname leaves the name
        // alone.
        expected << (surname.AsString().trimmed() + u' ' + name).trimmed();
    }
    // One cost centre, within which the listing by centre orders the names.
    database.Execute(
        "UPDATE nm_preno SET cod_ccos = (SELECT MIN(cod_ccos) FROM nm_preno) WHERE cod_empr = 1");
    Open({});
    const struct {
        QString report;
        QStringList boxes;
        Choices choose;
    } cases[] = {
        {"frxRptRpreA", {"ChckBxAlfabetico"}, [](TFrmRep& form) { form.ZSDBQbe1->Zquery(); }},
        {"frxRptRep16", {"ChckBxListados3"}, [](TFrmRep& form) { form.RgrOrden->SetItemIndex(1); }},
    };
    for (const auto& listing : cases) {
        SCOPED_TRACE(listing.report.toStdString());
        const QString text = Print(listing.report, listing.boxes, listing.choose);
        // Collects the names in the order in which they are first met from top to bottom, which is
        // the order to be compared.
        QStringList printed;
        for (const QString& line : text.split(u'\n'))
            for (std::size_t at = 0; at < names.size(); ++at) {
                const QString surname = names[at].first.AsString().trimmed(), name = names[at].second;
                // A name without a surname must be a word by itself; the blanks added to the line
                // let it match at either end. The others are accepted with the surname first or
                // last, as the reports differ in that.
                const bool shown = surname.isEmpty() ? (u' ' + line + u' ').contains(u' ' + name + u' ')
                                                     : line.contains(surname + u' ' + name) ||
                                                           line.contains(name + u' ' + surname);
                // A name may be printed more than once, and only its first place counts.
                if (shown && !printed.contains(expected[at])) printed << expected[at];
            }
        // Compares whole lists, so a missing name fails as surely as one out of place.
        EXPECT_EQ(printed, expected) << text.left(3000).toStdString();
    }
}

TEST_P(Listings, ChecksFindTheOddCasesOfTheSample) {
    Open({});
    const Choices everyContract = [](TFrmRep& form) { form.ZSDBQbe4->Zquery(); };
    // The manager has none of these oddities, so his code anywhere in a listing means that it lets
    // ordinary employees through.
    const QString manager = QString::number(sample::kManager);
    // The text looked for is the odd employee's, taken with a further figure where the report
    // gives one: the net still to be paid, or 2 for the number of contracts.
    const struct {
        QString report;
        QStringList boxes;
        Choices choose;
        QString found;
    } cases[] = {
        {"frxRptRep12", {"ChckBxEmplSinLiqu"}, everyContract, QString::number(sample::kWithoutPayroll)},
        {"frxRptRep35", {"ChckBxEmplSinLiquCC"}, everyContract, Line(sample::kWithoutPayroll)},
        {"frxRptRep19",
         {"ChckBxControl4", "ChBCuenBan"},
         {},
         Line(sample::kWithoutAccount) + " " +
             Shown(Total(QString("p.cod_empl = %1").arg(sample::kWithoutAccount)).Net())},
        {"frxRptRep29", {"ChckBxControl4", "ChBDcuen"}, {}, Line(sample::kWithoutAccount) + " N S"},
        {"frxRptRep30", {"ChckBxControl7"}, {}, Line(sample::kTwoContracts) + " 2"},
        {"frxRptRep31", {"ChckBxControl8"}, {}, QString::number(sample::kMissingThirdParty)},
    };
    for (const auto& check : cases)
        EXPECT_THAT(Print(check.report, check.boxes, check.choose),
                    AllOf(HasText(check.found), Not(HasText(manager))))
            << check.report.toStdString();
}

TEST_P(Listings, RankingOfTheHighestAndLowestNetPays) {
    Open({});
    std::vector<Pay> pays = PaysBy(kByContract);
    // Lowest net first, so the lowest three are at indexes 0 to 2 and the highest is at the back.
    std::ranges::sort(pays, {}, &Pay::Net);
    const QString ranking = Print("frxRptRep32", {"ChckBxControl9"}, [](TFrmRep& form) {
        for (QSpinBox* count : {form.EdtTopAltos, form.EdtTopBajos}) count->setValue(3);
    });
    // The highest pays are printed first; the second heading divides the text into the two
    // rankings.
    EXPECT_THAT(ranking.section("Pagos más Bajos", 0, 0),
                AllOf(HasText("Pagos más Altos"), HasText(Shown(pays.back().Net()))));
    // With a count of 3, the third lowest must be in and the fourth out. This needs those two nets
    // to differ in the sample.
    EXPECT_THAT(ranking.section("Pagos más Bajos", 1),
                AllOf(HasText(Shown(pays[2].Net())), Not(HasText(Shown(pays[3].Net())))));
}

TEST_P(Listings, BankTotalsCountEachDepositOnceToTheBankOfItsSlip) {
    // Done before the payroll is opened, so that the reports and the expected totals start from
    // the same altered payments.
    MakeOddPayments({});
    Open({});
    // Only deposits of more than nothing, each to the bank that the contract's slip names.
    const QString bank = PaidAccount("CASE a.tip_enti WHEN 'BAN' THEN a.cod_enti END");
    // Net by code of bank. Contracts are grouped one by one first, because whether a deposit
    // counts depends on the net of the contract and not on the bank's sum.
    std::map<int, double> banks;
    // The key reads bank, blank, contract, so its first section is the bank's code. An account
    // that is not at a bank gives null there and is filtered out.
    for (const Pay& pay :
         PaysBy(bank + " || ' ' || " + kByContract, "k.for_pago = 'G' AND " + bank + " IS NOT NULL"))
        if (pay.Net() > 0) banks[pay.key.section(u' ', 0, 0).toInt()] += pay.Net();
    ASSERT_THAT(banks, testing::SizeIs(3));
    const QString noted =
        "Contratos que el neto a pagar por banco no incluye o que tienen más de una cuenta:";
    const QString savings = AccountNumber(sample::kPaidBySlip, "'COR'");
    for (const int grouping : {0, 1}) {
        const QString text = Print("frxRptRep33", {"ChckBxControl10"}, [&](TFrmRep& form) {
                                 form.RgpNetoBancoAgrup->SetItemIndex(grouping);
                             }).simplified();
        for (const auto& [code, total] : banks) EXPECT_THAT(text, HasText(Shown(total) + " BANCOS DESTINO"));
        // The bank totals are the same under both groupings; the employees' names appear only
        // under the second.
        EXPECT_EQ(text.contains(NameOf(QString::number(sample::kManager))), grouping == 1);
        // The clerk has nothing to deposit and the other is paid in cash, so neither belongs here
        // under either grouping.
        EXPECT_THAT(text, AllOf(Not(HasText(NameOf(QString::number(sample::kClerk)))),
                                Not(HasText(NameOf(QString::number(sample::kPaidInCash))))));
        // The messages are emptied by the exchange below, so the second round must again find just
        // one.
        ASSERT_THAT(prompts.messages, testing::SizeIs(1));
        EXPECT_THAT(
            std::exchange(prompts.messages, {}).at(0).split(u'\n'),
            testing::UnorderedElementsAre(
                noted, HasText(Noted(sample::kManager, "tiene 2 cuentas; se toma la ")),
                Noted(sample::kClerk, "neto a pagar de cero o menos"),
                Noted(sample::kPaidBySlip, "se paga por consignación en una corporación de ahorro, cuenta " +
                                               savings + ", y no en un banco")));
    }
}

TEST_P(Listings, ASheetThatCannotBeReplacedIsNotPrinted) {
    Open({});
    // A folder in the place of the sheet's file: it cannot be overwritten, so writing the sheet
    // fails whatever the user's rights are.
    QDir().mkpath(home.filePath("Tolh/nm/wrk/Planilla.txt"));
    // The failure must stop the report as well, and reach the user as a single message.
    EXPECT_EQ(Print("frxRptRep10", {"ChckBxListados4"}), "Nothing printed. ");
    EXPECT_THAT(prompts.messages, testing::ElementsAre(HasText("Problemas Generando Planilla")));
}

}  // namespace
}  // namespace zolmar::vexora
