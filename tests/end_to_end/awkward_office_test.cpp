// Every report of the catalogue, printed from the options form on the office of every awkward case,
// adds up to sums taken straight from its tables by the rows that the report counts.
#include "support/awkward_office.h"

#include <map>

#include "end_to_end/printing_fixture.h"
#include "report_dispatch/dialogs/cheque_dialog.h"

namespace zolmar::vexora {
namespace {

using testing::AllOf;
using enum Counted;

// These are pieces of SQL, not values. PaysBy groups the payroll by them, so they must use the
// aliases of its query: p for the payroll's rows, k for the contract and c for the concept.
const QString kAll = "p.cod_empr", kEmployee = "p.cod_empl", kCentre = "p.cod_ccos";
// The blank keeps the pairs apart: centre 1 with employee 23 and centre 12 with employee 3 would
// otherwise both read 123.
const QString kCentreAndEmployee = "p.cod_ccos || ' ' || p.cod_empl";
// The level of the contract's position.
const QString kLevel =
    "(SELECT b.cod_nive FROM bi_cargo b WHERE b.cod_empr = k.cod_empr AND b.cod_carg = k.cod_carg)";
// The same object names serve the boxes of the options form, when they are passed to Print, and
// those of the cheque dialog, where AnswerCheques compares them.
const QStringList kEveryForm{"ChckBxCheques", "ChckBxEfectivo", "ChckBxConsigna", "ChckBxDesprendible"};

// The code that a row shows where the company homologates: the delegate's rows show the union's code,
// where the company has it as a concept.
QString ShownConcept() {
    // As a grouping key, this puts a delegate's row that is shown under code 20 into the same
    // total as the rows whose own concept is 20.
    return QString(
               "CASE WHEN p.cod_empl = %1 AND c.hom_sind IN (SELECT h.cod_conc FROM nm_conce h"
               " WHERE h.cod_empr = p.cod_empr) THEN c.hom_sind ELSE p.cod_conc END")
        .arg(awkward::kDelegate);
}

// The pattern that a line of the report matches, for each key's totals.
using Line = std::function<QString(const Pay&)>;

// The captions are full of dots. Unescaped, those of "TOTAL GENERAL......." would each match any
// character, and a line with another caption could pass.
QString Escaped(const QString& text) {
    return QRegularExpression::escape(text);
}
Line Amounts(const QString& caption) {
    // The caption is captured by value because the pattern is built later, in ExpectLines, when
    // the argument of this call no longer exists. The pattern has no anchors, so other text may
    // stand before and after it on the line.
    return [=](const Pay& pay) { return Escaped(caption + " " + Shown(pay)); };
}
Line Sides(const QString& caption) {
    return [=](const Pay& pay) {
        return Escaped(caption + " " + Shown(pay.earnings) + " " + Shown(pay.deductions));
    };
}
Line Net(const QString& caption) {
    return [=](const Pay& pay) { return Escaped(caption + " " + Shown(pay.Net())); };
}
// A line that begins with `caption` and the key, when it has one, and ends with `amounts`.
Line Between(const QString& caption, const std::function<QString(const Pay&)>& amounts) {
    // With no caption and the key 12 this gives "^ ?12 .*" and then the amounts at the end of the
    // line. The blank after the key keeps 12 from matching 123, and ".*" passes over a name
    // without leaving the line. A group without a key drops both the key and its blank.
    return [=](const Pay& pay) {
        return "^ ?" + Escaped(caption) + (pay.key.isEmpty() ? "" : Escaped(pay.key) + " ") + ".*" +
               Escaped(amounts(pay)) + "$";
    };
}

// The office's rows are made before its company is opened. A test that changes a setting of the
// company afterwards has to call Open again.
struct AwkwardOffice : PrintingTest {
    void SetUp() override {
        awkward::Make(database);
        Open({awkward::kCompany});
    }

    // Each line of `text` that the totals by `key` of the rows that `condition` picks must print.
    void ExpectLines(const QString& text, const QString& key, Counted counted, const Line& line,
                     const QString& condition = "1 = 1") {
        // Each total must find its own line somewhere in the text. A condition that picks no rows
        // makes no pattern and so checks nothing, which is why it should be one that the office
        // has rows for. Only the first 3000 characters of the report go into the failure's
        // message.
        for (const Pay& pay : PaysBy(key, condition, counted))
            EXPECT_TRUE(text.contains(QRegularExpression(line(pay), QRegularExpression::MultilineOption)))
                << (line(pay) + " is not in\n" + text.left(3000)).toStdString();
    }

    QString Name(sample::EmployeeCode employee) { return NameOf(QString::number(employee)); }

    // Answers the cheque dialog of the next format: those forms, paid on 5 April 2026 from number 1.
    void AnswerCheques(const QStringList& forms) {
        // Only registers the answer, so it has to be called before the Print that opens the
        // dialog. The lambda runs later, which is why it holds its own copy of the forms. The cast
        // to a reference throws if another kind of dialog turns up under this name.
        WhenShown("FrmCheques", [forms](QDialog& dialog) {
            auto& cheques = dynamic_cast<TFrmCheques&>(dialog);
            // Every box is set one way or the other, so that a box already ticked when the dialog
            // opens doesn't add a form that the test didn't ask for.
            for (QCheckBox* box : cheques.findChildren<QCheckBox*>())
                box->setChecked(forms.contains(box->objectName()));
            cheques.EdtPago->setText("05/04/2026");
            cheques.EdtCheque->setText("1");
            cheques.accept();
        });
    }

    // The text of the workbook that the boxes export, which is then removed.
    QString Exported(const QStringList& boxes) {
        const QString path = home.filePath("resumen.xlsx");
        prompts.files = {path};
        Print({}, boxes);
        // If no workbook was written, the fixed text makes the line checks fail with a readable
        // message. Removing the file afterwards keeps a later export from finding this one and
        // taking it for its own.
        const QString text = QFile::exists(path) ? SheetText(path) : "Nothing exported.";
        QFile::remove(path);
        return text;
    }

    // Passed to Print for the reports that need more than ticked boxes: kNames and kPositions run
    // one of the form's queries, and kByName changes the order.
    const Choices kNames = [](TFrmRep& form) { form.ZSDBQbe1->Zquery(); };
    const Choices kPositions = [](TFrmRep& form) { form.ZSDBQbe3->Zquery(); };
    const Choices kByName = [](TFrmRep& form) { form.RgrOrden->SetItemIndex(1); };
};
// The cases of TEST_P run only where the suite is given its parameters. Since they run on both
// engines, each piece of SQL in this file has to be valid on both.
ON_BOTH_ENGINES(AwkwardOffice);

// Each entry of the table names a report, the boxes that ask for it and the totals it must show.
// The loop at the end prints it once and runs all its checks on that one text. A new report needs
// an entry whose way of counting and conditions agree with the report's definition, as the
// expected sums come from the tables alone.
TEST_P(AwkwardOffice, EveryReportAddsUpToTheTables) {
    // The key groups the rows, the line turns each group's totals into a pattern, and the
    // condition limits which rows are summed.
    struct Check {
        QString key;
        Line line;
        QString condition = "1 = 1";
    };
    // For the reports that have a line for each concept. A row without a type is left out as well,
    // since NULL IN (...) is not true.
    const QString earningsAndDeductions = "c.tip_conc IN ('I', 'E')";
    // The contracts that no payment form pays: not on file, or of a form that the suite doesn't know.
    const QString withoutForm =
        "(k.cod_empl IS NULL OR COALESCE(UPPER(TRIM(k.for_pago)), '') NOT IN ('G', 'C',"
        " 'E', 'D'))";
    // The contracts that frxRptRep19 lists: all but the deposits into an account and the slips whose
    // account is of the slip's own class, each under the caption of its form.
    const QString form = "COALESCE(UPPER(TRIM(k.for_pago)), '')";
    // A slip, form D, is left out only when the class of its paid account is DESPRENDIB. The
    // COALESCE is there for the slip without such an account: a bare comparison with NULL would
    // not be true, and the contract would drop out of the expected list. A deposit, form G, is
    // listed only when its contract has no account of the types BAN and COR.
    const QString withoutAccount =
        "(" + withoutForm + " OR " + form + " IN ('C', 'E') OR (" + form + " = 'D' AND COALESCE(" +
        PaidAccount("UPPER(TRIM(a.cla_cuen))") + ", '') <> 'DESPRENDIB') OR (" + form +
        " = 'G' AND NOT EXISTS (SELECT 1 FROM nm_cuent a WHERE a.cod_empr = k.cod_empr AND a.cod_empl ="
        " k.cod_empl AND a.nro_cont = k.nro_cont AND a.tip_enti IN ('BAN', 'COR'))))";
    // Builds keys such as "15 CHEQUE", the employee and the caption of his form, which the pattern
    // for frxRptRep19 takes apart again at the first blank. A contract not on file is tested
    // first, as it has no form to read. G can read SIN CUENTA ASIGNADA because the key is used
    // together with withoutAccount, which keeps only the deposits without an account.
    const QString employeeAndForm =
        kEmployee + " || ' ' || CASE WHEN k.cod_empl IS NULL THEN 'NO ASIGNADO' ELSE CASE " + form +
        " WHEN 'C' THEN 'CHEQUE' WHEN 'E' THEN 'EFECTIVO' WHEN 'D' THEN 'DESPRENDIBLE' WHEN 'G' THEN 'SIN"
        " CUENTA ASIGNADA' ELSE 'NO ASIGNADO' END END";
    // Used both for the plain listing and for the one that groups concepts: grouping may merge
    // lines but must not change a total. The alphabetical and hierarchical checks are shared in
    // the same way.
    const std::vector<Check> listing{{kAll, Amounts("TOTAL GENERAL.......")},
                                     {kByContract, Amounts("TOTAL IDENTIFICACION.......")}};
    const std::vector<Check> alphabetical{{kAll, Amounts("TOTAL GENERAL.......")},
                                          {kByContract, Amounts("TOTAL CONTRATO")}};
    const std::vector<Check> hierarchical{{kAll, Amounts("TOTAL NÓMINA.......")},
                                          {kByContract, Amounts("TOTAL IDENTIFICACION.......")}};
    // The number of detail records is part of the caption, here and again for FrxRptRep04. A
    // payroll row added to the office or taken from it changes the 219 in both places.
    const std::vector<Check> byCentre{
        {kAll, Amounts("Numero de Registros de Detalle: 219")},
        {kCentreAndEmployee, Amounts("NETO A PAGAR")},
        {kCentre, Between("Total ", [](const Pay& pay) { return Shown(pay); })}};
    // frxRptRep25 takes the first two checks by their index, so the two grand totals must stay in
    // front. The line break before NETO ties that total to the start of a line, where the NETO of
    // a level may have a blank before it.
    const std::vector<Check> byPosition{
        {kAll, Sides("TOTAL NÓMINA...................")},
        {kAll, Net("\nNETO")},
        {kLevel, [](const Pay& pay) {
             // This pattern spans two lines of the text: the level's line ends with its earnings
             // and deductions, and the next one holds nothing but its net.
             return "^ ?" + Escaped(pay.key) + " .* " +
                    Escaped(Shown(pay.earnings) + " " + Shown(pay.deductions)) + "\n ?NETO " +
                    Escaped(Shown(pay.Net())) + "$";
         }}};
    // Two lambdas of the table capture this by reference, so it must be declared before the table
    // and outlive it.
    const Line sides = [](const Pay& pay) { return Shown(pay.earnings) + " " + Shown(pay.deductions); };
    const Line slipTotals = Sides("TOTALES");
    // The entries are filled by position, so a new field belongs at the end with a default, like
    // toWorkbook, or every entry has to change.
    const struct {
        QString report;
        QStringList boxes;
        Choices choose;
        // As the report's definition counts them: the listings and sheets take what is no earning for a
        // deduction; the slips and summaries count earnings and deductions alone.
        Counted counted;
        std::vector<Check> checks;
        // Exported to a workbook, which another program reads back.
        bool toWorkbook = false;
    } cases[] = {
        {"frxRptRpren", {"ChckBxListados1"}, {}, EarningsAndTheRest, listing},
        {"frxRptRpren",
         {"ChckBxListados1", "CBAgruparConceptosIdentificacion"},
         {},
         EarningsAndTheRest,
         listing},
        {"frxRptRpreA", {"ChckBxAlfabetico"}, kNames, EarningsAndTheRest, alphabetical},
        {"frxRptRpreA", {"ChckBxAlfabetico", "ChkAgrupaConcAlfa"}, kNames, EarningsAndTheRest, alphabetical},
        {"frxRptRjerar", {"ChkJerarquico"}, {}, EarningsAndTheRest, hierarchical},
        {"frxRptRjerar", {"ChkJerarquico", "ChkAgrupaConcJerar"}, {}, EarningsAndTheRest, hierarchical},
        {"frxRptRep01",
         {"ChckBxListados2"},
         {},
         EarningsAndTheRest,
         {{kCentreAndEmployee, Amounts("Total por Identificacion")}}},
        {"frxRptRep26",
         {"ChckBxListados8"},
         {},
         EarningsAndTheRest,
         {{kCentreAndEmployee, Amounts("Total por Identificacion")}}},
        {"frxRptRep16", {"ChckBxListados3"}, {}, EarningsAndTheRest, byCentre},
        {"frxRptRep16", {"ChckBxListados3"}, kByName, EarningsAndTheRest, byCentre},
        {"frxRptRep10", {"ChckBxListados4"}, {}, EarningsAndTheRest, {{kEmployee, Net("VALOR NETO PAGO")}}},
        {"frxRptRep15", {"ChckBxListados5"}, {}, EarningsAndTheRest, {{kEmployee, Net("NETO A PAGAR")}}},
        {"frxRptRprco",
         {"ChckBxListados6"},
         {},
         EarningsAndTheRest,
         {{kAll,
           [](const Pay& pay) {
               // This report adds the two sides up instead of taking one from the other: earnings
               // of 100 and deductions of 30 print as 130, not as the net of 70.
               return Escaped("TOTAL GENERAL....... " + Shown(pay.earnings + pay.deductions));
           }}}},
        {"frxRptRep34",
         {"ChckBxListados10"},
         {},
         EarningsAndDeductions,
         {{kEmployee, Sides("Total identificación...")}}},
        {"frxRptRep03", {"ChckBxListados7"}, {}, EarningsAndDeductions, {{kByContract, slipTotals}}},
        {"frxRptRep18",
         {"ChckBxControl3"},
         {},
         EarningsAndDeductions,
         {{kEmployee, Amounts("TOTAL EMPLEADO................................")}}},
        {"frxRptRep27",
         {"ChckBxControl6"},
         {},
         EarningsAndDeductions,
         {{kEmployee, Amounts("TOTAL EMPLEADO................................")}}},
        // Its earnings' total shows only where a deduction follows, as its definition has it.
        {"frxRptRep36",
         {"ChbDespHonduras"},
         {},
         EarningsAndDeductions,
         {{kByContract,
           [](const Pay& pay) { return Escaped("Total Deducciones L " + Shown(pay.deductions)); }},
          {kByContract, [](const Pay& pay) { return Escaped("Total Neto a Pagar L " + Shown(pay.Net())); }}}},
        {"frxRptRep06",
         QStringList{"ChckBxControl2"} + kEveryForm,
         {},
         EarningsAndTheRest,
         {{kAll, Net("TOTAL NOMINA................")},
          {kAll, Net("TOTAL SIN FORMA DE PAGO................"), withoutForm}}},
        {"frxRptRep24",
         QStringList{"ChckBxControl5"} + kEveryForm,
         {},
         EarningsAndDeductions,
         {{kAll, Net("TOTAL NÓMINA................................................")},
          {kAll, Net("TOTAL SIN FORMA DE PAGO ......................."), withoutForm}}},
        {"frxRptRep19",
         {"ChckBxControl4", "ChBCuenBan"},
         {},
         EarningsAndDeductions,
         {{kAll, Net("TOTAL NÓMINA ................"), withoutAccount},
          {kAll, Net("TOTAL SIN FORMA DE PAGO ................"), withoutForm},
          {employeeAndForm,
           [](const Pay& pay) {
               // From the key "15 CHEQUE" this makes "^15 .* net \d+ CHEQUE$". The second section
               // runs to the end of the key, so that a caption of several words such as SIN CUENTA
               // ASIGNADA stays whole. The number between the net and the caption must be there,
               // but its value isn't checked.
               return "^" + Escaped(pay.key.section(u' ', 0, 0)) + " .* " + Escaped(Shown(pay.Net())) +
                      " \\d+ " + Escaped(pay.key.section(u' ', 1)) + "$";
           },
           withoutAccount}}},
        {"frxRptRep11_Qvt",
         {"ChckBxResumen01"},
         {},
         EarningsAndDeductions,
         {{kCentre, Net("NETO CENTRO....")}}},
        {"frxRptRep17",
         {"ChckBxResumen02"},
         {},
         EarningsAndDeductions,
         {{kAll, Net("TOTAL NÓMINA...................")},
          {"p.cod_conc", Between("", sides), earningsAndDeductions}}},
        {"frxRptRep02_Qvt",
         {"ChckBxResumen03"},
         {},
         EarningsAndDeductions,
         {{kAll, Net("VALOR NETO ...................")},
          {ShownConcept(),
           [&](const Pay& pay) {
               // Between doesn't serve here, because it ends the line with the amounts and this
               // report prints one more number after them. That number isn't checked.
               return "^" + Escaped(pay.key + " ") + ".* " + Escaped(sides(pay)) + " \\d+$";
           },
           earningsAndDeductions}}},
        {"frxRptRep20",
         {"ChckBxResumen04"},
         {},
         EarningsAndDeductions,
         {{kAll, Net("TOTAL NÓMINA...................")},
          {"p.cod_tnom", Net("TOTAL CLASE NÓMINA..........")}}},
        {"frxRptRep21", {"ChckBxResumen05"}, kPositions, EarningsAndDeductions, byPosition},
        {"frxRptRep25",
         {"ChckBxResumen07"},
         kPositions,
         EarningsAndDeductions,
         {byPosition[0],
          byPosition[1],
          {kLevel,
           Between("", [&](const Pay& pay) { return "NETO " + Shown(pay.Net()) + " " + sides(pay); })}}},
        {"frxRptRep23",
         {"ChckBxResumen06"},
         {},
         EarningsAndDeductions,
         {{kAll, Amounts("VALOR GENERAL ...................")},
          {kEmployee, Between("", [](const Pay& pay) { return Shown(pay); })}}},
        // Each code is a number in the workbook.
        {"frxRptRep23_excel",
         {"ChckBxResumen06", "ChckBxExporExcelRGE"},
         {},
         EarningsAndDeductions,
         {{kAll, Amounts("VALOR GENERAL ...................")},
          {kEmployee,
           [](const Pay& pay) {
               // The key goes through Shown as a number, as the workbook gives the code in the
               // format of an amount.
               return "^" + Escaped(Shown(pay.key.toDouble()) + " ") + ".* " + Escaped(Shown(pay)) + "$";
           }}},
         true},
        {"FrxRptRep04",
         {"ChckBxColumnares1"},
         {},
         EarningsAndDeductions,
         {{kAll,
           [](const Pay& pay) {
               // The total, an empty line and the record count are matched as one piece, which
               // pins the sum to the last total of the report. The blank in front keeps a longer
               // amount that ends in the same digits from passing.
               return Escaped(" " + Shown(pay) + "\n\nNumero de Registros de Detalle 219");
           }},
          // Under the centre's name.
          {kCentre, [](const Pay& pay) { return "^TOTAL .* " + Escaped(Shown(pay)) + "$"; }}}},
        {"frxRptRep05",
         {"ChckBxColumnares2"},
         {},
         EarningsAndDeductions,
         {{kAll,
           [](const Pay& pay) { return Escaped(" " + Shown(pay.earnings) + "\n\nTOTAL FUNCIONARIOS"); }},
          {kEmployee, Between("", [](const Pay& pay) { return Shown(pay.earnings); })}}},
        {"frxRptRep07",
         {"ChckBxColumnares3"},
         {},
         EarningsAndDeductions,
         {{kAll, Net("TOTAL NÓMINA .................")},
          {kEmployee,
           [](const Pay& pay) {
               // The line of each employee holds the net twice, one after the other.
               return Escaped("NETO A PAGAR " + Shown(pay.Net()) + " " + Shown(pay.Net()));
           }}}},
    };
    for (const auto& each : cases) {
        // Names the report and its boxes in each failure below, which would otherwise give only
        // the pattern and the text.
        SCOPED_TRACE((each.report + " " + each.boxes.join(u' ')).toStdString());
        // Assigned anew for each case, so that an answer which one report didn't use is not left
        // over for the next.
        prompts.answers = {true};
        const QString text =
            each.toWorkbook ? Exported(each.boxes) : Print(each.report, each.boxes, each.choose);
        for (const Check& check : each.checks)
            ExpectLines(text, check.key, each.counted, check.line, check.condition);
    }
    // What the clerk was told is dropped here unchecked. The tests of the cheques read their
    // messages themselves.
    prompts.messages.clear();
}

// These reports list exceptions rather than sums, so each has a SELECT of its own, which finds the
// same exceptions straight from the tables.
TEST_P(AwkwardOffice, EveryCheckListsWhatTheTablesHold) {
    // Both days are included. The condition names the alias p, so each statement that uses it must
    // call nm_preno that.
    const QString range =
        QString("p.fec_acum BETWEEN '%1' AND '%2'").arg(payroll.first.ToIso(), payroll.Last().ToIso());
    const QString company = QString::number(awkward::kCompany);
    // Each row of `statement` gives a pattern that one line of the report must match.
    const auto expectLines = [&](const QString& text, const QString& statement, const QString& pattern) {
        const std::vector<VariantArray> rows = database.Rows(statement);
        // A statement without rows fails here, since the loop would then pass without having
        // checked a single line.
        EXPECT_FALSE(rows.empty()) << statement.toStdString();
        for (const VariantArray& row : rows) {
            // Each call of arg fills the lowest marker left, so the order of the selected columns
            // decides: the row {7, 1} turns "^%1 %2 \S" into "^7 1 \S". The values are escaped,
            // while the pattern itself remains a regular expression.
            QString line = pattern;
            for (const Variant& value : row)
                line = line.arg(QRegularExpression::escape(value.AsString().trimmed()));
            EXPECT_TRUE(text.contains(QRegularExpression(line, QRegularExpression::MultilineOption)))
                << (line + " is not in\n" + text.left(3000)).toStdString();
        }
    };
    // The period is tested inside the subquery, so a contract whose only payroll rows lie in other
    // periods still counts as unsettled.
    const QString unsettled = "SELECT k.cod_empl, k.nro_cont FROM nm_contr k WHERE k.cod_empr = " + company +
                              " AND NOT EXISTS (SELECT 1 FROM nm_preno p WHERE p.cod_empr = k.cod_empr AND"
                              " p.cod_empl = k.cod_empl AND p.nro_cont = k.nro_cont AND " +
                              range + ")";
    const Choices contracts = [](TFrmRep& form) { form.ZSDBQbe4->Zquery(); };
    expectLines(Print("frxRptRep12", {"ChckBxEmplSinLiqu"}, contracts), unsettled, "^%1 %2 \\S");
    expectLines(Print("frxRptRep35", {"ChckBxEmplSinLiquCC"}, contracts), unsettled, "^\\d+ %1 .* %2 ");
    EXPECT_THAT(Printed("frxRptRep35"), HasText(QString("%1 NO EXISTE EN BASE DE DATOS %2 ")
                                                    .arg(awkward::kNotOnFile)
                                                    .arg(awkward::kUnpaidContract)));

    // Starts at FROM, so that each statement chooses its own columns in front and adds further
    // conditions or a GROUP BY behind.
    const QString ofRows = " FROM nm_preno p WHERE p.cod_empr = " + company + " AND " + range;
    // The list names six types of entity, and a contract is expected when it lacks at least one of
    // them. DISTINCT makes two accounts of one type count once: BAN, BAN and EPS are 2, not 3.
    expectLines(
        Print("frxRptRep29", {"ChckBxControl4", "ChBDcuen"}),
        "SELECT DISTINCT p.nro_cont, p.cod_empl" + ofRows +
            " AND (SELECT COUNT(DISTINCT a.tip_enti) FROM nm_cuent a WHERE a.cod_empr = p.cod_empr AND"
            " a.cod_empl = p.cod_empl AND a.nro_cont = p.nro_cont AND a.tip_enti IN ('BAN', 'CCF', 'AFC',"
            " 'AFP', 'EPS', 'ARP')) < 6",
        "^%1 %2 ");
    // A contract has many payroll rows, so only distinct numbers are counted. The report shows
    // that count at the end of the employee's line.
    expectLines(Print("frxRptRep30", {"ChckBxControl7"}),
                "SELECT p.cod_empl, COUNT(DISTINCT p.nro_cont)" + ofRows +
                    " GROUP BY p.cod_empl HAVING COUNT(DISTINCT p.nro_cont) > 1",
                "^%1 .* %2$");
    // The code must fill the whole line: a third party that gn_terce doesn't have has no name to
    // print beside it.
    expectLines(
        Print("frxRptRep31", {"ChckBxControl8"}),
        "SELECT DISTINCT p.cod_terc" + ofRows + " AND p.cod_terc NOT IN (SELECT t.cod_terc FROM gn_terce t)",
        "^%1$");

    std::vector<Pay> nets = PaysBy(kByContract);
    // Sorted upwards by net, so the back is the highest payment and the front the lowest. The
    // heading of the lowest payments cuts the report in two, and each end is looked for in its own
    // half. Without that heading the second half would be empty, and the check would fail.
    std::ranges::sort(nets, {}, &Pay::Net);
    const QString ranking = Print("frxRptRep32", {"ChckBxControl9"});
    EXPECT_THAT(ranking.section("Pagos más Bajos", 0, 0), HasText(Shown(nets.back().Net())));
    EXPECT_THAT(ranking.section("Pagos más Bajos", 1), HasText(Shown(nets.front().Net())));
}

// Derives from the contracts' nets what each bank and each employee should get, then compares this
// with two bank reports and two cheque formats printed afterwards. What the checks leave out must
// turn up in the warnings instead, which are read at the end.
TEST_P(AwkwardOffice, TheBanksAndTheChequesPayEveryContractOnFileAndTheClerkIsToldOfTheOthers) {
    // Of each bank, the positive nets of the contracts on file that it is to receive.
    const QString bank = PaidAccount("CASE WHEN a.tip_enti = 'BAN' THEN a.cod_enti END");
    // Without this, the nets of an employee who isn't on file would be expected in the payments,
    // although the reports only warn of him.
    const QString onFile =
        " AND EXISTS (SELECT 1 FROM bi_emple e WHERE e.cod_empr = p.cod_empr AND"
        " e.cod_empl = p.cod_empl)";
    std::map<int, double> banks;
    double all = 0;
    // The key begins with the bank's code, which section takes off again. The sign is tested for
    // each contract before anything is added: nets of 500 and -200 give a bank 500, not 300. The
    // comma keeps both sums under the one if.
    for (const Pay& pay :
         PaysBy(bank + " || ' ' || " + kByContract, "k.for_pago = 'G' AND " + bank + " IS NOT NULL" + onFile))
        if (pay.Net() > 0) banks[pay.key.section(u' ', 0, 0).toInt()] += pay.Net(), all += pay.Net();
    // Two banks are needed for the report by bank to prove that it keeps their totals apart.
    ASSERT_THAT(banks, testing::SizeIs(2));
    EXPECT_THAT(Print("frxRptRep09", {"ChckBxEntidades"}),
                HasText("TOTAL NÓMINA.................... " + Shown(all)));
    const QString byBank = Print("frxRptRep33", {"ChckBxControl10"});
    // The bank's name is read from the tables and must stand right before its total, so two totals
    // that changed places would fail.
    for (const auto& [code, total] : banks)
        EXPECT_THAT(byBank, HasText(database
                                        .Value("SELECT TRIM(nom_enti) FROM nm_entid WHERE cod_empr = :e AND"
                                               " tip_enti = 'BAN' AND cod_enti = :b AND cod_sucu = 0",
                                               {awkward::kCompany, code})
                                        .AsString() +
                                    " " + Shown(total)));

    // The cheques of both formats, for every form: one to each employee on file, of the positive nets
    // of his contracts that can be paid.
    std::map<QString, double> owed;
    // Contracts are summed by employee here: positive nets of 300 and 200 make one cheque of 500,
    // while a contract with a negative net takes nothing off it.
    for (const Pay& pay :
         PaysBy(kByContract, "COALESCE(UPPER(TRIM(k.for_pago)), '') IN ('G', 'C', 'E', 'D')" + onFile))
        if (pay.Net() > 0) owed[pay.key.section(u' ', 0, 0)] += pay.Net();
    // One answer for each format, as the run below opens the cheque dialog twice.
    AnswerCheques(kEveryForm);
    AnswerCheques(kEveryForm);
    // A cheque spreads its date, amount and name over the page. Reducing each run of white space
    // to a single blank lets them be compared as one line.
    const QString formatB = Print("frxRptRep22", {"ChckBxChequesB", "ChckBxChequesA"}).simplified();
    const QString formatA = Printed("frxRptRep22-2").simplified();
    // Format B prints the year with two digits and format A with four, so the same cheque is dated
    // "5 4 26" in one and "5 4 2026" in the other.
    for (const auto& [year, cheques] : {std::pair{"26", formatB}, {"2026", formatA}}) {
        SCOPED_TRACE(year);
        const QString dated = QString(" 5 4 %1 ").arg(year);
        // Counting the dates catches a cheque too many, which the search for each employee's own
        // cheque would not notice.
        EXPECT_EQ(cheques.count(dated), std::ssize(owed)) << cheques.toStdString();
        for (const auto& [employee, net] : owed)
            EXPECT_THAT(cheques, HasText(dated + Shown(net) + " " + NameOf(employee) + " "));
    }

    // Takes the messages and leaves the list empty in one step.
    const QStringList told = std::exchange(prompts.messages, {});
    ASSERT_EQ(told.size(), 4);
    for (const QString& warning : told)
        EXPECT_THAT(
            warning,
            AllOf(HasText(QString::number(awkward::kNotOnFile) +
                          " contrato 1: el empleado no existe en la base de datos"),
                  HasText(Noted(awkward::kContractNotOnFile, "el contrato no existe en la base de datos")),
                  HasText(Noted(awkward::kNoLevel, "sin forma de pago")),
                  HasText(Noted(awkward::kUnknownForm, "sin forma de pago (\"X\")")),
                  HasText(Noted(sample::kTwoContracts, "sin forma de pago", "2"))));
}

// A cheque run prints on pre-printed cheques, whose forms a page without a cheque would waste.
TEST_P(AwkwardOffice, AChequeRunWithNoChequeToPayPrintsNothingAndTheClerkIsToldWhy) {
    // The office's one cheque contract is not on file.
    ASSERT_EQ(database
                  .Value("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = :e AND UPPER(TRIM(for_pago)) = 'C'",
                         {awkward::kCompany})
                  .AsInteger(),
              0);
    // Exactly one employee is paid in cash, so format A has one cheque to print while format B has
    // none.
    const std::vector<Pay> cash = PaysBy(kEmployee, "UPPER(TRIM(k.for_pago)) = 'E'");
    ASSERT_EQ(cash.size(), 1);

    // Format B for cheque contracts, format A for cash ones, in one run.
    AnswerCheques({"ChckBxCheques"});
    AnswerCheques({"ChckBxEfectivo"});
    const QString printed = Print("frxRptRep22", {"ChckBxChequesB", "ChckBxChequesA"}).simplified();
    // The second report of a run is found under the name that ends in -2. Format B prints nothing
    // here, so format A takes the plain name and there is no second report.
    EXPECT_THAT(Printed("frxRptRep22-2"), HasText("Nothing printed"));
    // The year with four digits shows that this is a cheque of format A.
    EXPECT_EQ(printed.count(" 5 4 2026 "), 1) << printed.toStdString();
    EXPECT_THAT(printed, HasText(" 5 4 2026 " + Shown(cash[0].Net()) + " " + NameOf(cash[0].key) + " "));
    // ElementsAre fixes the number and the order of the messages: the contracts without a cheque
    // of format B, those of format A, and last the notice that format B was not printed.
    EXPECT_THAT(
        std::exchange(prompts.messages, {}),
        testing::ElementsAre(
            AllOf(HasText("Contratos sin cheque:"),
                  HasText(Noted(awkward::kContractNotOnFile, "el contrato no existe en la base de datos"))),
            HasText("Contratos sin cheque:"),
            "Los cheques del formato B no se imprimieron: ningún contrato de las formas de pago escogidas se"
            " puede pagar."));
}

TEST_P(AwkwardOffice, TwoLoansOfAConceptAreBothOwed) {
    const QString loans =
        QString("p.cod_empl = %1 AND p.cod_conc = %2").arg(awkward::kTwoLoans).arg(sample::kLoan);
    // Each loan is a group of its own through sec_conc, though both share the concept. What is
    // left of it is the lowest of total less accumulated: a total of 1000 with 300 and then 400
    // accumulated leaves 700 and 600, so 600 is owed.
    const QString debts =
        "SELECT MIN(p.val_tota - p.val_acum) AS lef FROM nm_preno p WHERE p.cod_empr = :e AND " + loans +
        " GROUP BY p.nro_cont, p.sec_conc";
    const std::vector<VariantArray> left = database.Rows(debts, {awkward::kCompany});
    // Stops the test before the two rows are read by index below.
    ASSERT_EQ(left.size(), 2);
    // The deductions of both loans and then both balances added up: with 600 left of one and 150
    // of the other, the line must end in 750. A listing that merged the loans and kept the balance
    // of just one would not match.
    const QString line =
        Shown(Total(loans).deductions) + " " + Shown(left[0][0].AsFloat() + left[1][0].AsFloat());
    const struct {
        QString report;
        QStringList boxes;
        Choices choose;
    } cases[] = {
        {"frxRptRpren", {"ChckBxListados1", "CBAgruparConceptosIdentificacion"}},
        {"frxRptRpreA", {"ChckBxAlfabetico", "ChkAgrupaConcAlfa"}, kNames},
        {"frxRptRjerar", {"ChkJerarquico", "ChkAgrupaConcJerar"}},
        {"frxRptRep16", {"ChckBxListados3"}},
        {"frxRptRep26", {"ChckBxListados8"}},
        // The office's slips group concepts.
        {"frxRptRep03", {"ChckBxListados7"}},
    };
    // The same line is expected of each listing, whether or not its boxes ask for concepts to be
    // grouped.
    for (const auto& listing : cases) {
        SCOPED_TRACE(listing.boxes.join(u' ').toStdString());
        EXPECT_THAT(Print(listing.report, listing.boxes + QStringList{"CBSaldos"}, listing.choose),
                    HasText(line));
    }
}

TEST_P(AwkwardOffice, HomologatedRowsKeepTheirOwnSignAndConceptsNotOnFileStay) {
    const QString shown = ShownConcept();
    const QString listing = Print("frxRptRprco", {"ChckBxListados6"});
    // Rows that share a shown code are netted: earnings of 100 and deductions of 30 under one code
    // must print 70, which fails if a row takes the sign of the code it is shown under. The
    // pattern accepts any code after the caption, so it is the amount that is checked.
    for (const Pay& pay : PaysBy(shown, "c.tip_conc IN ('I', 'E')"))
        EXPECT_TRUE(listing.contains(QRegularExpression(
            R"(\nTOTALES CONCEPTO \S+ )" + QRegularExpression::escape(Shown(pay.Net())) + R"(\n)")))
            << pay.key.toStdString() << " " << Shown(pay.Net()).toStdString();
    // A concept that isn't on file has no type, so the loop above leaves its row out. It is looked
    // for here by the employee, the date and the amount.
    EXPECT_THAT(listing,
                HasText(QString("%1 %2 ").arg(awkward::kOddConcepts).arg(Name(awkward::kOddConcepts)) +
                        "15/03/2026 15 " + Shown(awkward::kMissingConceptAmount)));

    prompts.files = {home.filePath("resumen.xlsx")};
    Print({}, {"ChckBxResumen03", "ChckBxExporExcelRGN"});
    // Stops the test before the first document is read, should the export have produced none.
    ASSERT_EQ(prompts.documents.size(), 1);
    const Pay all = Total();
    EXPECT_THAT(SheetText(prompts.documents[0]),
                AllOf(HasText("TOTAL GENERAL " + Shown(all.earnings) + " " + Shown(all.deductions)),
                      HasText("VALOR NETO " + Shown(all.Net()))));
    QFile::remove(prompts.documents[0]);
    prompts.messages.clear();
}

TEST_P(AwkwardOffice, WithoutHomologationTheSameRowsMakeTheSameTotals) {
    database.Execute("UPDATE gn_digif SET val_vari = 'N' WHERE cod_vari = 'Z0000070' AND emp_vari = :e",
                     {awkward::kCompany});
    // The company is opened again because SetUp opened it before the flag was changed.
    Open({awkward::kCompany});
    const Pay every = Total("1 = 1", EarningsAndTheRest);
    EXPECT_THAT(Print("frxRptRpren", {"ChckBxListados1"}), HasText("TOTAL GENERAL....... " + Shown(every)));
    EXPECT_THAT(Print("frxRptRprco", {"ChckBxListados6"}),
                HasText("TOTAL GENERAL....... " + Shown(every.earnings + every.deductions)));
    // The same box gave frxRptRep11_Qvt with homologation. Without it the report goes by the name
    // frxRptRep11, and likewise frxRptRep02 below.
    ExpectLines(Print("frxRptRep11", {"ChckBxResumen01"}), kCentre, EarningsAndDeductions,
                Net("NETO CENTRO...."));
    prompts.answers = {false};
    ExpectLines(Print("frxRptRep02", {"ChckBxResumen03"}), kAll, EarningsAndDeductions,
                [](const Pay& pay) { return Shown(pay.earnings) + " " + Shown(pay.deductions); });

    // Without the flag, the summary's workbook is the report's own export.
    prompts.answers = {true};
    // Exported once and then searched three times: for the two grand totals and for the line of
    // each concept.
    const QString workbook = Exported({"ChckBxResumen03", "ChckBxExporExcelRGN"});
    ExpectLines(workbook, kAll, EarningsAndDeductions, Sides("VALOR GENERAL ..................."));
    ExpectLines(workbook, kAll, EarningsAndDeductions, Net("VALOR NETO ..................."));
    ExpectLines(
        workbook, "p.cod_conc", EarningsAndDeductions,
        [](const Pay& pay) {
            // The code is formatted as an amount, as in the other workbook. The line ends with one
            // more whole number, written with ",00", which must be there but isn't compared.
            return "^" + Escaped(Shown(pay.key.toDouble()) + " ") + ".* " +
                   Escaped(Shown(pay.earnings) + " " + Shown(pay.deductions)) + " [\\d.]+,00$";
        },
        "c.tip_conc IN ('I', 'E')");
}

// The line of an employee's code at the start, in the order of the text.
QStringList EmployeesInOrder(const QString& text, const std::vector<Pay>& employees) {
    std::vector<std::pair<qsizetype, QString>> found;
    // An employee with several lines is placed by the last of them. The line break and the blank
    // around the code keep 12 from being found in 123 or in the middle of a line. One who isn't
    // printed is left out, so the result can be shorter than the list of employees.
    for (const Pay& employee : employees)
        if (const qsizetype at = text.lastIndexOf("\n" + employee.key + " "); at >= 0)
            found.emplace_back(at, employee.key);
    // Pairs are compared by position first, which gives the order of the text.
    std::ranges::sort(found);
    QStringList codes;
    for (const auto& [at, code] : found) codes << code;
    return codes;
}

TEST_P(AwkwardOffice, AGroupOfNoCodeAndAnEmployeeNotOnFileComeLast) {
    const std::vector<Pay> employees = PaysBy(kEmployee);
    const auto last = [&](const QString& text) {
        // value gives an empty string when the index is out of range. If an employee is missing
        // from the report, the comparison therefore fails instead of taking the one before him for
        // the last.
        return EmployeesInOrder(text, employees).value(employees.size() - 1);
    };
    const QString noCentre = QString::number(awkward::kNoCentre),
                  noLevel = QString::number(awkward::kNoLevel);
    EXPECT_EQ(last(Print("frxRptRep16", {"ChckBxListados3"})), noCentre);
    EXPECT_EQ(last(Print("frxRptRep16", {"ChckBxListados3"}, kByName)), noCentre);
    EXPECT_EQ(last(Print("FrxRptRep04", {"ChckBxColumnares1"})), noCentre);
    EXPECT_EQ(last(Print("frxRptRep01", {"ChckBxListados2"})), noLevel);
    EXPECT_EQ(last(Print("frxRptRep26", {"ChckBxListados8"})), noLevel);
    const QString byCentre = Print("frxRptRep11_Qvt", {"ChckBxResumen01"});
    // Takes what follows the last caption, up to the end of its line. It can be compared with one
    // employee's net because he is expected to be alone in the group without a cost centre.
    EXPECT_EQ(byCentre.section("NETO CENTRO.... ", -1).section(u'\n', 0, 0),
              Shown(Total(kEmployee + " = " + noCentre).Net()));
    // Each concept's line of no cost centre follows that of the centre not on file.
    const QString byConcept = Print("frxRptRep17", {"ChckBxResumen02"});
    // With no code to print, the line begins with a blank. If that line is missing, indexOf gives
    // -1 and the comparison fails.
    EXPECT_GT(byConcept.indexOf("\n NO EXISTE"),
              byConcept.indexOf(QString("\n%1 NO EXISTE").arg(awkward::kMissingCentre)));

    // After every name, the same on both engines, and ahead of nobody in his cost centre.
    const QString notOnFile = QString::number(awkward::kNotOnFile);
    EXPECT_EQ(last(Print("frxRptRpreA", {"ChckBxAlfabetico"}, kNames)), notOnFile);
    EXPECT_THAT(Printed("frxRptRpreA"), HasText(notOnFile + " NO EXISTE EN BASE DE DATOS"));
    const QStringList byName =
        EmployeesInOrder(Print("frxRptRep16", {"ChckBxListados3"}, kByName), employees);
    // These are places among the employees found in the text, not positions in it. An employee not
    // on file who wasn't printed would have the place -1 and fail.
    EXPECT_GT(byName.indexOf(notOnFile), byName.indexOf(QString::number(awkward::kContractNotOnFile)));
}

}  // namespace
}  // namespace zolmar::vexora
