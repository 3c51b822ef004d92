// A prepared report: pages that are flat lists of placed texts, frames and pictures. The pages are
// kept packed, in memory or in a temporary file, and unpacked one at a time.
#pragma once

#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/report/layout.h"
#include "platform/runtime/variant.h"

namespace zolmar {

// Stands in an item's text for the blank at which a line was wrapped.
inline constexpr QChar kSoftBreak = QChar::LineSeparator;

struct PageItem {
    QRectF box;        // millimetres from the paper's corner
    int style = 0;     // in PreparedPages::Styles
    int picture = -1;  // in PreparedPages::Pictures
    QString text;      // already broken into lines
    Variant value;     // the number or date that the text shows
    // Part of a page header, a page footer or a reprinted band, which a continuous table shows only once.
    enum class Role : quint8 { Body, PageHeader, PageFooter, Reprint } role = Role::Body;
};

using PreparedPage = std::vector<PageItem>;

class PreparedPages;
// Takes each page as it is finished, in place of the pages that would keep it.
using PageSink = std::function<void(const PreparedPages& pages, PreparedPage page)>;

struct OutlineEntry {
    QString text;
    int page = 0;
    double top = 0;
};

class PreparedPages {
public:
    explicit PreparedPages(bool useFileCache = false);
    PreparedPages(PreparedPages&&) noexcept;
    PreparedPages& operator=(PreparedPages&&) noexcept;
    ~PreparedPages();

    QString Title;
    PageSetup Paper;
    std::vector<ViewStyle> Styles;
    std::vector<QImage> Pictures;
    std::vector<OutlineEntry> Outline;

    // Pages count from 0. Several threads may read pages at once, while none adds any.
    int Count() const { return count_; }
    PreparedPage Page(int index) const;
    void Append(PreparedPage page);
    // The pages appended from now on go to `sink` and are not kept: they can't be read back.
    void HandOnTo(PageSink sink) { sink_ = std::move(sink); }
    void Replace(int index, const PreparedPage& page);
    // Its place in Styles, where it is added if new.
    int StyleIndex(const ViewStyle& style);
    // Empty when the pages are in memory.
    QString CacheFile() const;

    void SaveToFile(const QString& path) const;
    // A file that is damaged, or is something else, is an Error.
    static PreparedPages LoadFromFile(const QString& path);

private:
    struct Extent {
        qint64 offset;
        qint64 size;
    };
    Extent Keep(const QByteArray& packed);
    QByteArray Packed(int index) const;

    std::unique_ptr<QIODevice> store_;
    // Reading moves the store's position.
    std::unique_ptr<std::mutex> reading_ = std::make_unique<std::mutex>();
    std::vector<Extent> extents_;
    PageSink sink_;
    int count_ = 0;
};

}  // namespace zolmar
