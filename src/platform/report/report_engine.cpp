/*
 * Carries out the user's actions on reports, preparing pages and then previewing, printing or
 * exporting them. The overloads that take a Report prepare it and pass the result to those that
 * take pages. The exception is printing to the print folder with PaintingThreads other than 1,
 * where a StreamedPdf receives the pages while they are laid out. Progress handlers belong to a
 * window, which must live as long as the work that calls them.
 */
#include "platform/report/report_engine.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>

#include "platform/report/export/writers.h"
#include "platform/report/printer_setup.h"
#include "platform/report/window/designer_window.h"
#include "platform/report/window/preview_window.h"
#include "platform/report/window/progress_window.h"
#include "platform/runtime/wait_cursor.h"

namespace zolmar {
namespace {

// The title of saved pages comes from a file, so it may hold anything.
QString FileNameOf(QString title) {
    // Keeps letters and digits of any script, underscores, spaces and hyphens. "Ventas 1/2"
    // becomes "Ventas 1_2", and dots are replaced too.
    static const QRegularExpression kUnsafe(R"([^\w -])", QRegularExpression::UseUnicodePropertiesOption);
    return title.isEmpty() ? "Reporte" : title.replace(kUnsafe, "_");
}

// Tries "Ventas.pdf", then "Ventas-2.pdf", "Ventas-3.pdf" and so on. The name must hold no place
// marker such as "%2", which the second arg would fill; FileNameOf has already replaced percent
// signs.
QString UnusedPdf(const QDir& folder, const QString& name) {
    QString file = name + ".pdf";
    for (int copy = 2; folder.exists(file); ++copy) file = QString("%1-%2.pdf").arg(name).arg(copy);
    return folder.filePath(file);
}

// The dialog counts pages from 1 and the offered indexes from 0. With 0, 1, 2, 3 offered and the
// range 2-3, the result is 1, 2, or 2, 1 when the last page goes first.
std::vector<int> PagesChosenFor(const QPrinter& printer, const std::vector<int>& offered) {
    std::vector<int> chosen;
    for (const int index : offered)
        if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().contains(index + 1))
            chosen.push_back(index);
    if (chosen.empty()) throw Error("El reporte no tiene ninguna de las páginas indicadas");
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(chosen);
    return chosen;
}

void Spool(const PageRun& run, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) throw Error("No se pudo iniciar la impresión en " + printer.printerName());
    try {
        PaintPages(run, painter, printer);
    } catch (...) {
        // Whatever is thrown, a cancelled progress window included, aborts the job, so that it is
        // not finished as if it were complete.
        printer.abort();
        throw;
    }
    // Some failures show only when the painter closes the job, so both its result and the
    // printer's state are tested.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error("No se pudo imprimir en " + printer.printerName());
}

}  // namespace

ReportEngine::ReportEngine(Environment& environment)
    : Filters{{
          {"frxPDFExport1", ExportFormat::Pdf, "Documento PDF", "pdf"},
          {.Name = "frxXLSXExport1",
           .Format = ExportFormat::Xlsx,
           .Description = "Hoja de cálculo",
           .Extension = "xlsx",
           .OpenAfterExport = true},
          {"frxBMPExport1", ExportFormat::Bmp, "Imagen BMP", "bmp"},
          {"frxJPEGExport1", ExportFormat::Jpeg, "Imagen JPEG", "jpg"},
          {"frxSimpleTextExport1", ExportFormat::Text, "Texto plano", "txt"},
          {"frxCSVExport1", ExportFormat::Csv, "Archivo CSV", "csv"},
          {"frxHTMLExport1", ExportFormat::Html, "Página HTML", "html"},
          {"frxDOCXExport1", ExportFormat::Docx, "Documento DOCX", "docx"},
          {"frxGIFExport1", ExportFormat::Gif, "Imagen GIF", "gif"},
      }},
      environment_(environment) {}

// The format must be one listed in Filters, since the search result is used unchecked. The
// reference lets the caller change the filter's settings in place.
ExportFilter& ReportEngine::Filter(ExportFormat format) {
    return *std::ranges::find(Filters, format, &ExportFilter::Format);
}

PreparedPages ReportEngine::Prepare(const Report& report, const PageSink& sink) {
    // Read once, so that both passes of a report print the same time.
    const DateTime now = environment_.clock.Now();
    if (!report.Definition.showsProgress) {
        // Without a progress window the handler is empty, so the user has no way to cancel this
        // preparation.
        const WaitCursor cursor;
        return report.Prepare(now, {}, environment_.paths, sink);
    }
    ProgressWindow window(ParentWindow(), "Preparando el reporte...");
    return report.Prepare(now, window.Handler(), environment_.paths, sink);
}

void ReportEngine::ShowReport(const Report& report) {
    PreviewWindow(ParentWindow(), *this, report, Prepare(report)).exec();
}

void ReportEngine::DesignReport(Report& report) {
    DesignerWindow(ParentWindow(), environment_.prompts, report, DesignFile(report)).exec();
}

void ReportEngine::Print(const Report& report) {
    if (environment_.printFolder.isEmpty() || PaintingThreads == 1) return Print(Prepare(report));
    auto pdf = std::make_unique<StreamedPdf>(
        ExportOptions{.author = PdfAuthor, .subject = PdfSubject, .threads = PaintingThreads});
    // The finished pages have gone to the sink, so what comes back serves here for its title
    // alone.
    const PreparedPages pages = Prepare(report, pdf->Sink());
    ProgressWindow window(ParentWindow(), "Imprimiendo...");
    pdf->Write(UnusedPdf(environment_.printFolder, FileNameOf(pages.Title)), window.Handler());
    // Freeing the pieces of a long PDF takes a while, which nobody needs to wait for.
    freeing_ = std::async(std::launch::async, [pdf = std::move(pdf)]() mutable { pdf.reset(); });
}

void ReportEngine::Print(const PreparedPages& pages, const std::vector<int>& selection) {
    ProgressWindow window(ParentWindow(), "Imprimiendo...");
    ExportOptions options{selection, PdfAuthor, PdfSubject, window.Handler(), PaintingThreads};
    // With a print folder no dialog is shown and no printer is touched.
    if (!environment_.printFolder.isEmpty()) {
        ExportToFile(pages, ExportFormat::Pdf, UnusedPdf(environment_.printFolder, FileNameOf(pages.Title)),
                     options);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    ApplyPrinterSetup(environment_, printer);
    printer.setDocName(pages.Title);
    // Item boxes are measured from the paper's corner, so the painter's origin must be there too
    // and not at the printable area.
    printer.setFullPage(true);
    printer.setPageLayout(PageLayoutOf(pages.Paper));
    QPrintDialog dialog(&printer, ParentWindow());
    dialog.setObjectName("frxPrintDialog");
    dialog.setMinMax(1, pages.Count());
    // A selection has already narrowed the pages, so the dialog offers a range only when there is
    // none.
    dialog.setOption(QPrintDialog::PrintPageRange, selection.empty());
    if (dialog.exec() != QDialog::Accepted) return;

    // Chosen gives the pages that the selection allows, and the dialog's range and order are then
    // applied to them.
    options.pages = PagesChosenFor(printer, PageRun(pages, options).Chosen());
    // The print system would otherwise take the range once more from the pages it is sent.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    // A file name set in the dialog means printing to a file, which the PDF export writes instead
    // of the print system.
    if (printer.outputFileName().isEmpty())
        Spool({pages, options}, printer);
    else
        ExportToFile(pages, ExportFormat::Pdf, printer.outputFileName(), options);
}

void ReportEngine::Export(const Report& report, const ExportFilter& filter) {
    Export(Prepare(report), filter);
}

void ReportEngine::Export(const PreparedPages& pages, const ExportFilter& filter,
                          const std::vector<int>& selection) {
    // Without the dialog, FileName is used as it stands. With it, an empty FileName is replaced by
    // a suggestion such as "Ventas.xlsx", and cancelling leaves no path, which ends the export
    // quietly.
    std::optional<QString> path = filter.FileName;
    if (filter.ShowDialog)
        path = environment_.prompts.ChooseFileToSave(
            {"Exportar", filter.Description + " (*." + filter.Extension + ")",
             path->isEmpty() ? FileNameOf(pages.Title) + u'.' + filter.Extension : *path, filter.Extension});
    if (!path) return;
    ProgressWindow window(ParentWindow(), "Exportando...");
    const QStringList files = ExportToFile(
        pages, filter.Format, *path, {selection, PdfAuthor, PdfSubject, window.Handler(), PaintingThreads});
    // Hidden first, so that it does not stay on screen beside the opened document or the notice.
    window.hide();
    if (filter.OpenAfterExport && !environment_.prompts.OpenDocument(files.front()))
        environment_.prompts.Inform("Se guardó " + files.front() + ", pero no hay un programa para abrirlo.");
}

QString ReportEngine::DesignFile(const Report& report) const {
    const QString folder =
        QSettings(SettingsFile(), QSettings::IniFormat).value("DesignFolder", "Reportes").toString();
    // A relative folder lies under the suite's home, so "Ventas" gives Reportes/Ventas.fr3 by
    // default. QDir::filePath returns an absolute path unchanged, so DesignFolder may also point
    // elsewhere.
    return QDir(environment_.paths.Home()).filePath(folder + u'/' + report.Name + ".fr3");
}

QString ReportEngine::SettingsFile() const {
    return QDir(environment_.paths.Home()).filePath("Reportes.ini");
}

QWidget* ReportEngine::ParentWindow() const {
    // A window opened under a modal dialog could not be used, so the modal one comes first. Owner
    // turns null when its widget is destroyed, and the active window then takes its place.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return Owner ? Owner->window() : QApplication::activeWindow();
}

}  // namespace zolmar
