// qpdf asks its users to say that they have left its old pointer class behind.
#define POINTERHOLDER_TRANSITION 4

#include <malloc.h>

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QThread>
#include <deque>
#include <future>
#include <mutex>
#include <qpdf/Pl_Function.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <span>

#include "platform/report/export/writers.h"
#include "platform/report/page_painter.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/work_ahead.h"

namespace zolmar {
namespace {

QByteArray PdfString(const QString& text) {
    QByteArray utf16;
    for (const QChar character : text) utf16.append(char(character.row())).append(char(character.cell()));
    return "<FEFF" + utf16.toHex() + ">";
}

// QPdfWriter cannot name an author or a subject. This passes its output on, and writes them over
// a creator's name that was made long enough to leave them room, so that no offset in the file moves.
class DescribedPdf final : public QIODevice {
public:
    DescribedPdf(QIODevice& out, const ExportOptions& options)
        : out_(out),
          entries_("/Creator (Zolmar) /Author " + PdfString(options.author) + " /Subject " +
                   PdfString(options.subject)) {
        open(QIODevice::WriteOnly);
    }

    QString Placeholder() const { return QString(entries_.size() / 2, u'#'); }

private:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        if (described_) return out_.write(data, size);
        head_.append(data, size);
        const qsizetype start = head_.indexOf("/Creator"), end = head_.indexOf("\n/Producer");
        if (end < 0) return size;
        described_ = true;
        if (start >= 0 && end - start >= entries_.size())
            head_.replace(start, end - start, entries_.leftJustified(end - start));
        return out_.write(head_) < 0 ? -1 : size;
    }

    QIODevice& out_;
    QByteArray entries_;
    QByteArray head_;
    bool described_ = false;
};

// Qt takes two 16 MB buffers to compress each page. Left to itself the allocator may hand them back to
// the system every time, and faulting them in again makes a long report take two or three times as long.
void KeepFreedPageBuffers() {
    constexpr int kMegabyte = 1 << 20;
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
        mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    });
}

using namespace std::chrono_literals;

// Below this many pages for each thread, starting the threads and joining the parts cost more than
// they save.
constexpr int kLeastPagesPerPart = 16;
constexpr int kMostThreads = 8;
constexpr int kPartsPerThread = 3;
// How often the progress is told while the threads paint.
constexpr auto kProgressGlance = 50ms;

// A painter that is told to stop leaves its part unfinished.
struct Stopped {};

// `before` is called with the pages done so far, before each page.
void PaintEach(const PreparedPages& pages, std::span<const int> chosen, QPainter& painter,
               QPagedPaintDevice& device, const std::function<void(int done)>& before) {
    KeepFreedPageBuffers();
    PagePainter pagePainter(pages);
    for (std::size_t done = 0; done < chosen.size(); ++done) {
        before(static_cast<int>(done));
        if (done > 0 && !device.newPage()) throw Error("No se pudo comenzar una página nueva");
        pagePainter.Paint(painter, pages.Page(chosen[done]), device.logicalDpiX() / kMillimetresPerInch);
    }
}

void WriteOnePdf(const PageRun& run, std::span<const int> chosen, QIODevice& out,
                 const std::function<void(int done)>& before) {
    DescribedPdf described(out, run.Options());
    QPdfWriter writer(&described);
    writer.setTitle(run.Pages().Title);
    writer.setCreator(described.Placeholder());
    writer.setPageLayout(PageLayoutOf(run.Pages().Paper));
    writer.setResolution(qRound(72 * Typesetter::kUnitsPerPoint));
    QPainter painter;
    if (!painter.begin(&writer)) throw Error("No se pudo generar el PDF");
    painter.setRenderHint(QPainter::LosslessImageRendering);
    PaintEach(run.Pages(), chosen, painter, writer, before);
}

int ThreadsFor(const PageRun& run) {
    return run.Options().threads > 0 ? run.Options().threads
                                     : std::min(QThread::idealThreadCount(), kMostThreads);
}

// Pages are added after the first part's own, each with the fonts and pictures of its part; the first
// part's catalogue, information and metadata stand for the whole. No stream is compressed anew.
class JoinedPdf {
public:
    // Read whole at once, a part takes less memory than while it was written, and qpdf reads it
    // three times faster than from its file.
    void Add(std::unique_ptr<QTemporaryFile> part) try {
        if (!part->seek(0))
            throw Error("No se pudo leer el archivo temporal del PDF: " + part->errorString());
        parts_.push_back(part->readAll());
        documents_.push_back(std::make_unique<QPDF>());
        documents_.back()->processMemoryFile("part", parts_.back().constData(), parts_.back().size());
        if (documents_.size() == 1) return;
        QPDFPageDocumentHelper joined(*documents_.front());
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*documents_.back()).getAllPages())
            joined.addPage(page, false);
    } catch (const std::exception& error) {
        Fail(error);
    }

    void Write(QIODevice& out) try {
        Pl_Function pipe("pdf", nullptr, [&](const unsigned char* data, std::size_t size) {
            if (out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != qint64(size))
                throw Error("No se pudo escribir el PDF: " + out.errorString());
        });
        QPDFWriter writer(*documents_.front());
        writer.setOutputPipeline(&pipe);
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.write();
    } catch (const std::exception& error) {
        Fail(error);
    }

private:
    [[noreturn]] static void Fail(const std::exception& error) {
        if (dynamic_cast<const Error*>(&error)) throw;
        throw Error(QString("No se pudo generar el PDF: ") + error.what());
    }

    // qpdf reads them where they are.
    std::deque<QByteArray> parts_;
    std::vector<std::unique_ptr<QPDF>> documents_;
};

// Threads paint runs of consecutive pages into PDFs of their own, kept in temporary files until they
// are joined, and this thread joins each as soon as it and those before it are done, telling the
// progress meanwhile so that a window can show it and be cancelled. There are more parts than threads,
// so that most of the joining is done while the last ones are painted.
void WriteInParts(const PageRun& run, int threads, QIODevice& out) {
    const std::span<const int> chosen = run.Chosen();
    const int parts =
        std::clamp(static_cast<int>(chosen.size()) / kLeastPagesPerPart, 1, kPartsPerThread * threads);
    std::atomic<int> done = 0;
    std::atomic<bool> stop = false;
    const auto paint = [&](int part) {
        const std::size_t first = chosen.size() * part / parts, last = chosen.size() * (part + 1) / parts;
        auto pdf = std::make_unique<QTemporaryFile>(QDir::temp().filePath("zolmar-pdf-XXXXXX"));
        if (!pdf->open()) throw Error("No se pudo usar el archivo temporal del PDF: " + pdf->errorString());
        WriteOnePdf(run, chosen.subspan(first, last - first), *pdf, [&](int) {
            if (stop) throw Stopped();
            ++done;
        });
        if (!pdf->flush())
            throw Error("No se pudo escribir el archivo temporal del PDF: " + pdf->errorString());
        return pdf;
    };
    run.Tell(0);
    JoinedPdf joined;
    {
        WorkAhead<std::unique_ptr<QTemporaryFile>> painters(parts, paint, threads, parts);
        // A failure or a cancel leaves the parts under way unfinished.
        const ScopeExit stopPainting([&] { stop = true; });
        for (int part = 0; part < parts; ++part) {
            auto painted = painters.TakeNext();
            while (painted.wait_for(kProgressGlance) == std::future_status::timeout) run.Tell(done);
            joined.Add(painted.get());
        }
    }
    run.Tell(done);
    joined.Write(out);
}

}  // namespace

QPageLayout PageLayoutOf(const PageSetup& paper) {
    const auto [shorter, longer] = std::minmax(paper.width, paper.height);
    return {QPageSize(QSizeF(shorter, longer), QPageSize::Millimeter),
            paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

void PaintPages(const PageRun& run, QPainter& painter, QPagedPaintDevice& device) {
    PaintEach(run.Pages(), run.Chosen(), painter, device, [&](int done) { run.Tell(done); });
}

void WritePdf(const PageRun& run, QIODevice& out) {
    const int threads = ThreadsFor(run);
    if (threads > 1 && std::ssize(run.Chosen()) >= 2 * kLeastPagesPerPart)
        return WriteInParts(run, threads, out);
    WriteOnePdf(run, run.Chosen(), out, [&](int done) { run.Tell(done); });
}

}  // namespace zolmar
