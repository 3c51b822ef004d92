// The writers behind the export formats.
#pragma once

#include <QPageLayout>

#include "platform/report/export/export.h"

class QPagedPaintDevice;

namespace zolmar {

// The pages that an export or a print job has chosen.
class PageRun {
public:
    PageRun(const PreparedPages& prepared, const ExportOptions& options);

    const PreparedPages& Pages() const { return pages_; }
    const ExportOptions& Options() const { return options_; }
    const std::vector<int>& Chosen() const { return chosen_; }
    // Visits them in order, telling the progress.
    void ForEach(const std::function<void(int index)>& visit) const;
    // Tells the progress, which may cancel by throwing Abort.
    void Tell(int done) const;

private:
    const PreparedPages& pages_;
    const ExportOptions& options_;
    std::vector<int> chosen_;
};

// Without margins, since the pages carry their own.
QPageLayout PageLayoutOf(const PageSetup& paper);
// `painter` is active on `device`.
void PaintPages(const PageRun& run, QPainter& painter, QPagedPaintDevice& device);

void WritePdf(const PageRun& run, QIODevice& out);
void WriteXlsx(const PageRun& run, QIODevice& out);
void WriteCsv(const PageRun& run, QIODevice& out);
void WriteText(const PageRun& run, QIODevice& out);
void WriteHtml(const PageRun& run, QIODevice& out);
void WriteDocx(const PageRun& run, QIODevice& out);

}  // namespace zolmar
