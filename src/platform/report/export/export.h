// Prepared pages in other formats. Nothing here needs a window, so it may run on a worker thread.
#pragma once

#include "platform/report/prepared_pages.h"
#include "platform/report/progress.h"

namespace zolmar {

enum class ExportFormat { Pdf, Xlsx, Bmp, Jpeg, Text, Csv, Html, Docx, Gif };

struct ExportOptions {
    std::vector<int> pages;  // counted from 0; none is all
    QString author;          // of a PDF
    QString subject;
    ProgressHandler progress;
    // The most threads that paint a PDF; 0 is one for each core, up to eight.
    int threads = 0;
};

// An image format holds one page: the first of those chosen.
QByteArray ExportToBytes(const PreparedPages& pages, ExportFormat format, const ExportOptions& options = {});

// Failing or being cancelled leaves existing files untouched. Several pages in an image format go
// to name.1.ext, name.2.ext and so on. Returns the files written.
QStringList ExportToFile(const PreparedPages& pages, ExportFormat format, const QString& path,
                         const ExportOptions& options = {});

// A PDF that is painted on several threads while its pages are still being laid out: its Sink takes
// the pages of a report as they are finished, and Write paints what is left and writes the file, or
// nothing when it fails or is cancelled. It is the same document as that of the pages exported at once.
class StreamedPdf {
public:
    // Of the options, the pages and the progress are not used.
    explicit StreamedPdf(ExportOptions options);
    ~StreamedPdf();
    StreamedPdf(const StreamedPdf&) = delete;
    StreamedPdf& operator=(const StreamedPdf&) = delete;

    // Fails as soon as a part painted so far fails. It holds on to this object.
    PageSink Sink();
    // The progress counts the pages painted; it may cancel by throwing Abort.
    void Write(const QString& path, const ProgressHandler& progress);

private:
    struct Making;
    std::unique_ptr<Making> making_;
};

}  // namespace zolmar
