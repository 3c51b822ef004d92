#include <malloc.h>

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QThread>
#include <deque>
#include <future>
#include <mutex>
#include <span>

#include "platform/report/export/pdf_join.h"
#include "platform/report/export/writers.h"
#include "platform/report/page_painter.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/work_queue.h"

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
// Pages laid out while others are painted go to a painter this many at a time. Each part brings its
// own fonts, so fewer would make a larger file.
constexpr int kPagesPerBatch = 256;
// How often the progress is told while the threads paint.
constexpr auto kProgressGlance = 50ms;

// A painter that is told to stop leaves its part unfinished.
struct Stopped {};

// What a PDF, or a part of it, is painted from.
struct PdfSource {
    const QString& title;
    const PageSetup& paper;
    const std::vector<ViewStyle>& styles;
    const std::vector<QImage>& pictures;
    int count;
    std::function<PreparedPage(int at)> page;
};

PdfSource SourceOf(const PageRun& run, std::span<const int> chosen) {
    const PreparedPages& pages = run.Pages();
    return {pages.Title,
            pages.Paper,
            pages.Styles,
            pages.Pictures,
            static_cast<int>(chosen.size()),
            [&pages, chosen](int at) { return pages.Page(chosen[at]); }};
}

// `before` is called with the pages done so far, before each page.
void PaintEach(const PdfSource& source, QPainter& painter, QPagedPaintDevice& device,
               const std::function<void(int done)>& before) {
    KeepFreedPageBuffers();
    PagePainter pagePainter(source.styles, source.pictures);
    for (int done = 0; done < source.count; ++done) {
        before(done);
        if (done > 0 && !device.newPage()) throw Error("No se pudo comenzar una página nueva");
        pagePainter.Paint(painter, source.page(done), device.logicalDpiX() / kMillimetresPerInch);
    }
}

void WriteOnePdf(const PdfSource& source, const ExportOptions& options, QIODevice& out,
                 const std::function<void(int done)>& before) {
    DescribedPdf described(out, options);
    QPdfWriter writer(&described);
    writer.setTitle(source.title);
    writer.setCreator(described.Placeholder());
    writer.setPageLayout(PageLayoutOf(source.paper));
    writer.setResolution(qRound(72 * Typesetter::kUnitsPerPoint));
    QPainter painter;
    if (!painter.begin(&writer)) throw Error("No se pudo generar el PDF");
    painter.setRenderHint(QPainter::LosslessImageRendering);
    PaintEach(source, painter, writer, before);
}

int ThreadsFor(const ExportOptions& options) {
    return options.threads > 0 ? options.threads : std::min(QThread::idealThreadCount(), kMostThreads);
}

// Threads paint runs of consecutive pages into PDFs of their own, kept in temporary files until they
// are joined, and one more thread joins each as soon as it and those before it are done. A failure or
// a cancel stops the painters at their next page; the first failure in page order is what Write throws.
class PdfParts {
    using Part = std::unique_ptr<QTemporaryFile>;

public:
    using Painting = std::function<void(QIODevice& out, const std::function<void(int)>& before)>;

    PdfParts(int threads, int waiting) : painters_(threads, waiting), joiner_(1, INT_MAX) {}

    ~PdfParts() {
        stop_ = true;
        joiner_.Stop();
        painters_.Stop();
    }

    // `paint` runs on one of the painters' threads.
    void Add(Painting paint) {
        auto part = std::make_shared<std::future<Part>>(painters_.Add([this, paint = std::move(paint)] {
            auto pdf = std::make_unique<QTemporaryFile>(QDir::temp().filePath("zolmar-pdf-XXXXXX"));
            if (!pdf->open())
                throw Error("No se pudo usar el archivo temporal del PDF: " + pdf->errorString());
            FileWrites written(pdf->handle());
            paint(written, [&](int) {
                if (stop_) throw Stopped();
                ++done_;
            });
            written.Finish("el archivo temporal del PDF " + pdf->fileName());
            return pdf;
        }));
        last_ = joiner_.Add([this, part] {
            if (failed_) return;
            try {
                joined_.Add(part->get()->handle());
            } catch (...) {
                failure_ = std::current_exception();
                failed_ = stop_ = true;
            }
        });
    }

    // A failure so far, in page order.
    void ThrowIfFailed() const {
        if (failed_) std::rethrow_exception(failure_);
    }

    // Once every part has been added. `tell` is called with the pages painted so far.
    void Write(QIODevice& out, const std::function<void(int done)>& tell) {
        while (last_.wait_for(kProgressGlance) == std::future_status::timeout) tell(done_);
        ThrowIfFailed();
        tell(done_);
        joined_.Write(out);
    }

private:
    // What the painters' heaps kept of their pages goes back to the system once they are done, so
    // that a long PDF does not leave the process larger than it was.
    struct HeapsTrimmed {
        ~HeapsTrimmed() { malloc_trim(0); }
    } trimmed_;
    std::atomic<int> done_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> failed_ = false;
    std::exception_ptr failure_;
    JoinedPdf joined_;
    std::future<void> last_;
    WorkQueue<Part> painters_;
    WorkQueue<void> joiner_;
};

// Pages laid out and waiting to be painted, with the styles and pictures that they name.
struct Batch {
    QString title;
    PageSetup paper;
    std::vector<ViewStyle> styles;
    std::vector<QImage> pictures;
    std::vector<PreparedPage> pages;
    std::atomic<int> unpainted = 0;  // of the parts into which it was cut

    // A painter paints copies, so that the pages are freed on the thread that made them.
    PdfSource Source(int first, int count) const {
        return {title, paper, styles, pictures, count, [this, first](int at) { return pages[first + at]; }};
    }
};

// There are more parts than threads, so that most of the joining is done while the last ones are
// painted.
void WriteInParts(const PageRun& run, int threads, QIODevice& out) {
    const std::span<const int> chosen = run.Chosen();
    const int parts =
        std::clamp(static_cast<int>(chosen.size()) / kLeastPagesPerPart, 1, kPartsPerThread * threads);
    run.Tell(0);
    PdfParts painted(threads, parts);
    for (int part = 0; part < parts; ++part) {
        const std::size_t first = chosen.size() * part / parts, last = chosen.size() * (part + 1) / parts;
        painted.Add([&run, pages = chosen.subspan(first, last - first)](QIODevice& pdf, const auto& before) {
            WriteOnePdf(SourceOf(run, pages), run.Options(), pdf, before);
        });
    }
    painted.Write(out, [&](int done) { run.Tell(done); });
}

}  // namespace

struct StreamedPdf::Making {
    explicit Making(ExportOptions options)
        : options(std::move(options)), threads(ThreadsFor(this->options)), parts(threads, threads) {}

    void Take(const PreparedPages& pages, PreparedPage page) {
        parts.ThrowIfFailed();
        // Freed by a painter, they would keep the allocator that lays out the pages waiting.
        while (!painting.empty() && painting.front()->unpainted == 0) painting.pop_front();
        if (!batch) {
            batch = std::make_unique<Batch>();
            batch->title = pages.Title;
            batch->paper = pages.Paper;
        }
        // While pages are laid out, styles and pictures are only ever added.
        if (batch->styles.size() != pages.Styles.size()) batch->styles = pages.Styles;
        if (batch->pictures.size() != pages.Pictures.size()) batch->pictures = pages.Pictures;
        batch->pages.push_back(std::move(page));
        ++taken;
        if (batch->pages.size() == kPagesPerBatch) Hand(1);
    }

    // The waiting pages go to the painters in `pieces` parts.
    void Hand(int pieces) {
        Batch& handing = *painting.emplace_back(std::move(batch));
        const int count = static_cast<int>(handing.pages.size());
        handing.unpainted = pieces;
        for (int piece = 0; piece < pieces; ++piece) {
            const int first = count * piece / pieces, last = count * (piece + 1) / pieces;
            parts.Add([this, &handing, first, last](QIODevice& pdf, const auto& before) {
                const ScopeExit painted([&] { --handing.unpainted; });
                WriteOnePdf(handing.Source(first, last - first), options, pdf, before);
            });
        }
        handed = true;
    }

    const ExportOptions options;
    const int threads;
    std::deque<std::unique_ptr<Batch>> painting;  // outlives the painters
    PdfParts parts;
    std::unique_ptr<Batch> batch;  // the pages not yet handed to a painter, if any
    int taken = 0;
    bool handed = false;
};

StreamedPdf::StreamedPdf(ExportOptions options) : making_(std::make_unique<Making>(std::move(options))) {}

StreamedPdf::~StreamedPdf() = default;

PageSink StreamedPdf::Sink() {
    return [this](const PreparedPages& pages, PreparedPage page) { making_->Take(pages, std::move(page)); };
}

void StreamedPdf::Write(const QString& path, const ProgressHandler& progress) {
    Making& making = *making_;
    if (making.taken == 0) throw Error("El reporte no tiene ninguna de las páginas indicadas");
    const auto tell = [&](int done) {
        if (progress) progress(done, making.taken);
    };
    const int left = making.batch ? static_cast<int>(making.batch->pages.size()) : 0;
    const int pieces = std::clamp(left / kLeastPagesPerPart, 1, making.threads);
    if (!making.handed && pieces == 1)
        return WriteFile(path, [&](QIODevice& out) {
            WriteOnePdf(making.batch->Source(0, left), making.options, out, tell);
        });
    if (left > 0) making.Hand(pieces);
    WriteFile(path, [&](QIODevice& out) { making.parts.Write(out, tell); });
}

QPageLayout PageLayoutOf(const PageSetup& paper) {
    const auto [shorter, longer] = std::minmax(paper.width, paper.height);
    return {QPageSize(QSizeF(shorter, longer), QPageSize::Millimeter),
            paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

void PaintPages(const PageRun& run, QPainter& painter, QPagedPaintDevice& device) {
    PaintEach(SourceOf(run, run.Chosen()), painter, device, [&](int done) { run.Tell(done); });
}

void WritePdf(const PageRun& run, QIODevice& out) {
    const int threads = ThreadsFor(run.Options());
    if (threads > 1 && std::ssize(run.Chosen()) >= 2 * kLeastPagesPerPart)
        return WriteInParts(run, threads, out);
    WriteOnePdf(SourceOf(run, run.Chosen()), run.Options(), out, [&](int done) { run.Tell(done); });
}

}  // namespace zolmar
