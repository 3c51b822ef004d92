// The user's side of reports: preview, printing, export and design, with their windows. Each action
// prepares the report anew. Errors pass to the caller, and cancelling the progress window is an Abort.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <future>

#include "platform/report/export/export.h"
#include "platform/report/report.h"
#include "platform/runtime/environment.h"

namespace zolmar {

struct ExportFilter {
    QString Name;  // "frxPDFExport1"
    ExportFormat Format;
    QString Description;
    QString Extension;
    // When on, the user is asked for the file, starting from FileName.
    bool ShowDialog = true;
    QString FileName;
    bool OpenAfterExport = false;
};

class ReportEngine {
public:
    explicit ReportEngine(Environment& environment);

    // The engine's windows open over the modal dialog on screen, else over this one.
    QPointer<QWidget> Owner;
    // What a PDF says of itself.
    QString PdfAuthor;
    QString PdfSubject;
    // The most threads that paint a PDF; 0 is one for each core, up to eight.
    int PaintingThreads = 0;
    // The nine that the preview offers.
    std::array<ExportFilter, 9> Filters;
    ExportFilter& Filter(ExportFormat format);

    // With a sink, the pages go to it as they are finished.
    PreparedPages Prepare(const Report& report, const PageSink& sink = {});
    // Modal; the dialog is named "FrmPreview".
    void ShowReport(const Report& report);
    // To the environment's print folder when it has one, painted while it is laid out, else through
    // the print dialog.
    void Print(const Report& report);
    void Export(const Report& report, const ExportFilter& filter);
    // Modal; the dialog is named "frxDesigner1". Saving changes the report and writes its DesignFile.
    void DesignReport(Report& report);
    // NAME.fr3 in the design folder: the setting "DesignFolder", by default Reportes in the suite's home.
    QString DesignFile(const Report& report) const;

    // The same for pages already prepared; `selection` counts from 0, and none is all.
    void Print(const PreparedPages& pages, const std::vector<int>& selection = {});
    void Export(const PreparedPages& pages, const ExportFilter& filter,
                const std::vector<int>& selection = {});

    Environment& Surroundings() const { return environment_; }
    // The engine's settings, an INI file in the suite's home.
    QString SettingsFile() const;

private:
    QWidget* ParentWindow() const;

    Environment& environment_;
    // What is left of the last PDF, freed meanwhile; waited for before the next one is freed.
    std::future<void> freeing_;
};

}  // namespace zolmar
