/*
 * Keeps finished pages as packed bytes in one store, a temporary file or a memory buffer, and
 * rebuilds them on request. Append packs a page, Keep writes it at the end of the store, and its
 * place goes into `extents_`, where Packed finds it for Page. Items name their style and picture
 * by index, so Styles and Pictures must keep their order while pages refer to them. With a sink
 * set, Append hands the page over and stores nothing.
 */
#include "platform/report/prepared_pages.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QTemporaryFile>
#include <cmath>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

// Lengths are packed as whole micrometres.
constexpr double kStepsPerMillimetre = 1000;
// In millimetres. At 1000 steps each this is 10,000,000, well within the 32 bits a length is
// packed in.
constexpr double kFarthest = 10'000;

// Kinds other than numbers and dates leave only their kind and come back as an empty Variant. What
// is written for a kind must match what UnpackValue reads, or every later item in the page is read
// from the wrong place.
void PackValue(QDataStream& out, const Variant& value) {
    out << static_cast<quint8>(value.Kind());
    if (value.IsNumber()) out << value.AsFloat();
    if (value.Kind() == Variant::Type::DateTime) out << value.AsDateTime().Seconds();
}

Variant UnpackValue(QDataStream& in) {
    quint8 kind = 0;
    in >> kind;
    const auto type = static_cast<Variant::Type>(kind);
    if (type == Variant::Type::Integer || type == Variant::Type::Float) {
        double number = 0;
        in >> number;
        // A number that is not finite, like a date outside the years 1 to 9999, becomes an empty
        // Variant instead of an Error.
        return std::isfinite(number) ? number : Variant();
    }
    if (type != Variant::Type::DateTime) return {};
    qint64 seconds = 0;
    in >> seconds;
    const DateTime date = DateTime::FromSeconds(seconds);
    return date >= DateTime(1, 1, 1) && date <= DateTime(9999, 12, 31) ? date : Variant();
}

QByteArray Pack(const PreparedPage& page) {
    QByteArray packed;
    QDataStream out(&packed, QIODevice::WriteOnly);
    for (const PageItem& item : page) {
        // Rounded to the step: 12.3456 mm is packed as 12346 and read back as 12.346.
        for (const double length : {item.box.x(), item.box.y(), item.box.width(), item.box.height()})
            out << qRound(std::clamp(length, -kFarthest, kFarthest) * kStepsPerMillimetre);
        out << item.style << item.picture << item.role << item.text.toUtf8();
        PackValue(out, item.value);
    }
    return packed;
}

PageItem UnpackItem(QDataStream& in) {
    const auto length = [&] {
        qint32 steps = 0;
        in >> steps;
        return std::clamp(steps / kStepsPerMillimetre, -kFarthest, kFarthest);
    };
    // Braces guarantee that the four calls run from left to right, in the order Pack wrote x, y,
    // width and height.
    PageItem item{.box = {length(), length(), length(), length()}};
    QByteArray text;
    in >> item.style >> item.picture >> item.role >> text;
    item.text = QString::fromUtf8(text);
    item.value = UnpackValue(in);
    return item;
}

[[noreturn]] void FailCache(const QIODevice& store) {
    throw Error("No se pudo usar el archivo temporal del reporte: " + store.errorString());
}

}  // namespace

PreparedPages::PreparedPages(bool useFileCache) {
    if (useFileCache)
        store_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath("zolmar-pages-XXXXXX"));
    else
        store_ = std::make_unique<QBuffer>();
    if (!store_->open(QIODevice::ReadWrite)) FailCache(*store_);
}

PreparedPages::PreparedPages(PreparedPages&&) noexcept = default;
PreparedPages& PreparedPages::operator=(PreparedPages&&) noexcept = default;
PreparedPages::~PreparedPages() = default;

PreparedPage PreparedPages::Page(int index) const {
    QDataStream in(Packed(index));
    PreparedPage page;
    while (!in.atEnd()) {
        const PageItem& item = page.emplace_back(UnpackItem(in));
        // Tested after each item, since a failed read leaves values without meaning. PagePainter
        // indexes the styles without a test of its own. A negative picture means none and is
        // accepted.
        if (in.status() != QDataStream::Ok || item.style < 0 || item.style >= std::ssize(Styles) ||
            item.picture >= std::ssize(Pictures))
            throw Error(QString("La página %1 del reporte está dañada").arg(index + 1));
    }
    return page;
}

void PreparedPages::Append(PreparedPage page) {
    ++count_;
    // The page is already counted when the sink runs. It gets no extent, so asking for it later is
    // an Error.
    if (sink_) return sink_(*this, std::move(page));
    extents_.push_back(Keep(Pack(page)));
}

void PreparedPages::Replace(int index, const PreparedPage& page) {
    // The new bytes go to the end and the old ones stay in the store unused. If writing fails, the
    // old extent still stands.
    extents_.at(index) = Keep(Pack(page));
}

int PreparedPages::StyleIndex(const ViewStyle& style) {
    const auto index = std::ranges::find(Styles, style) - Styles.begin();
    // Adding may move the styles in memory, so references into Styles do not survive this call.
    if (index == std::ssize(Styles)) Styles.push_back(style);
    return static_cast<int>(index);
}

QString PreparedPages::CacheFile() const {
    const auto* file = qobject_cast<const QFile*>(store_.get());
    return file ? file->fileName() : QString();
}

PreparedPages::Extent PreparedPages::Keep(const QByteArray& packed) {
    const Extent extent{store_->size(), packed.size()};
    auto* file = qobject_cast<QFile*>(store_.get());
    // A file is flushed at once, so that a full disk shows up here and not when the page is read.
    if (!store_->seek(extent.offset) || store_->write(packed) != extent.size || (file && !file->flush()))
        FailCache(*store_);
    return extent;
}

QByteArray PreparedPages::Packed(int index) const {
    if (index >= std::ssize(extents_))
        throw Error(QString("La página %1 del reporte ya no se puede leer").arg(index + 1));
    const Extent extent = extents_.at(index);
    // The store has one position, and two readers at once would move it between each other's seek
    // and read.
    const std::scoped_lock lock(*reading_);
    const QByteArray packed = store_->seek(extent.offset) ? store_->read(extent.size) : QByteArray();
    if (packed.size() != extent.size) FailCache(*store_);
    return packed;
}

}  // namespace zolmar
