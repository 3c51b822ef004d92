#include <QBuffer>

#include "platform/runtime/files.h"
#include "report_catalogue/catalogue_fixture.h"
#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/payroll_script.h"
#include "support/programs.h"

namespace zolmar::vexora {
namespace {

using namespace definitions;
using testing::AllOf;

class ReportOutput : public CatalogueFixture {
protected:
    ReportOutput() {
        report.Definition = {
            .layout = Signed(
                Framed(kLetterPortrait, {.title = "Informe [gStDescrRpt]", .overline = "REPORTES DE NÓMINA"},
                       {DataBand("MasterData1", kPayrollRows).Add(Memo("[CalNomEmpl(True)]").At(0, 0, 90)),
                        SummaryBand().Add(Memo("[SUM(.val_acum)]").Format("%2.2n").At(0, 0, 90))})),
            .script = ScriptOf<PayrollScript>()};
        catalogue.gStNit = "RIF";
        catalogue.gStDescrRpt = "de marzo";
        Add({.amount = 1234.5});
        OpenRows();
    }

    QStringList Printed() const { return QDir(environment.printFolder).entryList(QDir::Files); }

    Report& report = catalogue.frxRptRep30;
};
ON_BOTH_ENGINES(ReportOutput);

TEST_P(ReportOutput, PrintsInTheCommonFrame) {
    QImage logo(400, 160, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    QBuffer png;
    logo.save(&png, "PNG");
    database.Execute("UPDATE gn_empre SET nit_empr = 8600123456, bmp_repo = :logo", {png.data()});
    data.QryEmpresa.Reopen();
    catalogue.gStRutaArchFirmas = home.filePath("firmas.txt");
    WriteFile(catalogue.gStRutaArchFirmas, "Revisado por el contador");

    catalogue.GenerarReporte(report, "R");
    const QString file = environment.printFolder + "/frxRptRep30.pdf";
    const QString page = PdfText(file).simplified();
    for (const char* text : {"PRUEBAS", "RIF: 8600123456", "Informe de marzo", "DE 01/03/2026 AL 31/03/2026",
                             "Página: 1", "O'HARA ANA 1.234,50 Revisado por el contador",
                             "ZolmaR: SNMPRENO Usuario: ADMIN Zolmar by Brivant"})
        EXPECT_THAT(page, HasText(text));
    EXPECT_THAT(RunProgram("pdfinfo", {file}).simplified(), HasText("Author: Vexora"));

    catalogue.GenerarReporte(catalogue.frxReport1, "B");
    EXPECT_THAT(PdfText(environment.printFolder + "/frxReport1.pdf"),
                AllOf(HasText("Módulo - Reporte Definición"), HasText("NIT: 8600123456")));
    EXPECT_EQ(reportForms.handOvers, 1);
}

TEST_P(ReportOutput, AFailedRunLeavesNothingAndTheNextOneWorks) {
    catalogue.GenerarReporte(report, "r");
    catalogue.gStRutaArchFirmas = home.filePath("perdido.rtf");
    const QString workbook = home.filePath("informe.xlsx");
    EXPECT_THAT([&] { catalogue.GenerarReporte(report, "R"); }, FailsWith("perdido.rtf"));
    EXPECT_THAT([&] { catalogue.GenerarReporte(report, "E", workbook); }, FailsWith("perdido.rtf"));
    EXPECT_THAT(Printed(), testing::IsEmpty());
    EXPECT_FALSE(QFile::exists(workbook));
    EXPECT_TRUE(catalogue.engine.Filter(ExportFormat::Xlsx).ShowDialog);

    catalogue.gStRutaArchFirmas.clear();
    catalogue.GenerarReporte(report, "E", workbook);
    EXPECT_THAT(
        RunPython("import openpyxl, sys; print(list(openpyxl.load_workbook(sys.argv[1]).active.values))",
                  {workbook}),
        HasText("1234.5"));
    EXPECT_THAT(prompts.documents, testing::IsEmpty());
}

TEST_P(ReportOutput, OnlyAVeryLongReportUsesTheFileCache) {
    for (const int count : {110'001, 110'000}) {
        OpenStatement(
            rows,
            QString(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT i FROM n")
                .arg(count));
        catalogue.GenerarReporte(report, {});
        EXPECT_EQ(report.UseFileCache, count > 110'000);
    }
}

using SixMonths = CatalogueFixture;
ON_BOTH_ENGINES(SixMonths);

TEST_P(SixMonths, FillsAColumnForEachMonthAcrossTheYearsEnd) {
    ReportLayout& layout = catalogue.frxRptRep07.Definition.layout;
    layout.bands = {ChildBand("Meses")};
    for (const char* view : {"MmoLblMes", "MmoValMes", "MmoTotIng", "MmoTotEgr", "MmoTotNet"})
        for (const char* column : {"1", "2", "3", "4", "5", "6"})
            layout.bands[0].views.push_back(Memo().Named(QString(view) + column));
    catalogue.gDtFecInic = data.gFecDesd = {2025, 11, 15};
    catalogue.gDtFecFina = data.gfecHast = {2026, 2, 10};
    Add({.amount = 100, .date = {2025, 11, 30}});
    Add({.amount = 20, .date = {2026, 1, 3}});
    Add({.amount = 3, .date = {2026, 1, 31}});
    Add({.code = kLoan, .amount = 7, .date = {2026, 1, 31}});
    Add({.code = kLoan, .amount = 9, .date = {2025, 11, 30}, .employee = kLuis});
    OpenRows();

    catalogue.LlenarCdsRep07();
    catalogue.LlenarCdsRep07();
    QStringList lines;
    SClientDataSet& filled = catalogue.CdsRep07;
    for (filled.First(); !filled.Eof(); filled.Next()) {
        QStringList cells{filled["Nom_Empl"].AsString(), filled["Nom_Conc"].AsString()};
        for (const char* field : {"Val_Mes1", "Val_Mes3", "Val_Ing3", "Val_Egr3"})
            cells << QString::number(filled[field].AsFloat());
        lines << cells.join(u' ');
    }
    EXPECT_THAT(lines, testing::ElementsAre("O'HARA ANA SUELDO 100 23 23 0", "O'HARA ANA PRÉSTAMO 0 7 0 7",
                                            "MUÑOZ LUIS PRÉSTAMO 9 0 0 0"));
    EXPECT_EQ(Variables("gDbTotIngr gDbTotEgre"), "123|16");
    EXPECT_EQ(layout.ViewNamed("MmoLblMes3").text, "Enero 26");
    EXPECT_TRUE(layout.ViewNamed("MmoTotNet4").visible);
    EXPECT_FALSE(layout.ViewNamed("MmoTotNet5").visible);

    for (const DateTime end : {DateTime(2026, 5, 1), DateTime(2025, 10, 31)}) {
        catalogue.gDtFecFina = end;
        EXPECT_THAT([&] { catalogue.LlenarCdsRep07(); }, FailsWith("Rango de Fechas Excede el Tope"));
    }
}

}  // namespace
}  // namespace zolmar::vexora
