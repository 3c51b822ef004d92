// The summaries, their workbooks and the columnar reports.
#include "end_to_end/printing_fixture.h"

namespace zolmar::vexora {
namespace {

using testing::AllOf;
using testing::Not;

const QString kLevel =
    "(SELECT b.cod_nive FROM bi_cargo b WHERE b.cod_empr = k.cod_empr AND b.cod_carg = k.cod_carg)";

QString BothSides(const Pay& pay) {
    return Shown(pay.earnings) + " " + Shown(pay.deductions);
}

struct Summaries : PrintingTest {
    // `line` gives the pattern that each key's line must match.
    void ExpectLines(const QString& text, const QString& key,
                     const std::function<QString(const Pay&)>& line) {
        for (const Pay& pay : PaysBy(key, "c.tip_conc IN ('I', 'E')"))
            if (!text.contains(QRegularExpression(line(pay), QRegularExpression::MultilineOption)))
                return ADD_FAILURE() << (line(pay) + " is not in\n" + text.left(2500)).toStdString();
    }

    // A line that begins with the key and ends with its earnings and deductions, then `after`.
    void ExpectTotals(const QString& text, const QString& key, const QString& after = {}) {
        ExpectLines(text, key, [&](const Pay& pay) -> QString {
            return "^ ?" + pay.key + " .* " + BothSides(pay) +
                   QString(after).replace(u'#', Shown(pay.Net())) + "$";
        });
    }

    // Of the earnings: salary, transport, the others and all.
    QString Split(const QString& condition) {
        const auto earned = [&](const QString& concepts) {
            return database
                .Value(
                    QString(
                        "SELECT SUM(val_acum) FROM %1 p WHERE cod_empr = %2 AND fec_acum BETWEEN :desde AND :hasta"
                        " AND cod_conc %3 AND %4")
                        .arg(payroll.table)
                        .arg(payroll.company)
                        .arg(concepts, condition),
                    {payroll.first, payroll.Last()})
                .AsFloat();
        };
        return QStringList{Shown(earned("IN (1, 2)")), Shown(earned("= 10")),
                           Shown(earned("BETWEEN 3 AND 99 AND cod_conc <> 10")), Shown(earned("< 100"))}
            .join(u' ');
    }

    QString Exported(const QStringList& boxes) {
        prompts.files = {home.filePath("resumen.xlsx")};
        Print({}, boxes);
        return SheetText(home.filePath("resumen.xlsx"));
    }

    const Choices kEveryPosition = [](TFrmRep& form) { form.ZSDBQbe3->Zquery(); };
};
ON_BOTH_ENGINES(Summaries);

TEST_P(Summaries, GroupsAddUpInEveryPayroll) {
    for (const Payroll& each : EveryPayroll()) {
        SCOPED_TRACE(QString("%1 %2").arg(each.company).arg(each.table).toStdString());
        Open(each);
        const bool customer = each.company == sample::kUnionCompany;
        ExpectTotals(Print(customer ? "frxRptRep11_Qvt" : "frxRptRep11", {"ChckBxResumen01"}), "p.cod_ccos",
                     "\\s+NETO CENTRO.... #");
        ExpectTotals(Print("frxRptRep17", {"ChckBxResumen02"}), "p.cod_conc");
        ExpectTotals(Print("frxRptRep20", {"ChckBxResumen04"}), "p.cod_tnom",
                     "\\s+TOTAL CLASE NÓMINA.......... #");
        const QString byPosition = Print("frxRptRep21", {"ChckBxResumen05"}, kEveryPosition);
        ExpectTotals(byPosition, "k.cod_carg");
        ExpectTotals(byPosition, kLevel, "\\s+NETO #");
        ExpectLines(Print("frxRptRep25", {"ChckBxResumen07"}, kEveryPosition), kLevel,
                    [](const Pay& pay) -> QString {
                        return pay.key + " .* NETO " + Shown(pay.Net()) + " " + BothSides(pay);
                    });
        ExpectLines(Print("frxRptRep23", {"ChckBxResumen06"}), "p.cod_empl", [&](const Pay& pay) -> QString {
            return pay.key + " " + NameOf(pay.key) + " " + Shown(pay);
        });

        const QString byCentre = Print("FrxRptRep04", {"ChckBxColumnares1"});
        ExpectLines(byCentre, "p.cod_ccos", [&](const Pay& pay) -> QString {
            return "TOTAL .* " + Split("cod_ccos = " + pay.key) + " " + Shown(pay.deductions) + " " +
                   Shown(pay.Net());
        });
        ExpectLines(Print("frxRptRep05", {"ChckBxColumnares2"}), "p.cod_empl",
                    [&](const Pay& pay) -> QString {
                        return pay.key + " " + NameOf(pay.key) + " " + Split("cod_empl = " + pay.key) + "$";
                    });
    }
}

TEST_P(Summaries, GeneralSummaryCountsEachEmployeeOnceForAConcept) {
    Open({});
    const int employees = std::ssize(PaysBy("p.cod_empl"));
    prompts.answers = {true};
    const QString text = Print("frxRptRep02", {"ChckBxResumen03"});
    ExpectLines(text, "p.cod_conc", [&](const Pay& pay) {
        return QString("^ ?%1 .* %2 %3$")
            .arg(pay.key, BothSides(pay))
            .arg(PaysBy("p.cod_empl", "p.cod_conc = " + pay.key).size());
    });
    EXPECT_THAT(text,
                AllOf(HasText(QString("TOTAL LIQUIDADOS %1\n").arg(employees)),
                      HasText(QString("CONCEPTOS %1\n").arg(PaysBy("p.cod_conc").size())),
                      HasText(QString("TOTAL REGISTROS DETALLE %1\n").arg(PaysBy("p.row_guid").size()))));
    EXPECT_THAT(Print("frxRptRep02", {"ChckBxResumen03"}),
                AllOf(HasText(BothSides(Total())), Not(HasText("REGISTROS DETALLE"))));
}

TEST_P(Summaries, ACompanyThatDoesNotHomologateKeepsItsOwnConceptsWhateverTheUnionCompanysFlag) {
    // A code for the union's salary that this company has no concept of; its own flag says no.
    database.Execute(QString("UPDATE nm_conce SET hom_sind = 999 WHERE cod_empr = %1 AND cod_conc = %2")
                         .arg(sample::kMainCompany)
                         .arg(sample::kSalary));
    database.Execute(QString("INSERT INTO gn_digif (cod_vari, pai_vari, emp_vari, val_vari, tip_dato)"
                             " VALUES ('Z0000070', 0, %1, 'N', 'S')")
                         .arg(sample::kMainCompany));
    Open({});
    const Pay all = Total();
    ExpectTotals(Print("frxRptRep11", {"ChckBxResumen01"}), "p.cod_ccos", "\\s+NETO CENTRO.... #");
    EXPECT_THAT(Print("frxRptRep02", {"ChckBxResumen03"}),
                AllOf(HasText(BothSides(all)), Not(HasText("999"))));
    EXPECT_THAT(Print("frxRptRpren", {"ChckBxListados1"}), HasText("TOTAL GENERAL....... " + Shown(all)));
    EXPECT_THAT(Print("frxRptRprco", {"ChckBxListados6"}),
                HasText("TOTAL GENERAL....... " + Shown(all.earnings + all.deductions)));
}

TEST_P(Summaries, TheDelegatesSalaryMovesToTheUnionsConceptAndTheTotalsStay) {
    Open({sample::kUnionCompany});
    const QString delegate = QString::number(sample::kUnionDelegate);
    const QString moved = Shown(Total("p.cod_conc = 1 AND p.cod_empl = " + delegate).earnings);
    const QString others = "p.cod_conc = 1 AND p.cod_empl <> " + delegate;
    const QString text = Print("frxRptRep02_Qvt", {"ChckBxResumen03"});
    EXPECT_THAT(text, AllOf(HasText("SUELDO CONVENCIONAL 30,00 " + moved + " 0,00 1\n"),
                            HasText(QString("%1 0,00 %2\n")
                                        .arg(Shown(Total(others).earnings))
                                        .arg(PaysBy("p.cod_empl", others).size())),
                            HasText(QString("TOTAL LIQUIDADOS %1\n").arg(PaysBy("p.cod_empl").size())),
                            HasText(BothSides(Total())), HasText(Shown(Total().Net()))));
    EXPECT_THAT(Print("frxRptRep11_Qvt", {"ChckBxResumen01"}), HasText("SUELDO CONVENCIONAL 30,00 " + moved));

    Print({}, {"ChckBxResumen03", "ChckBxExporExcelRGN"});
    ASSERT_EQ(prompts.documents.size(), 1);
    EXPECT_THAT(
        SheetText(prompts.documents[0]),
        AllOf(HasText("SUELDO CONVENCIONAL 30,00 " + moved + " 0,00 1,00\n"),
              HasText("TOTAL LIQUIDADOS " + Shown(PaysBy("p.cod_empl").size())),
              HasText("TOTAL GENERAL " + BothSides(Total())), HasText("VALOR NETO " + Shown(Total().Net()))));
    QFile::remove(prompts.documents[0]);
}

TEST_P(Summaries, HomologationMovesALineButNeverItsMoney) {
    Open({sample::kUnionCompany});
    const Pay all = Total();
    // The union's code for the salary is 5, which the company has as a concept of its own, until now.
    database.Execute("DELETE FROM nm_conce WHERE cod_empr = :e AND cod_conc = 5",
                     {int{sample::kUnionCompany}});
    const struct {
        int unionCode;
        QString told;  // of the union's codes that are no concepts of the company
    } cases[] = {
        // No concept of the company: the salary stays a salary, under its own code.
        {5,
         "Estos códigos sindicales no son conceptos de la empresa, así que sus registros se muestran con su"
         " propio concepto:\n5, del concepto 1 SUELDO BÁSICO"},
        // A deduction of the company: the delegate's salary shows under it, and is still earned.
        {sample::kUnionDues, {}},
    };
    for (const auto& [unionCode, told] : cases) {
        SCOPED_TRACE(unionCode);
        database.Execute("UPDATE nm_conce SET hom_sind = :h WHERE cod_empr = :e AND cod_conc = :c",
                         {unionCode, int{sample::kUnionCompany}, int{sample::kSalary}});
        prompts.messages.clear();
        // The four homologated reports of one run.
        const QString general = Print(
            "frxRptRep02_Qvt", {"ChckBxResumen01", "ChckBxResumen03", "ChckBxListados1", "ChckBxListados6"});
        EXPECT_THAT(general, AllOf(HasText(BothSides(all)), HasText(Shown(all.Net()))));
        EXPECT_THAT(Printed("frxRptRep11_Qvt"), HasText(BothSides(all)));
        EXPECT_THAT(Printed("frxRptRpren"), HasText("TOTAL GENERAL....... " + Shown(all)));
        EXPECT_THAT(Printed("frxRptRprco"),
                    HasText("TOTAL GENERAL....... " + Shown(all.earnings + all.deductions)));
        EXPECT_EQ(prompts.messages, told.isEmpty() ? QStringList() : QStringList{told});
    }
}

TEST_P(Summaries, WorkbooksHoldTheSameAmountsUnderOneHeading) {
    Open({sample::kMexicanCompany});
    const QString concepts = Exported({"ChckBxResumen03", "ChckBxExporExcelRGN"});
    ExpectLines(concepts, "p.cod_conc",
                [](const Pay& pay) -> QString { return "^" + pay.key + ",00 .* " + BothSides(pay); });
    EXPECT_THAT(concepts, HasText("VALOR NETO ................... " + Shown(Total().Net())));

    const QString employees = Exported({"ChckBxResumen06", "ChckBxExporExcelRGE"});
    ExpectLines(employees, "p.cod_empl",
                [&](const Pay& pay) -> QString { return NameOf(pay.key) + " " + Shown(pay); });
    EXPECT_THAT(employees, HasText("VALOR GENERAL ................... " + Shown(Total())));
    for (const QString& sheet : {concepts, employees}) {
        EXPECT_EQ(sheet.count("Resumen de Prenomina"), 1);
        EXPECT_EQ(sheet.count("DEVENGADO DESCUENTOS"), 1);
    }
}

TEST_P(Summaries, ProvisionsShowOnlyWhenNotExcludedAndCountNowhere) {
    Open({sample::kFlaggedCompany});
    for (const bool excluded : {true, false}) {
        const QString text = Print("frxRptRep20", {"ChckBxResumen04"},
                                   [&](TFrmRep& form) { form.ChkBExcluirProto->setChecked(excluded); });
        EXPECT_EQ(text.contains("PROVISIÓN DE CESANTÍAS 0,00\n"), !excluded);
        EXPECT_THAT(text, HasText(BothSides(Total())));
    }
}

TEST_P(Summaries, PageBreakGivesEachGroupItsOwnPage) {
    Open({sample::kChileanCompany});
    const Choices pageBreak = [](TFrmRep& form) { form.ChckBxSalto->setChecked(true); };
    EXPECT_EQ(Print("frxRptRep11", {"ChckBxResumen01"}, pageBreak).count(u'\f'),
              std::ssize(PaysBy("p.cod_ccos")));
    EXPECT_EQ(Print("FrxRptRep04", {"ChckBxColumnares1"}, pageBreak).count(u'\f'),
              std::ssize(PaysBy("p.cod_ccos")));
    EXPECT_EQ(Print("frxRptRep20", {"ChckBxResumen04"}, pageBreak).count(u'\f'),
              std::ssize(PaysBy("p.cod_tnom")));
}

TEST_P(Summaries, ComparativeHasAColumnForEachMonthOfTheRange) {
    Open(kAccumulated);
    const auto since = [](const char* day) -> Choices {
        return [day](TFrmRep& form) { form.Edit2->setText(day); };
    };
    const QString text = Print("frxRptRep07", {"ChckBxColumnares3"}, since("01/11/2025"));
    EXPECT_THAT(text, HasText("Noviembre 25 Diciembre 25 Enero 26 Febrero 26 NETO A PAGAR"));

    QStringList clerk;
    double clerkTotal = 0, total = 0;
    for (QDate month(2025, 11, 1); month <= kAccumulated.first.Date(); month = month.addMonths(1)) {
        payroll.first = month;
        const double net = Total(QString("p.cod_empl = %1").arg(sample::kClerk)).Net();
        clerk << Shown(net);
        clerkTotal += net;
        total += Total().Net();
    }
    EXPECT_THAT(text, AllOf(HasText("NETO A PAGAR " + clerk.join(u' ') + u' ' + Shown(clerkTotal)),
                            HasText("TOTAL NÓMINA ................. " + Shown(total))));

    Print("frxRptRep07", {"ChckBxColumnares3"}, since("31/08/2025"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasText("Excede el Tope")));
}

}  // namespace
}  // namespace zolmar::vexora
