#include <malloc.h>

#include <QPainter>
#include <QPdfWriter>
#include <mutex>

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

}  // namespace

QPageLayout PageLayoutOf(const PageSetup& paper) {
    const auto [shorter, longer] = std::minmax(paper.width, paper.height);
    return {QPageSize(QSizeF(shorter, longer), QPageSize::Millimeter),
            paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

void PaintPages(const PageRun& run, QPainter& painter, QPagedPaintDevice& device) {
    KeepFreedPageBuffers();
    PagePainter pagePainter(run.Pages());
    bool first = true;
    run.ForEach([&](int index) {
        if (!std::exchange(first, false) && !device.newPage())
            throw Error("No se pudo comenzar una página nueva");
        pagePainter.Paint(painter, run.Pages().Page(index), device.logicalDpiX() / kMillimetresPerInch);
    });
}

void WritePdf(const PageRun& run, QIODevice& out) {
    DescribedPdf described(out, run.Options());
    QPdfWriter writer(&described);
    writer.setTitle(run.Pages().Title);
    writer.setCreator(described.Placeholder());
    writer.setPageLayout(PageLayoutOf(run.Pages().Paper));
    writer.setResolution(qRound(72 * Typesetter::kUnitsPerPoint));
    QPainter painter;
    if (!painter.begin(&writer)) throw Error("No se pudo generar el PDF");
    painter.setRenderHint(QPainter::LosslessImageRendering);
    PaintPages(run, painter, writer);
}

}  // namespace zolmar
