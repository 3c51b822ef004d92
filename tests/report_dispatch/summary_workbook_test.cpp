/*
 * Exports payroll summaries to a workbook, then reads the saved file back with Python and compares
 * its rows. The figures come either from QryReportes, already summed, or from a dataset of single
 * entries handed to SummaryWorkbook, which it adds up itself within the dates of the data module.
 * Each export leaves its path in prompts.documents, and LinesFrom reads the last one, so a check
 * has to follow its own export.
 */
#include "report_dispatch/workbook/summary_workbook.h"

#include <QFileInfo>

#include "report_dispatch/options_fixture.h"
#include "report_dispatch/workbook/spreadsheet_application.h"
#include "support/programs.h"

namespace zolmar::vexora {
namespace {

using testing::ElementsAre;

struct SummaryWorkbooks : OptionsFixture {
    SummaryWorkbooks() {
        database.Execute("UPDATE NM_CONCE SET NOM_CONC = 'C' || COD_CONC");
        // A name that starts with an equals sign must arrive as text and not as a formula.
        database.Execute("UPDATE BI_EMPLE SET NOM_EMPL = '=ANA', APE_EMPL = 'PEÑA'");
    }
    ~SummaryWorkbooks() override {
        // The exported files outlive the export, so each test removes its own.
        for (const QString& path : prompts.documents) QFile::remove(path);
    }

    // Texts come quoted, so that a number written as a text shows.
    QStringList LinesFrom(int first) const {
        // Empty cells at the end of a row are dropped, while those in front stay as empty places
        // between the bars.
        const QString script = R"(
import openpyxl, sys
for row in openpyxl.load_workbook(sys.argv[1], data_only=True).active.iter_rows(values_only=True):
    print('|'.join('' if value is None else repr(value) for value in row).rstrip('|')))";
        // The final line break goes first, so that it does not become an extra line. Rows count
        // from 1, as in the sheet.
        return RunPython(script, {prompts.documents.last()}).chopped(1).split(u'\n').mid(first - 1);
    }
};
INSTANTIATE_TEST_SUITE_P(, SummaryWorkbooks, testing::Values(TestEngines().front()),
                         testing::PrintToStringParamName());

TEST_P(SummaryWorkbooks, ByConceptWinsWhenBothAreTicked) {
    data.gTablaUsadaA = 'H';
    OpenStatement(
        data.QryReportes,
        "select 1 cod_conc, 30 can_tida, 900.5 val_ingr, 0 val_egre, 2 num_empl union all select 100, 0, 0, 40, 1");
    // The first two flags ask for the summary by concept and by employee. The 2 is printed as the
    // number of concepts, not counted from the rows.
    SummaryWorkbook(data, {true, true, "Marzo", nullptr, 2, true}).ExportarExcel();
    // The H in gTablaUsadaA shows in the title. The net is 900.5 - 40 = 860.5, and the employees
    // total is not the sum of its column, 2 + 1.
    EXPECT_THAT(LinesFrom(2),
                ElementsAre("|'REPORTES DE NOMINA'", "|'Resumen de Historico Acumulados por Concepto Marzo'",
                            "|'De  01/03/2026  Al   31/03/2026'", "",
                            "'CODIGO'|'CONCEPTO'|'CANTIDAD'|'DEVENGADO'|'DESCUENTOS'|'NRO EMPLEADOS'",
                            "1|'C1'|30|900.5|0|2", "100|'C100'|0|0|40|1", "", "|'TOTAL LIQUIDADOS'|2",
                            "|'CONCEPTOS'|2", "|'TOTAL REGISTROS DETALLE'|0", "|'TOTAL GENERAL'||900.5|40",
                            "|'VALOR NETO'|||860.5"));
    EXPECT_FALSE(QFileInfo(prompts.documents.last()).permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_P(SummaryWorkbooks, TotalsAreToTheCent) {
    OpenStatement(data.QryReportes,
                  "select 1 cod_conc, 0 can_tida, 4563000.52 val_ingr, 0 val_egre, 1 num_empl union all "
                  "select 2, 0, 511.52, 0, 1");
    SummaryWorkbook(data, {true, false, "", nullptr, 2, true}).ExportarExcel();
    EXPECT_THAT(LinesFrom(13), ElementsAre("|'TOTAL GENERAL'||4563512.04|0", "|'VALOR NETO'|||4563512.04"));
}

TEST_P(SummaryWorkbooks, ByEmployeeSaysWhereItIsWhenNothingOpensIt) {
    // When no program opens the file, the user can find it only through the message, which must
    // hold the path.
    prompts.programsStart = false;
    OpenStatement(data.QryReportes,
                  "select 900123 cod_empl, 900 val_ingr, 40 val_egre union all select 5, 10, 30");
    SummaryWorkbook(data, {false, true, "", nullptr, 7, false}).ExportarExcel();
    // Employee 5 has no master row and still gets a line, with 10 - 30 = -20. The totals are 910 -
    // 70 = 840.
    EXPECT_THAT(
        LinesFrom(6),
        ElementsAre("'CODIGO'|'NOMBRE'|'DEVENGADO'|'DESCUENTOS'|'NETO'", "900123|'=ANA PEÑA'|900|40|860",
                    "5|'NO EXISTE EN BASE DE DATOS'|10|30|-20", "", "|'TOTAL EMPLEADOS LIQUIDADOS'|2",
                    "|'CONCEPTOS'|7", "|'TOTAL NOMINA'|910|70|840"));
    EXPECT_THAT(prompts.messages, ElementsAre(HasText(prompts.documents.last())));
}

TEST_P(SummaryWorkbooks, CustomerRowsAreAddedUpWithinTheDates) {
    // Each entry carries the type of its rows' own concept; 10 is counted nowhere.
    DataSetDef def;
    // The values below are set by position, so this order has to match theirs.
    def.fields = {{"COD_EMPL", FieldType::Float},    {"COD_CONC", FieldType::Float},
                  {"FEC_ACUM", FieldType::DateTime}, {"CAN_ACUM", FieldType::Float},
                  {"VAL_ACUM", FieldType::Float},    {"TIP_CONC", FieldType::Text, 1}};
    SClientDataSet rows(def);
    rows.Open();
    const DateTime march(2026, 3, 31), april(2026, 4, 1);
    // The April row lies past the end date, 31 March, and its 5000 must not appear. The two equal
    // rows of employee 7 both count.
    for (const VariantArray& row : std::vector<VariantArray>{{9, 1, april, 1, 5000, "I"},
                                                             {7, 1, march, 15, 100, "I"},
                                                             {8, 1, march, 15, 200, "I"},
                                                             {7, 1, march, 15, 100, "I"},
                                                             {7, 10, march, 3, 999, "P"},
                                                             {7, 100, march, 0, 8, "E"}}) {
        rows.Append();
        for (size_t field = 0; field < row.size(); ++field) rows.Fields()[field]->SetValue(row[field]);
        rows.Post();
    }

    SummaryWorkbook workbook(data, {true, false, "", &rows, 3, true});
    workbook.ExportarExcel();
    // Concept 1 adds up to 15 + 15 + 15 = 45 and 100 + 200 + 100 = 400 for two different
    // employees. Concept 10 shows its quantity, but its 999 enters neither column, so the net is
    // 400 - 8 = 392.
    EXPECT_THAT(LinesFrom(7), ElementsAre("1|'C1'|45|400|0|2", "10|'C10'|3|0|0|1", "100|'C100'|0|0|8|1", "",
                                          "|'TOTAL LIQUIDADOS'|2", "|'CONCEPTOS'|3",
                                          "|'TOTAL GENERAL'||400|8", "|'VALOR NETO'|||392"));

    SpreadsheetApplication sheet(prompts);
    // The same rows are read a second time, so the body has to start again from the first one.
    // Called without the headings, it still begins at row 7.
    workbook.CuerpoReporteEmpleado_QVT(sheet);
    sheet.Show();
    // Employee 9 leads the rows but has only the April entry, so 7 comes first, with 200 - 8 =
    // 192.
    EXPECT_EQ(LinesFrom(7).first(), "7|'NO EXISTE EN BASE DE DATOS'|200|8|192");
}

}  // namespace
}  // namespace zolmar::vexora
