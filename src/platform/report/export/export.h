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

}  // namespace zolmar
