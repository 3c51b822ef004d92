/*
 * Saves prepared pages to a file and loads them back. Records carry no kind or number, so loading
 * must read them in the order in which SaveToFile writes them, and takes the number of pictures
 * and pages from the description. Pages travel in their packed form both ways, and loading unpacks
 * each one once to prove that it can be read.
 */
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/report/export/pictures.h"
#include "platform/report/layout_file.h"
#include "platform/report/prepared_pages.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"

// The file is a signature and then records: a JSON description, each picture and each page. Every
// record is followed by its digest, since a damaged digit would otherwise pass for an amount.

namespace zolmar {
namespace {

constexpr QByteArrayView kSignature = "zolmar-pages-1\n";
// 64 << 20 is 67,108,864 bytes. A larger file has its pages kept in a temporary file; one of
// exactly this size stays in memory.
constexpr qint64 kLargestFileCacheless = 64 << 20;

QByteArray Digest(const QByteArray& record) {
    return QCryptographicHash::hash(record, QCryptographicHash::Sha1);
}

[[noreturn]] void FailDamaged() {
    throw Error("su contenido está dañado");
}

QByteArray ReadRecord(QDataStream& in) {
    QByteArray record, digest;
    in >> record >> digest;
    // The status is tested as well as the digest, so a file cut short fails here too.
    if (in.status() != QDataStream::Ok || digest != Digest(record)) FailDamaged();
    return record;
}

QByteArray Description(const PreparedPages& pages) {
    QJsonArray styles, outline;
    for (const ViewStyle& style : pages.Styles) styles << ToJson(style);
    for (const OutlineEntry& entry : pages.Outline)
        outline.append(QJsonArray{entry.text, entry.page, entry.top});
    return QJsonDocument(QJsonObject{{"title", pages.Title},
                                     {"paper", ToJson(pages.Paper)},
                                     {"styles", styles},
                                     {"outline", outline},
                                     {"pictures", static_cast<int>(pages.Pictures.size())},
                                     {"pages", pages.Count()}})
        .toJson(QJsonDocument::Compact);
}

void ReadDescription(const QJsonDocument& description, PreparedPages& pages) {
    pages.Title = description["title"].toString();
    pages.Paper = PageFromJson(description["paper"]);
    for (const QJsonValue& style : description["styles"].toArray())
        pages.Styles.push_back(StyleFromJson(style));
    for (const QJsonValue& entry : description["outline"].toArray()) {
        // A missing or non-numeric page becomes -1 and is refused. With 3 pages, 0 to 2 pass and 3
        // fails.
        const int page = entry[1].toInt(-1);
        if (page < 0 || page >= description["pages"].toInt()) FailDamaged();
        // The clamp needs the paper's height, so Paper must be read before the outline. On paper
        // 297 high, a top of 310 becomes 297.
        pages.Outline.push_back(
            {entry[0].toString(), page, std::clamp(entry[2].toDouble(), 0.0, pages.Paper.height)});
    }
}

}  // namespace

void PreparedPages::SaveToFile(const QString& path) const {
    WriteFile(path, [this](QIODevice& file) {
        // Written straight to the device, without the length that QDataStream puts before a
        // QByteArray, because loading compares the raw first bytes.
        file.write(kSignature.toByteArray());
        QDataStream out(&file);
        const auto write = [&](const QByteArray& record) { out << record << Digest(record); };
        write(Description(*this));
        for (const QImage& picture : Pictures) write(EncodeImage(picture, "PNG"));
        for (int page = 0; page < Count(); ++page) write(Packed(page));
    });
}

// The try covers the whole body, so each Error raised while loading reaches the caller with the
// path in front.
PreparedPages PreparedPages::LoadFromFile(const QString& path) try {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(file.errorString());
    if (file.read(kSignature.size()) != kSignature) throw Error("no contiene un reporte guardado");
    QDataStream in(&file);
    PreparedPages pages(file.size() > kLargestFileCacheless);
    const QJsonDocument description = QJsonDocument::fromJson(ReadRecord(in));
    ReadDescription(description, pages);
    // Items refer to pictures by index, so the order must be kept. A record with a good digest
    // that does not decode as PNG is still damage.
    for (int picture = 0; picture < description["pictures"].toInt(); ++picture)
        if (pages.Pictures.emplace_back(QImage::fromData(ReadRecord(in), "PNG")).isNull()) FailDamaged();
    for (int page = 0; page < description["pages"].toInt(); ++page) {
        pages.extents_.push_back(pages.Keep(ReadRecord(in)));
        ++pages.count_;
        pages.Page(page);  // fails now, rather than while it is being shown
    }
    if (pages.Count() == 0) FailDamaged();
    return pages;
} catch (const Error& error) {
    throw Error("No se pudo abrir el archivo " + path + ": " + error.Message());
}

}  // namespace zolmar
