/*
 * Checks the text payroll sheet at two levels. The SheetLayout cases feed hand-made blocks to the
 * layout, collect its lines through a callback and compare them to the column. The PayrollSheet
 * cases open rows in QryReportes, let ReportePlanilla write Planilla.txt below the home folder and
 * read that file back. They need OpenRows, and where it matters gfecHast, before the report
 * starts, and they cover cancelling, failing and file permissions.
 */
#include "report_dispatch/sheet/payroll_sheet.h"

#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "report_dispatch/dialogs/sheet_progress_dialog.h"
#include "report_dispatch/options_fixture.h"
#include "report_dispatch/sheet/sheet_layout.h"
#include "support/full_disk.h"

namespace zolmar::vexora {
namespace {

// Half of a line: 65 characters and a bar, so a pair is 132 wide. A longer text would not be cut.
QString Cell(const QString& text) {
    return text.leftJustified(65) + "|";
}

// One block for each count, with that many earnings of 1.
QStringList Sheet(const std::vector<int>& earnings) {
    QStringList lines;
    SheetLayout layout([&](const QString& line) { lines << line; });
    for (size_t index = 0; index < earnings.size(); ++index) {
        SheetBlock block{{"E" + QString::number(index), "CARGO"}, {}, {}};
        block.lArrDeve.assign(earnings[index], {"SUELDO", 1});
        // The last block must go through Finish, which also writes a block still waiting for its
        // partner.
        index + 1 < earnings.size() ? layout.Add(block) : layout.Finish(block);
    }
    return lines;
}

TEST(SheetLayout, APairIsExactToTheColumn) {
    QStringList lines;
    SheetLayout layout([&](const QString& line) { lines << line; });
    const SheetBlock block{{"7 PEÑA ANA", "01 JEFE"},
                           {{"SUELDO BASICO QUINCENAL", 1234567.5}},
                           {{"SALUD", 2000000}, {"PENSION", -0.5}}};
    layout.Add(block);
    layout.Finish(block);
    // Two heading lines, fifteen for the concepts (2 to 16), the totals and the net make 19.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], Cell("7 PEÑA ANA").repeated(2));
    // Names are cut to 16 characters and amounts fill another 16. The left block parts earnings
    // from deductions with a space, the right one with a bar.
    EXPECT_EQ(lines[2],
              "SUELDO BASICO QU    1.234.567,50 SALUD               2.000.000,00|"
              "SUELDO BASICO QU    1.234.567,50|SALUD               2.000.000,00|");
    EXPECT_EQ(lines[3],
              QString("                                 PENSION                    -0,50|").repeated(2));
    EXPECT_EQ(lines[16], Cell("").repeated(2));
    // Deductions are 2.000.000 - 0,50 = 1.999.999,50, and the net is 1.234.567,50 - 1.999.999,50 =
    // -765.432,00.
    EXPECT_EQ(lines[17],
              QString("TOTAL DEVENGADO     1.234.567,50|TOTAL DEDUCIDO      1.999.999,50|").repeated(2));
    EXPECT_EQ(lines[18], Cell("VALOR NETO PAGO     -765.432,00").repeated(2));
}

TEST(SheetLayout, PairsAndLongBlocksFallOnTheirLines) {
    const QString rule(124, u'_');
    const struct {
        std::vector<int> earnings;
        int lines;
        std::map<int, QString> expected;
    } cases[] = {
        {{15, 1, 1, 1, 1},
         60,
         {{19, rule}, {20, ""}, {21, Cell("E2") + Cell("E3")}, {40, rule}, {41, Cell("E4")}}},
        {{16, 1},
         39,
         {{0, Cell("E0") + Cell("E0")}, {18, Cell("VALOR NETO PAGO           16,00")}, {20, Cell("E1")}}},
        {{1, 16, 1},
         60,
         {{19, ""}, {20, rule.left(36)}, {22, ""}, {23, Cell("E1")}, {40, rule}, {41, Cell("E2")}}},
        {{1, 16}, 40, {{20, rule.left(123)}, {39, Cell("VALOR NETO PAGO           16,00")}}},
    };
    for (const auto& [earnings, count, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(earnings));
        const QStringList lines = Sheet(earnings);
        // Stops here on a wrong count, since the expected indexes below could lie past the end of
        // the list.
        ASSERT_EQ(lines.size(), count);
        for (const auto& [index, line] : expected) EXPECT_EQ(lines[index], line) << index;
    }
}

struct PayrollSheet : OptionsFixture {
    void OpenRows() {
        // There is no date condition, so leaving out rows after gfecHast is up to the report. The
        // order keeps the rows of one employee together, as the blocks need.
        OpenStatement(data.QryReportes,
                      "select cod_empr, cod_empl, nro_cont, cod_conc, fec_acum, val_acum from nm_preno"
                      " where cod_empr = 1 order by cod_empl, cod_conc");
    }
    QStringList Written() const {
        return FromAnsi(ReadFile(home.filePath("Tolh/nm/wrk/Planilla.txt"))).split("\r\n");
    }

    TFrmProgress progress;
};
ON_BOTH_ENGINES(PayrollSheet);

TEST_P(PayrollSheet, EachBlockHasItsOwnEmployeeAndTheNetOfTheDates) {
    // One name has letters beyond ASCII, to go through the ANSI file and back. The other employee
    // loses the master row but keeps the pay, and must still get a block.
    database.Execute("UPDATE BI_EMPLE SET APE_EMPL = 'MUÑOZ', NOM_EMPL = 'JOSÉ' WHERE COD_EMPL = 900123");
    database.Execute("DELETE FROM BI_EMPLE WHERE COD_EMPL = 17222333");
    data.gfecHast = {2026, 3, 15};
    OpenRows();
    ReportePlanilla(data, progress);

    std::vector<VariantArray> nets;
    const QString text = Written().join(u'\n');
    // Takes whole amounts only. The thousands points go before the conversion: 1.234 becomes 1234.
    for (const auto& net : QRegularExpression("VALOR NETO PAGO +([-0-9.]+),00").globalMatch(text))
        nets.push_back({net.captured(1).remove(u'.').toDouble()});
    // Concepts below 100 add and the others subtract. Both lists are in employee order, so they
    // compare one to one.
    EXPECT_EQ(nets, database.Rows(
                        "SELECT SUM(CASE WHEN COD_CONC < 100 THEN VAL_ACUM ELSE -VAL_ACUM END) FROM NM_PRENO"
                        " WHERE COD_EMPR = 1 AND FEC_ACUM <= :P GROUP BY COD_EMPL ORDER BY COD_EMPL",
                        {data.gfecHast}));
    EXPECT_THAT(text, HasText(Cell("900123 MUÑOZ JOSÉ")));
    EXPECT_THAT(text, HasText(Cell("17222333 NO EXISTE EN BASE DE DATOS")));
    EXPECT_FALSE(progress.isVisible());
}

TEST_P(PayrollSheet, CancellingOrFailingKeepsTheCompletePairs) {
    data.gfecHast = {2026, 3, 15};
    OpenRows();
    int employees = 0;
    // Opened once for each employee, and the counter runs on over both reports: the first is
    // cancelled at its fourth employee, and the second fails at the eighth opening, again its
    // fourth. Each time the first pair is complete and the third employee still waits for a
    // partner.
    data.QryBiEmple.BeforeOpen = [&](SClientDataSet&) {
        if (++employees == 4) progress.BitBtn1->click();
        if (employees == 8) throw Error("sin conexión");
    };
    ReportePlanilla(data, progress);
    const QStringList onePair = Written();
    // The 19 lines of one pair and what follows them; a second pair would add at least 19 more.
    EXPECT_EQ(onePair.size(), 21);

    // The cancelled run left the cursor on the row where the next one will fail; the message
    // counts rows from 1.
    const int row = data.QryReportes.Position() + 1;
    EXPECT_THAT([&] { ReportePlanilla(data, progress); }, FailsWith(QString::number(row) + ". sin conexión"));
    EXPECT_EQ(Written(), onePair);
    EXPECT_FALSE(progress.isVisible());
}

// Every employee's pay: the owner's alone, at a fixed path where another user may have put a link.
TEST_P(PayrollSheet, IsPrivateReplacesALinkAndOnAFullDiskKeepsTheEarlierSheet) {
    const QString victim = home.filePath("victim"), sheet = home.filePath("Tolh/nm/wrk/Planilla.txt");
    WriteFile(victim, "untouched");
    OpenRows();
    {
        // The modes checked below have to come from the writer itself, not from a strict umask.
        const OpenUmask open;
        ReportePlanilla(data, progress);
        EXPECT_EQ(ModeOf(sheet), 0600);
        for (const char* folder : {"Tolh", "Tolh/nm", "Tolh/nm/wrk"})
            EXPECT_EQ(ModeOf(home.filePath(folder)), 0700) << folder;
        const QStringList whole = Written();
        // Writing through the link would change the other file, so the sheet has to take the place
        // of the link.
        ASSERT_TRUE(QFile::remove(sheet) && QFile::link(victim, sheet));
        ReportePlanilla(data, progress);
        EXPECT_EQ(ReadFile(victim), "untouched");
        EXPECT_EQ(ModeOf(sheet), 0600);
        EXPECT_EQ(Written(), whole);
    }
    const QStringList whole = Written();

    // The limit must stay below the size of the sheet, or the write would succeed.
    const FullDisk full(4'096);
    EXPECT_THAT(
        [&] { ReportePlanilla(data, progress); },
        FailsWith("No se pudo escribir el archivo " + sheet + ": El archivo supera el tamaño permitido"));
    EXPECT_EQ(Written(), whole);
    // Hidden files are listed too, so a partly written file left behind would show.
    EXPECT_EQ(QDir(QFileInfo(sheet).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Planilla.txt"});
}

}  // namespace
}  // namespace zolmar::vexora
