// What employees and banks are handed: pay slips, cheques and the bank listing.
#include "end_to_end/printing_fixture.h"
#include "platform/runtime/files.h"
#include "report_dispatch/dialogs/cheque_dialog.h"
#include "report_dispatch/signature_files.h"
#include "support/full_disk.h"

namespace zolmar::vexora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

// Holds the one check that several tests share: printed slips against the totals PaysBy gives for
// an SQL key. The key sets how finely pay is divided, so a test that asks for slips by period must
// pass a key that has the date in it, or the counts differ.
struct PayDocuments : PrintingTest {
    // Each employee's totals stand on a slip that bears their name.
    void ExpectStandardSlips(const QStringList& options, const QString& key = kByContract) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        // Splitting at the heading leaves whatever precedes the first slip in slips[0]. If the
        // heading is not printed at all, slips[0] is the whole text, which is why a wrong count
        // shows that piece.
        const QStringList slips =
            Print("frxRptRep03", QStringList{"ChckBxListados7"} + options).split("Comprobante de Nómina No");
        const std::vector<Pay> pays = PaysBy(key);
        // Counts the pieces that reach their totals, one for each pay. A slip missing, or one
        // printed twice, changes the count even when every amount looked for below is found.
        EXPECT_EQ(slips.filter("TOTALES").size(), std::ssize(pays)) << slips[0].toStdString();
        // A key such as "19456789 1" begins with the employee, and section() takes that part to
        // find the name. An employee with several contracts has several slips, so one of them must
        // hold earnings, deductions and net together. The blank before the net and the line end
        // after it keep 200,00 from being found inside 1.200,00.
        for (const Pay& pay : pays)
            EXPECT_THAT(
                slips.filter(NameOf(pay.key.section(u' ', 0, 0))),
                Contains(AllOf(HasText("TOTALES " + Shown(pay.earnings) + " " + Shown(pay.deductions)),
                               HasText(" " + Shown(pay.Net()) + "\n"))))
                << pay.key.toStdString();
    }
};
ON_BOTH_ENGINES(PayDocuments);

TEST_P(PayDocuments, SlipsOfEveryPayrollAddUp) {
    for (const Payroll& each : EveryPayroll()) {
        SCOPED_TRACE(QString("%1 %2").arg(each.company).arg(each.table).toStdString());
        // Neither Print nor PaysBy is told which payroll to use below, so both depend on this call
        // having come first in each round.
        Open(each);
        ExpectStandardSlips({"CBSaldos"});
        ExpectStandardSlips({"CBAgruparConceptosstandar", "ChckBxListados7Area", "CBSaldos"});
        // These two reports are checked by page and not by slip heading: the text is cut at form
        // feeds, and the key is the employee alone, so it serves as the name lookup without
        // section(). One page bearing the name must show the whole of Shown(pay).
        for (const auto& [report, box] :
             {std::pair{"frxRptRep18", "ChckBxControl3"}, {"frxRptRep27", "ChckBxControl6"}}) {
            const QStringList pages = Print(report, {box, "CBSaldos"}).split(u'\f');
            for (const Pay& pay : PaysBy("p.cod_empl"))
                EXPECT_THAT(pages.filter(NameOf(pay.key)), Contains(HasText(Shown(pay)))) << report;
        }
    }
}

TEST_P(PayDocuments, ListingAndSlipShowOneTaxNumber) {
    // The pension fund's slips show no number, and those of the flagged company their cost centre's.
    using namespace sample;
    for (const int company :
         {kMainCompany, kChileanCompany, kMexicanCompany, kHonduranCompany, kUnionCompany}) {
        SCOPED_TRACE(company);
        Open({company});
        const QString label = database.Value("SELECT hom_noni FROM gn_empre WHERE cod_empr = :c", {company})
                                  .AsString()
                                  .trimmed();
        // The heading's number, after the label that the company's country gives it.
        const auto number = [&](const QString& printed) {
            // With an empty label the pattern looks for NIT, so "NIT: 900-1" gives "900-1"; the
            // colon may be absent. The word boundary keeps the label from matching the tail of a
            // longer word, and match() stops at the first place found.
            const QRegularExpression line("\\b" + (label.isEmpty() ? "NIT" : label) + ":? (\\S+)");
            return line.match(printed).captured(1);
        };
        const QString listed = number(Print("frxRptRep01", {"ChckBxListados2"}));
        // A pattern that finds nothing captures an empty string. Without this check two reports
        // that both lack the number would compare as equal.
        EXPECT_FALSE(listed.isEmpty());
        EXPECT_EQ(number(Print("frxRptRep03", {"ChckBxListados7"})), listed);
    }
}

TEST_P(PayDocuments, StandardSlipByPageAndByPeriod) {
    Open({});
    ExpectStandardSlips({"ChckBxListados7Page", "ChckBxListados7Bas"});
    // The date joins the key, so "19456789 1 2026-03-15" and the same contract at another date are
    // two pays, and a slip is expected for each.
    ExpectStandardSlips({"ChckBXPeriodo"}, kByContract + " || ' ' || p.fec_acum");
}

TEST_P(PayDocuments, RowsOfNoPayrollPeriodMakeALastSlipForTheReportsDates) {
    // Takes away the periods of the main company that begin on 16/03, so that the rows dated later
    // in the month belong to none.
    database.Execute("DELETE FROM nm_perio WHERE cod_empr = 1 AND fec_desd = :second",
                     {DateTime(2026, 3, 16)});
    Open({});
    const QStringList options{"ChckBXPeriodo", "ChckBxListados7Page"};
    // The number of slips must not change when the period is gone: rows without one still get a
    // slip for each contract, and their amounts still add up.
    ExpectStandardSlips(options, kByContract + " || ' ' || p.fec_acum");
    const QStringList slips =
        Print("frxRptRep03", QStringList{"ChckBxListados7"} + options).split("Comprobante de Nómina No");
    const QStringList unassigned = slips.filter("De 01/03/2026 Al 31/03/2026 NO ASIGNADO");
    // The slips looked for carry the dates of the whole report, 01/03 to 31/03, in place of those
    // of a period. There must be as many as there are contracts with rows after 16/03.
    EXPECT_EQ(unassigned.size(), std::ssize(PaysBy(kByContract, "p.fec_acum > '2026-03-16'")));
    // Counts the mark alone, with whatever dates. If a row that still has its period were printed
    // as unassigned, this number would be larger than the one above.
    EXPECT_EQ(slips.filter("NO ASIGNADO").size(), unassigned.size());
}

TEST_P(PayDocuments, ARowInTwoOverlappingPeriodsPrintsOnceInTheFirstAndTheClerkIsTold) {
    // Beside 01/03–15/03 and 16/03–31/03 of each payroll type, 10/03–20/03. The rows of 15/03 fall in the
    // first two, and none falls in the last two.
    database.Execute(
        "INSERT INTO nm_perio (cod_empr, cod_pare, num_peri, fec_desd, fec_hast) SELECT cod_empr, cod_pare, 9,"
        " :d, :h FROM nm_perio WHERE cod_empr = 1 AND fec_desd = :f",
        {DateTime(2026, 3, 10), DateTime(2026, 3, 20), DateTime(2026, 3, 1)});
    Open({});
    // A row printed under both overlapping periods would add a slip or swell the totals of one,
    // and either breaks the comparison with the tables.
    ExpectStandardSlips({"ChckBXPeriodo"}, kByContract + " || ' ' || p.fec_acum");
    // Period 9 also overlaps the half that begins on 16/03, on the days 16/03 to 20/03. No row
    // lies there, so the single message has to leave that pair out.
    EXPECT_THAT(
        prompts.messages,
        ElementsAre(AllOf(
            HasText("Estos periodos de nómina se superponen"),
            HasText("tipo 1: periodo 5 (01/03/2026 a 15/03/2026) y periodo 9 (10/03/2026 a 20/03/2026)"),
            Not(HasText("periodo 6")))));
}

TEST_P(PayDocuments, EachSlipPrintsOnceWithTheRemarkOfItsWithholding) {
    Open({});
    const QString remark = "RTE 19% SOBRE EL EXCESO";
    // As a condition for PaysBy this keeps only rows of the withholding concept, so the keys it
    // returns are just those contracts whose slips should bear the remark.
    const QString withheld = QString("p.cod_conc = %1").arg(sample::kWithholding);
    const std::vector<Pay> contracts = PaysBy(kByContract, withheld);
    for (const QStringList& options : {QStringList{}, QStringList{"ChckBxListados7Page"}}) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        const QStringList slips =
            Print("frxRptRep03", QStringList{"ChckBxListados7"} + options).split("Comprobante de Nómina No");
        // The folder must hold this one file: a second print in the same run would get a name of
        // its own, as frxRptRep22-2 does for cheques.
        EXPECT_EQ(QDir(environment.printFolder).entryList(QDir::Files), QStringList{"frxRptRep03.pdf"});
        // Equality works both ways: a withheld contract without the remark lowers the count, and a
        // remark on a slip that has no withholding raises it.
        EXPECT_EQ(slips.filter(remark).size(), std::ssize(contracts));
        for (const Pay& contract : contracts)
            EXPECT_THAT(slips.filter(NameOf(contract.key.section(u' ', 0, 0))), Contains(HasText(remark)));
    }
    const QStringList pages = Print("frxRptRep27", {"ChckBxControl6"}).split(u'\f');
    for (const Pay& employee : PaysBy("p.cod_empl", withheld))
        EXPECT_THAT(pages.filter(NameOf(employee.key)), Contains(HasText(remark)))
            << employee.key.toStdString();
}

TEST_P(PayDocuments, LempiraSlipsAddUp) {
    Open({sample::kHonduranCompany});
    const QStringList slips =
        Print("frxRptRep36", {"ChbDespHonduras", "ChkNroAfilia"}).split("PLANILLA DE PAGO");
    // Label and amount are matched as one text, so an amount that stands beside the wrong label
    // does not pass. The affiliation label is expected because its box is among the options.
    for (const Pay& pay : PaysBy(kByContract))
        EXPECT_THAT(
            slips.filter(NameOf(pay.key.section(u' ', 0, 0))),
            Contains(AllOf(HasText("Afiliación"), HasText("Total Deducciones " + Shown(pay.deductions)),
                           HasText("Neto a Pagar " + Shown(pay.Net())))));
}

TEST_P(PayDocuments, ChequesGoOnlyToThoseWhoCanBePaidNumberedWithoutGaps) {
    // One paid by cheque is left with deductions alone, and one paid in cash is not on file; those paid
    // by deposit get cheques too, so that a number skipped among them would show.
    database.Execute(QString("UPDATE nm_preno SET val_acum = 0 WHERE cod_empl = %1 AND cod_conc IN"
                             " (SELECT cod_conc FROM nm_conce WHERE cod_empr = 1 AND tip_conc = 'I')")
                         .arg(sample::kWithoutAccount));
    // With the record gone, the EXISTS in the query below drops this employee from the expected
    // cheques, while his rows in the payroll remain and must be reported.
    database.Execute(QString("DELETE FROM bi_emple WHERE cod_empl = %1").arg(sample::kPaidInCash));
    Open({});
    const QString unpaid = Noted(sample::kWithoutAccount, "neto a pagar de cero o menos");
    // A cheque pays an employee the positive nets of his contracts.
    std::map<QString, double> cheques;
    // Forms C, E and G correspond to the three boxes ticked in the dialog below. Nets are tested
    // contract by contract before they are added: 500 and -100 under one employee make a cheque of
    // 500, not 400.
    for (const Pay& pay : PaysBy(kByContract,
                                 "k.for_pago IN ('C', 'E', 'G') AND EXISTS (SELECT 1 FROM bi_emple e"
                                 " WHERE e.cod_empr = p.cod_empr AND e.cod_empl = p.cod_empl)"))
        if (pay.Net() > 0) cheques[pay.key.section(u' ', 0, 0)] += pay.Net();
    std::vector<Pay> payable;
    // Puts the cheque amount in the place of the earnings with no deductions, so that Net() gives
    // it back and the checks below can treat it like any other pay.
    for (const auto& [employee, net] : cheques) payable.push_back({employee, net, 0});
    QStringList numbers;
    // Runs from 7001, the number typed into the dialog, for as many cheques as there are payees:
    // three give 7001, 7002 and 7003.
    for (int number = 7001; number <= 7000 + std::ssize(payable); ++number)
        numbers << QString::number(number);

    for (const auto& [box, year] : {std::pair{"ChckBxChequesA", "2026"}, {"ChckBxChequesB", "26"}}) {
        // The answer has to be in place before Print, since the dialog opens while Print is
        // running. It is set again in each round because each print shows the dialog anew.
        WhenShown("FrmCheques", [](QDialog& dialog) {
            auto& cheques = dynamic_cast<TFrmCheques&>(dialog);
            for (QCheckBox* form : {cheques.ChckBxCheques, cheques.ChckBxEfectivo, cheques.ChckBxConsigna})
                form->setChecked(true);
            cheques.ChckBxDesprendible->setChecked(false);
            cheques.EdtPago->setText("05/04/2026");
            cheques.EdtCheque->setText("7001");
            cheques.accept();
        });
        // Collapsing the white space turns the spread-out fields of a cheque into a row of words,
        // so number, date, amount and name can be matched in sequence.
        const QString text = Print("frxRptRep22", {box}).simplified();
        for (const Pay& pay : payable)
            EXPECT_THAT(text, HasText(QString("5 4 %1 %2 %3").arg(year, Shown(pay.Net()), NameOf(pay.key))));
        QStringList printed;
        for (const auto& match : QRegularExpression(R"((\d+) 5 4 )").globalMatch(text))
            printed << match.captured(1);
        // Compares the lists in print order, so a gap, a repeated number and a swapped pair are
        // all noticed.
        EXPECT_EQ(printed, numbers);
        EXPECT_THAT(text, AllOf(Not(HasText("NO EXISTE")),
                                Not(HasText(NameOf(QString::number(sample::kWithoutAccount))))));
        ASSERT_THAT(prompts.messages, testing::SizeIs(1));
        // exchange() empties the queue as it reads it. Otherwise the second format would find two
        // messages and fail the size check.
        EXPECT_THAT(std::exchange(prompts.messages, {}).at(0).split(u'\n'),
                    UnorderedElementsAre("Contratos sin cheque:", unpaid,
                                         QString("%1 contrato 1: el empleado no existe en la base de datos")
                                             .arg(sample::kPaidInCash)));
    }
}

TEST_P(PayDocuments, BankListingPaysEachContractOnceToTheAccountOfItsSlip) {
    MakeOddPayments(kAccumulated);
    Open(kAccumulated);
    const QString text = Print("frxRptRep09", {"ChckBxEntidades"});
    const QString account = PaidAccount("TRIM(a.nro_cuen)");
    // Restricts the expected lines to deposits for which an account is found; the manager and the
    // clerk are left to the message checked further down.
    const QString withAccount = account + " IS NOT NULL AND k.for_pago = 'G'";
    double total = 0;
    // The key is built in the order of the printed line, account and then employee, so it can be
    // searched for as it stands. The cast writes the identification without decimals.
    for (const Pay& pay : PaysBy(account + " || ' ' || CAST(p.cod_empl AS BIGINT)", withAccount)) {
        if (pay.Net() <= 0) {
            EXPECT_THAT(text, Not(HasText(pay.key + " ")));
            continue;
        }
        EXPECT_THAT(text,
                    HasText(pay.key + " " + NameOf(pay.key.section(u' ', -1)) + " " + Shown(pay.Net())));
        total += pay.Net();
    }
    // The total is summed only from the lines expected above, so a contract listed in excess shows
    // here even if its own line was not looked for.
    EXPECT_THAT(text, AllOf(Not(HasText(kSecondAccount)),
                            HasText("TOTAL NÓMINA.................... " + Shown(total))));
    const QString managersAccount = AccountNumber(sample::kManager, "'BAN', 'COR'");
    ASSERT_THAT(prompts.messages, testing::SizeIs(1));
    EXPECT_THAT(std::exchange(prompts.messages, {}).at(0).split(u'\n'),
                UnorderedElementsAre(
                    "Contratos que el listado para bancos no incluye o que tienen más de una cuenta:",
                    Noted(sample::kManager,
                          "tiene 2 cuentas; se toma la " + managersAccount + " que nombra el desprendible"),
                    Noted(sample::kClerk, "neto a pagar de cero o menos")));

    // Nobody earns anything: the box counts them by reason, and its details name every one.
    const int contracts = std::ssize(PaysBy(kByContract, withAccount));
    // With all earnings at zero only deductions can remain, so no contract has a positive net and
    // each one must appear among the reasons.
    database.Execute(
        "UPDATE nm_acumu SET val_acum = 0 WHERE cod_empr = 1 AND cod_conc IN"
        " (SELECT cod_conc FROM nm_conce WHERE cod_empr = 1 AND tip_conc = 'I')");
    EXPECT_THAT(Print("frxRptRep09", {"ChckBxEntidades"}), HasText("Nothing printed"));
    EXPECT_THAT(std::exchange(prompts.messages, {}).at(0).split(u'\n'),
                testing::Contains(QString("    %1 contratos: neto a pagar de cero o menos").arg(contracts)));
    ASSERT_THAT(prompts.details, testing::SizeIs(1));
    const QStringList every = std::exchange(prompts.details, {}).at(0).split(u'\n');
    // One line for each contract and one for the heading.
    EXPECT_EQ(every.size(), contracts + 1);
    EXPECT_THAT(every, testing::Contains(Noted(sample::kManager, "neto a pagar de cero o menos")));
}

TEST_P(PayDocuments, AFullDiskGivesItsMessageAndLeavesNoHalfPrint) {
    Open({});
    {
        // The full disk lasts as long as this object, and the block ends it before the last print,
        // which must succeed again.
        const FullDisk full(10'000);
        Print("frxRptRep27", {"ChckBxControl6"});
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasText("No se pudo escribir")));
    // Hidden files are listed too, so a half-written file under a hidden name would also be found.
    EXPECT_EQ(QDir(environment.printFolder).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_THAT(Print("frxRptRep27", {"ChckBxControl6"}), HasText("TOTAL EMPLEADO"));
}

TEST_P(PayDocuments, SignaturesCloseTheReportAndABrokenLogoPrintsNothing) {
    Open({});
    const QString file = home.filePath("firmas.rtf");
    // In RTF, \'f3 is the byte F3 in hexadecimal, an accented o, and \tab is a tab that
    // simplified() turns into a blank. That gives "Aprobó Gerente", and endsWith() requires it to
    // be the last thing printed.
    WriteFile(file, R"({\rtf1 Aprob\'f3\tab Gerente\par})");
    WriteFile(SignatureSettingsPath(environment.paths), "[RptNomina18]\narchivo=" + file.toUtf8());
    EXPECT_TRUE(
        Print("frxRptRep18", {"ChckBxControl3", "ChckBFirmas"}).simplified().endsWith("Aprobó Gerente"));

    database.Execute("UPDATE gn_empre SET bmp_repo = 'no image'");
    Open({});
    EXPECT_THAT(Print("frxRptRep18", {"ChckBxControl3"}), HasText("Nothing printed"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasText("imagen")));
    // Another report is printed with the unreadable logo still in the table, so the failure must
    // not spoil what is run after it.
    EXPECT_THAT(Print("frxRptRep10", {"ChckBxListados4"}), HasText("NETO"));
}

}  // namespace
}  // namespace zolmar::vexora
