// qpdf asks its users to say that they have left its old pointer class behind.
#define POINTERHOLDER_TRANSITION 4

#include <malloc.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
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

int PartsFor(const PageRun& run) {
    const int threads = run.Options().threads > 0 ? run.Options().threads
                                                  : std::min(QThread::idealThreadCount(), kMostThreads);
    return std::clamp(static_cast<int>(run.Chosen().size()) / kLeastPagesPerPart, 1, threads);
}

// Each thread paints a run of consecutive pages into a PDF of its own. The caller's thread tells the
// progress meanwhile, so that a window can show it and be cancelled.
std::vector<QByteArray> PaintParts(const PageRun& run, int parts) {
    const std::span<const int> chosen = run.Chosen();
    std::atomic<int> done = 0;
    std::atomic<bool> stop = false;
    std::vector<std::future<QByteArray>> painted;
    const auto paint = [&](std::span<const int> pages) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        try {
            WriteOnePdf(run, pages, buffer, [&](int) {
                if (stop) throw Stopped();
                ++done;
            });
        } catch (...) {
            stop = true;
            throw;
        }
        return pdf;
    };
    run.Tell(0);
    for (int part = 0; part < parts; ++part) {
        const std::size_t first = chosen.size() * part / parts, last = chosen.size() * (part + 1) / parts;
        painted.push_back(std::async(std::launch::async, paint, chosen.subspan(first, last - first)));
    }
    try {
        for (std::future<QByteArray>& part : painted)
            while (part.wait_for(kProgressGlance) == std::future_status::timeout) run.Tell(done);
        run.Tell(done);
    } catch (...) {
        stop = true;
        throw;  // the futures wait for their threads
    }
    std::vector<QByteArray> pdfs;
    std::exception_ptr failure;
    for (std::future<QByteArray>& part : painted) try {
            pdfs.push_back(part.get());
        } catch (const Stopped&) {
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    if (failure) std::rethrow_exception(failure);
    return pdfs;
}

// The first part's catalogue, information and metadata stand for the whole; the pages of the others
// are added after its own, each with the fonts and pictures of its part. No stream is compressed anew.
void JoinPdfs(const std::vector<QByteArray>& parts, QIODevice& out) try {
    std::vector<std::unique_ptr<QPDF>> documents;
    for (const QByteArray& part : parts) {
        documents.push_back(std::make_unique<QPDF>());
        documents.back()->processMemoryFile("part", part.constData(), part.size());
    }
    QPDFPageDocumentHelper joined(*documents.front());
    for (std::size_t part = 1; part < documents.size(); ++part)
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*documents[part]).getAllPages())
            joined.addPage(page, false);
    Pl_Function pipe("pdf", nullptr, [&](const unsigned char* data, std::size_t size) {
        if (out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != qint64(size))
            throw Error("No se pudo escribir el PDF: " + out.errorString());
    });
    QPDFWriter writer(*documents.front());
    writer.setOutputPipeline(&pipe);
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
} catch (const Error&) {
    throw;
} catch (const std::exception& error) {
    throw Error(QString("No se pudo generar el PDF: ") + error.what());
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
    const int parts = PartsFor(run);
    if (parts == 1) return WriteOnePdf(run, run.Chosen(), out, [&](int done) { run.Tell(done); });
    JoinPdfs(PaintParts(run, parts), out);
}

}  // namespace zolmar
