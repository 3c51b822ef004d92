/*
 * Exports prepared reports to files and has other programs read them back: qpdf and the PDF tools
 * for documents, Python libraries for sheets, texts and images. The path runs from the listing's
 * rows through Prepare to an export, either directly or through the engine, which takes the file
 * name from prompts. PDFs painted in parts on several threads must read the same as one written by
 * a single thread. Failures are provoked by cancelling, by a full disk and by damaged files, and
 * must leave no half-written file and no half-loaded layout. The last tests drive the workbook
 * writer on its own.
 */
#include <QDir>
#include <thread>

#include "platform/report/export/workbook.h"
#include "platform/report/sample_report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "support/full_disk.h"
#include "support/programs.h"

namespace zolmar {
namespace {

using testing::ElementsAre;

// Two pages; the last employee's net is 20 * 1000.25 - 100.5.
class Exports : public SampleReport {
protected:
    Exports() { UseListing(20); }

    // The path is put in prompts.files first, because the engine's export takes its file name from
    // there instead of from a user.
    QString Exported(ExportFormat format) {
        const QString path = home.filePath("out." + engine.Filter(format).Extension);
        prompts.files = {path};
        engine.Export(report, engine.Filter(format));
        return path;
    }

    const QString kLastNet = "$ 19.904,50";
    // Begins like a formula and holds markup signs, quotes and an accent, so a format that fails
    // to escape or encode them shows it here.
    const QString kAwkward = "=Salud <b> & \"pensión\"";
};

TEST_F(Exports, PdfIsSearchableWithEmbeddedFontsOneLogoAndItsAuthor) {
    engine.PdfAuthor = "Vexora";
    engine.PdfSubject = "Nómina (marzo)";
    const QString path = Exported(ExportFormat::Pdf);
    RunProgram("qpdf", {"--check", path});
    const QStringList pages = PdfText(path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[1], testing::AllOf(HasText(kLastNet), HasText(kAwkward), HasText("Página: 2"),
                                         HasText("-$ 100,50")));
    EXPECT_THAT(
        RunProgram("pdfinfo", {path}).simplified(),
        testing::AllOf(HasText("Author: Vexora"), HasText("Subject: Nómina (marzo)"), HasText("612 x 792")));
    // The picture and the two fonts are stored once for the document, not again for the second
    // page.
    EXPECT_EQ(ReadFile(path).count("/Subtype /Image"), 1);
    EXPECT_EQ(ReadFile(path).count("/FontFile2"), 2);
}

// What other programs read of a PDF: its information, the text of every page, its fonts and the
// pictures on each page. Object numbers, subset tags and dates are left out.
QString ReadBack(const QString& path) {
    // The file size goes too, since a document painted in parts carries its fonts more than once.
    static const QRegularExpression kDate("^(CreationDate|ModDate|File size):.*$",
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression kSubset("^[A-Z]{6}\\+");
    QString information = RunProgram("pdfinfo", {path});
    QStringList fonts;
    for (const QString& line : RunProgram("pdffonts", {path}).split(u'\n').mid(2))
        fonts
            << line.left(line.lastIndexOf(QRegularExpression("\\d+ +\\d+ *$"))).remove(kSubset).simplified();
    fonts.removeDuplicates();
    fonts.sort();
    QStringList pictures;
    for (const QString& line : RunProgram("pdfimages", {"-list", path}).split(u'\n').mid(2)) {
        QStringList columns = line.simplified().split(u' ');
        // Columns 10 and 11 are the object number and generation, which depend on how the parts
        // were joined. The length test drops the empty last line.
        if (columns.size() > 12) pictures << (columns.mid(0, 10) + columns.mid(12)).join(u' ');
    }
    return information.remove(kDate) + "\n" + PdfText(path) + "\n" + fonts.join(u'\n') + "\n" +
           pictures.join(u'\n');
}

// Long enough to be painted in four parts.
class ParallelPdf : public SampleReport {
protected:
    ParallelPdf() {
        UseListing(655);
        // At 72 points to 25.4 mm this is the 1078 by 612 points that the test looks for.
        layout.page = {380.2, 216};
    }
};

TEST_F(ParallelPdf, IsTheDocumentThatOneThreadWrites) {
    PreparedPages pages = Prepare();
    // The parts are joined by reading their objects: a title that looks like their syntax stays text.
    pages.Title = "Nómina (de marzo) endobj \\ 7 0 R";
    const QString one = home.filePath("one.pdf"), four = home.filePath("four.pdf");
    const auto write = [&](const QString& path, int threads) {
        ExportToFile(pages, ExportFormat::Pdf, path,
                     {.author = "Vexora", .subject = "Nómina (marzo)", .threads = threads});
        RunProgram("qpdf", {"--check", path});
    };
    write(one, 1);
    write(four, 4);
    const QString read = ReadBack(four);
    EXPECT_EQ(read, ReadBack(one));
    EXPECT_THAT(read,
                testing::AllOf(HasText("Pages:           66"), HasText("Author:          Vexora"),
                               HasText("Title:           Nómina (de marzo) endobj \\ 7 0 R"),
                               HasText("1078 x 612"), HasText("Página: 66"), HasText("LiberationSans-Bold")));
    // Each part brings its own fonts, so this tells that the pages were painted in four parts.
    EXPECT_EQ(ReadFile(four).count("/FontFile2"), 4 * ReadFile(one).count("/FontFile2"));

    // Told before the threads start and once they are done, if not more often.
    const ExportOptions cancelled{.progress =
                                      [calls = 0](int, int) mutable {
                                          // Two calls are certain to come, so throwing at the
                                          // second cancels the export however often progress is
                                          // told in between.
                                          if (++calls == 2) throw Abort();
                                      },
                                  .threads = 4};
    EXPECT_THROW(ExportToBytes(pages, ExportFormat::Pdf, cancelled), Abort);
}

// The parts go to the temporary folder, on the same full disk: a part of some 60 KB, or the file that
// holds the four until they are joined.
TEST_F(ParallelPdf, APartCutShortOnAFullDiskFailsTheWholeAndLeavesNothing) {
    const PreparedPages pages = Prepare();
    const QString path = home.filePath("four.pdf");
    // With 16 KB a part itself is cut short. With 128 KB a part of 60 KB fits, but the file that
    // joins four of them, some 240 KB, does not. The message tells the two apart.
    for (const auto& [room, file] : {std::pair{16'384L, "PDF /"}, {131'072L, "PDF que une sus partes"}}) {
        const QString failure =
            FailureOnAFullDisk(room, [&] { ExportToFile(pages, ExportFormat::Pdf, path, {.threads = 4}); });
        EXPECT_THAT(failure,
                    testing::AllOf(BeginsWith(QString("No se pudo escribir el archivo temporal del ") + file),
                                   HasText(": El archivo supera el tamaño permitido")))
            << room;
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Long enough that a part is painted while the later pages are still laid out.
class PrintedWhileLaidOut : public SampleReport {
protected:
    PrintedWhileLaidOut() {
        UseListing(4100);
        engine.PdfAuthor = "Vexora";
        // Temporary files go to a folder of the test's own, so that leftovers can be seen. The
        // variable belongs to the whole process, hence the destructor that clears it for later
        // tests.
        qputenv("TMPDIR", temporary.path().toUtf8());
    }
    ~PrintedWhileLaidOut() override { qunsetenv("TMPDIR"); }

    // The print folder's file of the `copy`th job.
    QString Printed(int threads, const QString& copy = {}) {
        // A second job with the same name gets the suffix -2, so copy has to match the order of
        // the calls.
        engine.PaintingThreads = threads;
        engine.Print(report);
        return environment.printFolder + "/frxRptSample" + copy + ".pdf";
    }

    QTemporaryDir temporary;
};

TEST_F(PrintedWhileLaidOut, IsTheDocumentThatOneThreadWritesAndLeavesNothingBehind) {
    const QString one = Printed(1), three = Printed(3, "-2");
    RunProgram("qpdf", {"--check", three});
    const QString read = ReadBack(three);
    EXPECT_EQ(read, ReadBack(one));
    // The last net is 4100 * 1000.25 - 100.50, which also shows that no page was lost at the end.
    EXPECT_THAT(read, testing::AllOf(HasText("Pages:           304"), HasText("Author:          Vexora"),
                                     HasText("Página: 304"), HasText("$ 4.100.924,50")));
    // Each part brings its own fonts: one part while laying out, then the last pages on three threads.
    EXPECT_EQ(ReadFile(three).count("/FontFile2"), 4 * ReadFile(one).count("/FontFile2"));
    EXPECT_THAT(QDir(temporary.path()).entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(PrintedWhileLaidOut, FailingAfterPartsWerePaintedWritesNothing) {
    // Employee 3500 of 4100 comes late enough for painted parts to exist; the error must discard
    // them and leave even the print folder uncreated.
    UseScript([](OpenScript& script) {
        script.BeforePrint("Total", [&script] {
            if (script.Value("cod_empl").AsInteger() == 3500) throw Error("El reporte falló");
        });
    });
    EXPECT_THAT([&] { Printed(3); }, FailsWith("El reporte falló"));
    EXPECT_FALSE(QFile::exists(environment.printFolder));
    EXPECT_THAT(QDir(temporary.path()).entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(Exports, XlsxHasTypedCellsInTheReportsColumnsAndNoRepeatedHeads) {
    const QString path = Exported(ExportFormat::Xlsx);
    // Each value is printed after its type: s for text, n for a number, d for a date. The text
    // that begins with = must come back as s, not as a formula.
    const QStringList lines = RunPython(R"(
import openpyxl, sys
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():
    print('|'.join('' if c.value is None else f'{c.data_type}:{c.value}' for c in row)))",
                                        {path})
                                  .split(u'\n');
    EXPECT_EQ(lines.count("s:CÓDIGO|s:CONCEPTO|s:FECHA|s:VALOR"), 1);
    EXPECT_EQ(lines.count("n:2|s:" + kAwkward + "|d:2026-03-15 00:00:00|n:-100.5"), 20);
    EXPECT_EQ(lines.count("s:Neto|||n:19904.5"), 1);
    EXPECT_EQ(lines.filter("Compañía").size(), 1);
    EXPECT_THAT(prompts.documents, testing::ElementsAre(path));
}

// An amount summed by the database is no exact binary fraction; the cell holds what the page prints.
TEST_F(Exports, XlsxHoldsAmountsAsPrintedAndItsLogoCoversNoText) {
    AddRow(21, "Prima", 4563511.040000001);
    const QString path = Exported(ExportFormat::Xlsx);
    // The drawing's end row counts from 0 and the sheet's rows from 1: an end at row 3 without
    // offset covers rows 1 to 3, and a positive offset reaches into row 4. The logo is clear when
    // the first text lies below that.
    const QStringList found = RunPython(R"(
import openpyxl, re, sys, zipfile
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(*[c.value for row in sheet.iter_rows() for c in row if row[0].value == 'Neto'][-1:])
drawing = zipfile.ZipFile(sys.argv[1]).read('xl/drawings/drawing1.xml').decode()
last, offset = map(int, re.search(r'<xdr:to>.*?<xdr:row>(\d+)</xdr:row><xdr:rowOff>(\d+)<', drawing).groups())
first_text = min(c.row for row in sheet.iter_rows() for c in row if c.value is not None)
print('covers text' if last + (offset > 0) >= first_text else 'clear'))",
                                        {path})
                                  .split(u'\n');
    EXPECT_THAT(found, ElementsAre("4563511.04", "clear", ""));
}

TEST_F(Exports, ContinuousTableKeepsPageHeadersThatNameSomeoneElse) {
    // With a page for each employee, the 20 titles differ in their number. Heads that repeat the
    // same text are dropped from a continuous table, but dropping one of these would lose whom the
    // rows belong to.
    layout.BandNamed("Employee").startNewPage = true;
    layout.ViewNamed("Title").text = "Recibo de [.cod_empl]";
    EXPECT_EQ(ExportToBytes(Prepare(), ExportFormat::Csv).count("Recibo de"), 20);
}

TEST_F(Exports, TextFormatsAreReadBackByOtherPrograms) {
    const QString csv = RunPython(R"(
import csv, sys
for row in csv.reader(open(sys.argv[1], encoding='cp1252')): print('|'.join(row)))",
                                  {Exported(ExportFormat::Csv)});
    // The apostrophe before the = keeps a spreadsheet from reading the cell as a formula.
    EXPECT_THAT(csv, HasText("\n2|'" + kAwkward + "|15/03/2026|-$ 100,50\nNeto|||" + kLastNet + "\n"));

    const QString html = RunPython(R"(
import html.parser, sys
parser = html.parser.HTMLParser()
parser.handle_data = lambda text: print(text.strip(), end='|')
parser.feed(open(sys.argv[1], encoding='utf-8').read()))",
                                   {Exported(ExportFormat::Html)});
    const QString docx = RunPython(R"(
import docx, sys
for table in docx.Document(sys.argv[1]).tables:
    for text in table._tbl.xpath('.//w:t'): print(text.text, end='|'))",
                                   {Exported(ExportFormat::Docx)});
    for (const QString& text : {html, docx})
        EXPECT_THAT(text, testing::AllOf(HasText("|2|" + kAwkward + "|15/03/2026|-$ 100,50|"),
                                         HasText("Neto|" + kLastNet)));

    // Form feeds part the pages, and the last page holds the last net. value(0) gives an empty
    // string when no line matches, so the test then fails instead of crashing.
    const QStringList lines =
        FromAnsi(ReadFile(Exported(ExportFormat::Text))).split(u'\f').back().split("\r\n");
    const QString net = lines.filter(kLastNet).value(0);
    EXPECT_TRUE(net.startsWith("Neto "));
    EXPECT_EQ(net.size(), lines.filter(kAwkward).value(0).size()) << "amounts end in one column";
}

TEST_F(Exports, ImagesAreOneFileAPage) {
    for (const auto& [format, type] :
         {std::pair{ExportFormat::Bmp, "BMP"}, {ExportFormat::Jpeg, "JPEG"}, {ExportFormat::Gif, "GIF"}}) {
        // The page number goes before the extension. A letter page at 150 dots per inch has 1275
        // by 1650; the blue point and the dark pixels in one area show that the page is not empty.
        const QString second = Exported(format).replace("out.", "out.2.");
        EXPECT_EQ(RunPython(R"(
import PIL.Image, sys
image = PIL.Image.open(sys.argv[1])
r, g, b = image.convert('RGB').getpixel((150, 100))
print(image.format, image.size, b > r + 80, image.convert('L').crop((900, 200, 1220, 400)).getextrema()[0] < 90))",
                            {second}),
                  QString(type) + " (1275, 1650) True True\n");
    }
}

TEST_F(Exports, CancellingLeavesExistingFilesUntouched) {
    const PreparedPages pages = Prepare();
    const QDir folder(home.filePath("kept"));
    // One is the name asked for, the other the name that page 1 takes when images are exported, so
    // both ways of writing are tried.
    const QStringList names{"out.1.x", "out.x"};
    for (const QString& name : names) WriteFile(folder.filePath(name), "good");
    const ExportOptions cancelled{.progress = [](int done, int) {
        if (done == 1) throw Abort();
    }};
    for (const ExportFilter& filter : engine.Filters) {
        SCOPED_TRACE(filter.Name.toStdString());
        EXPECT_THROW(ExportToFile(pages, filter.Format, folder.filePath("out.x"), cancelled), Abort);
        // Hidden entries are listed too, because a temporary file left behind could be one.
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), names);
        for (const QString& name : names) EXPECT_EQ(ReadFile(folder.filePath(name)), "good");
    }
}

// Printed pay is the user's alone, whatever the umask; so are the pages exported as images.
TEST_F(Exports, PrintFolderGetsOnePdfAJob) {
    layout.page = {380.2, 216};
    // Must be in place before the first file is made: with the umask open, the modes below come
    // from the code and not from the environment.
    const OpenUmask open;
    engine.Print(report);
    engine.Print(Prepare(), {1});
    const QDir folder(environment.printFolder);
    EXPECT_EQ(ModeOf(folder.path()), 0700);
    EXPECT_EQ(ModeOf(folder.filePath("frxRptSample.pdf")), 0600);
    const QString image = Exported(ExportFormat::Bmp).replace("out.", "out.2.");
    EXPECT_EQ(ModeOf(image), 0600);
    EXPECT_EQ(ModeOf(Exported(ExportFormat::Xlsx)), 0600);
    EXPECT_THAT(RunProgram("pdfinfo", {folder.filePath("frxRptSample.pdf")}), HasText("1078 x 612"));
    EXPECT_THAT(PdfText(folder.filePath("frxRptSample-2.pdf")),
                testing::AllOf(HasText("Página: 2"), testing::Not(HasText("Página: 1"))));
}

TEST_F(Exports, WorkerThreadPreparesAndWritesIntoMemory) {
    QByteArray pdf;
    // The thread is joined before pdf is read, so the two threads do not touch it at the same
    // time.
    std::thread([&] { pdf = ExportToBytes(Prepare(), ExportFormat::Pdf); }).join();
    WriteFile(home.filePath("worker.pdf"), pdf);
    EXPECT_THAT(PdfText(home.filePath("worker.pdf")), HasText(kLastNet));
}

TEST_F(Exports, SavedPagesComeBackWholeOrNotAtAll) {
    const QString path = home.filePath("saved");
    const PreparedPages pages = Prepare();
    pages.SaveToFile(path);
    const PreparedPages loaded = PreparedPages::LoadFromFile(path);
    EXPECT_EQ(RenderPage(loaded, 1), RenderPage(pages, 1));
    EXPECT_EQ(ItemWith(loaded.Page(1), kLastNet).value, 19904.5);
    EXPECT_EQ(loaded.Outline.size(), 20u);

    // A file cut short, changed in a digit or of another kind must be refused. The changed digit
    // leaves the structure whole, so the load has to check the contents as well.
    const QByteArray good = ReadFile(path);
    for (const QByteArray& bad : {good.left(good.size() - 30), QByteArray(good).replace("19.904", "99.904"),
                                  good.left(15) + "\x7f\xff\xff\xff", QByteArray("%PDF")}) {
        WriteFile(path, bad);
        EXPECT_THAT([&] { PreparedPages::LoadFromFile(path); }, FailsWith("No se pudo abrir"));
    }
    // Saved in the regular way, this file is intact, but its item points to style 999, which the
    // pages do not have. That takes a check of its own, with another message.
    PreparedPages forged = Prepare();
    forged.Replace(0, {{.style = 999}});
    forged.SaveToFile(path);
    EXPECT_THAT([&] { PreparedPages::LoadFromFile(path); }, FailsWith("dañada"));
}

TEST_F(Exports, BadDesignFileLeavesTheReportAsItWas) {
    const QString path = engine.DesignFile(report);
    const ReportLayout original = layout;
    EXPECT_FALSE(report.LoadFromFile(path));
    report.SaveToFile(path);
    EXPECT_TRUE(report.LoadFromFile(path));
    EXPECT_EQ(layout, original);

    const QByteArray good = ReadFile(path);
    // Among the faults are broken syntax, a size out of range, a wrong type, an incomplete
    // expression and a band that is its own child. The first text of a pair must occur in the
    // saved file: if it did not, nothing would be replaced, the load would succeed and the test
    // would fail.
    const std::pair<QByteArray, QByteArray> damages[] = {
        {"\"bands\"", "bands"},
        {"\"size\": 12", "\"size\": 1e9"},
        {"\"bold\": true", "\"bold\": []"},
        {"\"picture\"", "\"program\""},
        {"[Page#]", "[Page# +]"},
        {"%2.2m", "%999999999n"},
        {"\"Title\"", "\"Renamed\""},
        {"\"name\": \"Total\"", "\"name\": \"Total\", \"child\": \"Total\""},
        {"\"Rows\"", "\"Other\""},
    };
    for (const auto& [from, to] : damages) {
        WriteFile(path, QByteArray(good).replace(from, to));
        EXPECT_THAT([&] { report.LoadFromFile(path); }, FailsWith("no es válido")) << to.toStdString();
        EXPECT_EQ(layout, original);
    }
}

TEST(Workbook, KeepsTypesWhateverTheOrderOfItsCells) {
    const QTemporaryDir folder;
    Workbook book("Nómina");
    // Rows and columns count from 0, so this is B3. It is set before the rows above it, and 1234.5
    // is the result stored with the formula.
    book.SetFormula(2, 1, "=SUM(B2:B2)", 1234.5);
    book.Set(1, 1, 1234.5, {.bold = true, .numberFormat = "#,##0.00"});
    book.Set(1, 0, "old");
    // The later value replaces the earlier one, and Set keeps a text that begins with = as text; a
    // formula needs SetFormula.
    book.Set(1, 0, "=1+1");
    book.Set(0, 0, "<r>&</r>");
    book.Merge(0, 0, 1);
    book.SetColumnWidth(0, 30);
    book.Save(folder.filePath("book.xlsx"));
    EXPECT_EQ(RunPython(R"(
import openpyxl, sys
s = openpyxl.load_workbook(sys.argv[1])['Nómina']
print(s['A1'].value.strip(), s.merged_cells, s['A2'].value, s['A2'].data_type, s['B2'].value, s['B2'].font.b,
      s['B2'].number_format, s['B3'].data_type, int(s.column_dimensions['A'].width)))",
                        {folder.filePath("book.xlsx")}),
              "<r>&</r> A1:B1 =1+1 s 1234.5 True #,##0.00 f 30\n");
    // An xlsx sheet ends at 1,048,576 rows.
    EXPECT_THAT([&] { book.Set(2'000'000, 0, 1); }, FailsWith("no caben"));
}

// The library writes each sheet to a temporary file of its own before it packs the book; this sheet,
// long but much alike, is cut short where the book itself would not be.
TEST(Workbook, ASheetCutShortOnAFullDiskFailsAndLeavesNoBook) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("book.xlsx");
    Workbook book("Nómina");
    for (int row = 0; row < 3'000; ++row) book.Set(row, 0, "SALARIO INTEGRAL");
    const QString failure = FailureOnAFullDisk(32'768, [&] { book.Save(path); });
    EXPECT_EQ(failure, "No se pudo generar el libro: El archivo supera el tamaño permitido");
    EXPECT_FALSE(QFile::exists(path));
    book.Save(path);
    EXPECT_LT(ReadFile(path).size(), 32'768) << "the book itself fits";
}

}  // namespace
}  // namespace zolmar
