/*
 * ExportToFile and ExportToBytes settle the pages in a PageRun, which picks them, walks them and
 * reports progress, and Write hands it to the writer of the format. An image holds a single page:
 * ExportToBytes gives only the first one chosen, while ExportToFile makes a numbered file of each
 * when there are several.
 */
#include "platform/report/export/export.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <numeric>

#include "platform/report/export/pictures.h"
#include "platform/report/export/writers.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"

namespace zolmar {
namespace {

// Null for a format that is not an image.
const char* ImageType(ExportFormat format) {
    switch (format) {
        case ExportFormat::Bmp: return "BMP";
        case ExportFormat::Jpeg: return "JPEG";
        case ExportFormat::Gif: return "GIF";
        default: return nullptr;
    }
}

QByteArray PageImage(const PageRun& run, ExportFormat format, int index) {
    return EncodeImage(RenderPage(run.Pages(), index), ImageType(format));
}

void Write(const PageRun& run, ExportFormat format, QIODevice& out) {
    switch (format) {
        case ExportFormat::Pdf: return WritePdf(run, out);
        case ExportFormat::Xlsx: return WriteXlsx(run, out);
        case ExportFormat::Csv: return WriteCsv(run, out);
        case ExportFormat::Text: return WriteText(run, out);
        case ExportFormat::Html: return WriteHtml(run, out);
        case ExportFormat::Docx: return WriteDocx(run, out);
        default: out.write(PageImage(run, format, run.Chosen().front()));
    }
}

// All are written aside first, so that stopping halfway replaces none.
QStringList WriteImages(const PageRun& run, ExportFormat format, const QFileInfo& target) {
    const QDir folder = target.absoluteDir();
    MakePrivateFolder(folder.path());
    // The temporary folder lies inside the target's so that the renames stay within one file
    // system, which rename can't leave. Its destructor removes it with whatever is still in it,
    // also when an error is thrown.
    const QTemporaryDir aside(folder.filePath(".XXXXXX"));
    if (!aside.isValid())
        throw Error("No se pudo escribir en la carpeta " + folder.path() + ": " + aside.errorString());
    QStringList names, files;
    run.ForEach([&](int index) {
        // File names count pages from 1: index 2 of report.bmp becomes report.3.bmp.
        names << target.completeBaseName() + u'.' + QString::number(index + 1) + u'.' + target.suffix();
        WriteFile(aside.filePath(names.back()), PageImage(run, format, index));
    });
    // A page chosen twice was written twice under one name; a second rename would find the file
    // gone.
    names.removeDuplicates();
    for (const QString& name : names) {
        files << folder.filePath(name);
        if (std::rename(QFile::encodeName(aside.filePath(name)), QFile::encodeName(files.back())) != 0)
            throw Error("No se pudo escribir el archivo " + files.back() + ": " + qt_error_string(errno));
    }
    return files;
}

}  // namespace

PageRun::PageRun(const PreparedPages& prepared, const ExportOptions& options)
    : pages_(prepared), options_(options), chosen_(options.pages) {
    // No pages given means all of them. Indexes outside the report are dropped, while order and
    // repeats are kept: of 3 pages, {2, 5, 0} leaves {2, 0}. An empty result throws, so
    // Chosen().front() can count on an element.
    if (chosen_.empty()) {
        chosen_.resize(prepared.Count());
        std::iota(chosen_.begin(), chosen_.end(), 0);
    }
    std::erase_if(chosen_, [&](int index) { return index < 0 || index >= prepared.Count(); });
    if (chosen_.empty()) throw Error("El reporte no tiene ninguna de las páginas indicadas");
}

void PageRun::ForEach(const std::function<void(int)>& visit) const {
    int done = 0;
    for (const int index : chosen_) {
        // Progress is told before the visit, so it counts the pages already finished: 0, 1 and 2
        // of 3.
        Tell(done++);
        visit(index);
    }
}

void PageRun::Tell(int done) const {
    if (options_.progress) options_.progress(done, static_cast<int>(chosen_.size()));
}

QByteArray ExportToBytes(const PreparedPages& pages, ExportFormat format, const ExportOptions& options) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Write({pages, options}, format, buffer);
    return buffer.data();
}

QStringList ExportToFile(const PreparedPages& pages, ExportFormat format, const QString& path,
                         const ExportOptions& options) {
    // The run is built before WriteFile is called, so a choice without valid pages throws before
    // the file is touched.
    const PageRun run(pages, options);
    if (ImageType(format) && run.Chosen().size() > 1) return WriteImages(run, format, QFileInfo(path));
    WriteFile(path, [&](QIODevice& file) { Write(run, format, file); });
    return {path};
}

}  // namespace zolmar
