/*
 * Shows prepared pages in a column that can be scrolled and zoomed, and applies the mouse tools to
 * them. The scroll bars hold the position; ToViewport and ToPage convert between pixels and a
 * page's millimetres, and painting, zooming and picking all go through them. Moving a bar leads to
 * scrollContentsBy, which works out the current page and reports it through OnMoved. Where a jump
 * names a page itself, SetCurrentPage is called after the bars have moved, so that the named page
 * wins.
 */
#include "platform/report/window/page_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/report/export/page_grid.h"
#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

constexpr int kGap = 12;  // pixels around a page
constexpr double kZoomStep = 1.25;
constexpr QRgb kDesk = 0x8a919b;
constexpr QRgb kMarker = 0x55ffc400;

}  // namespace

PageView::PageView(const PreparedPages& pages) : pages_(pages), pagePainter_(pages) {
    setObjectName("PageView");
    // With the bar always there, the viewport's width does not change with the number of pages,
    // and a fitted width stays fitted.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
    SetTool(Tool::Hand);
}

// The marked box may no longer exist in the new pages, and the current page is brought back into
// their range.
void PageView::Reload() {
    highlightedPage_ = -1;
    SetRanges();
    SetCurrentPage(currentPage_);
}

void PageView::SetTool(Tool tool) {
    // Indexed by the tool's number, so it must follow the order of Tool.
    constexpr Qt::CursorShape kCursors[] = {Qt::OpenHandCursor, Qt::CrossCursor, Qt::IBeamCursor,
                                            Qt::PointingHandCursor};
    tool_ = tool;
    viewport()->setCursor(kCursors[static_cast<int>(tool)]);
}

// Pixels per millimetre: about 3.78 at zoom 1 on a screen of 96 dots per inch.
double PageView::Scale() const {
    return zoom_ * logicalDpiX() / kMillimetresPerInch;
}

// From one page's top to the next, in whole pixels: 297 mm at 3.78 gives 1123 + 12 = 1135. The gap
// keeps it above zero, so PageAt can divide by it.
int PageView::Pitch() const {
    return qRound(pages_.Paper.height * Scale()) + kGap;
}

int PageView::PageAt(double y) const {
    const int page = static_cast<int>((verticalScrollBar()->value() + y) / Pitch());
    // The lower bound is applied last, so that without pages the result is 0 and not -1.
    return std::max(std::min(page, pages_.Count() - 1), 0);
}

QPointF PageView::ToViewport(int page, QPointF point) const {
    // Centres the page, or leaves the gap at its left once it is wider than the viewport.
    const int left = std::max((viewport()->width() - qRound(pages_.Paper.width * Scale())) / 2, kGap);
    const double top = static_cast<double>(page) * Pitch() + kGap;
    return QPointF(left - horizontalScrollBar()->value(), top - verticalScrollBar()->value()) +
           point * Scale();
}

QPointF PageView::ToPage(int page, QPointF point) const {
    return (point - ToViewport(page, {})) / Scale();
}

void PageView::SetRanges() {
    const auto set = [](QScrollBar* bar, double whole, int shown) {
        bar->setPageStep(shown);
        // Bars count in int, while many pages at a high zoom may exceed it. Ten pages of 1135
        // pixels, the closing gap and 800 shown give a range up to 10562.
        bar->setRange(0, static_cast<int>(std::clamp(whole - shown, 0.0, double{INT_MAX})));
    };
    set(horizontalScrollBar(), pages_.Paper.width * Scale() + 2 * kGap, viewport()->width());
    set(verticalScrollBar(), static_cast<double>(pages_.Count()) * Pitch() + kGap, viewport()->height());
}

void PageView::SetCurrentPage(int page) {
    currentPage_ = std::max(std::min(page, pages_.Count() - 1), 0);
    viewport()->update();
    if (OnMoved) OnMoved();
}

void PageView::SetZoom(double zoom) {
    // Anchored at the middle of the top edge, so the reader's place there is kept.
    ZoomAround({viewport()->width() / 2.0, 0}, zoom);
}

// Notes which point of the page lies under the anchor, changes the zoom, then scrolls by the
// distance that point has drifted. The ranges must be renewed before scrolling, or the old limits
// would cut the new values off.
void PageView::ZoomAround(QPointF anchor, double zoom) {
    const int page = PageAt(anchor.y());
    const QPointF point = ToPage(page, anchor);
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    SetRanges();
    const QPoint drift = (ToViewport(page, point) - anchor).toPoint();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
    SetCurrentPage(page);
}

void PageView::FitWidth() {
    // Relative to the present zoom: a page 800 pixels wide with 1000 available is enlarged by
    // 1.25, within ZoomAround's limits.
    SetZoom(zoom_ * (viewport()->width() - 2 * kGap) / (pages_.Paper.width * Scale()));
}

void PageView::ShrinkToWidth() {
    if (pages_.Paper.width * Scale() > viewport()->width() - 2 * kGap) FitWidth();
}

void PageView::FitPage() {
    // Remembered here because both zoom steps may change currentPage_.
    const int page = currentPage_;
    FitWidth();
    // After the width fits, the height can only shrink the page further, hence the limit of 1.
    SetZoom(zoom_ * std::min((viewport()->height() - 2 * kGap) / (pages_.Paper.height * Scale()), 1.0));
    GoTo(page);
}

void PageView::GoTo(int page, double top) {
    QScrollBar* bar = verticalScrollBar();
    // ToViewport already takes off the scroll position, so its result is added to the bar's value.
    // The bar may stop short near the end, so the page is then set by name.
    bar->setValue(bar->value() + qRound(ToViewport(page, {0, top}).y()) - kGap);
    SetCurrentPage(page);
}

// A negative page removes the mark. The view scrolls only when the box's centre is out of sight,
// and then brings it to the middle.
void PageView::Highlight(int page, const QRectF& box) {
    highlightedPage_ = page;
    highlight_ = box;
    viewport()->update();
    if (page < 0) return;
    const QPoint centre = ToViewport(page, box.center()).toPoint();
    const QPoint away = centre - viewport()->rect().center();
    if (centre.x() < 0 || centre.x() > viewport()->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + away.x());
    if (centre.y() < 0 || centre.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + away.y());
    SetCurrentPage(page);
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(kDesk));
    // PageAt does not go below 0, so the count must be tested as well for a report without pages.
    for (int page = PageAt(0); page <= PageAt(viewport()->height()) && page < pages_.Count(); ++page) {
        // Puts the origin at the page's corner, which PaintPage relies on.
        painter.setTransform(QTransform::fromTranslate(ToViewport(page, {}).x(), ToViewport(page, {}).y()));
        PaintPage(painter, page);
    }
}

void PageView::PaintPage(QPainter& painter, int page) {
    const QRectF paper({}, QSizeF(pages_.Paper.width, pages_.Paper.height) * Scale());
    painter.setClipRect(paper);
    painter.fillRect(paper, Qt::white);
    // A page that fails shows its message in its own place, and the others are still painted.
    try {
        pagePainter_.Paint(painter, pages_.Page(page), Scale());
    } catch (const Error& error) {
        painter.drawText(paper, Qt::AlignCenter, error.Message());
    }
    if (page != highlightedPage_) return;
    const QRectF marked(highlight_.topLeft() * Scale(), highlight_.size() * Scale());
    // Two pixels more on each side keep the mark visible on a box without width or height.
    painter.fillRect(marked.adjusted(-2, -2, 2, 2), QColor::fromRgba(kMarker));
}

void PageView::resizeEvent(QResizeEvent*) {
    SetRanges();
}

void PageView::scrollContentsBy(int, int dy) {
    // The page a third of the way down counts as current; a sideways move keeps the one there was.
    SetCurrentPage(dy == 0 ? currentPage_ : PageAt(viewport()->height() / 3.0));
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
    // A wheel notch is 120 units: one zooms by 1.25, two by 1.5625, and finer devices by parts of
    // a step.
    ZoomAround(event->position(), zoom_ * std::pow(kZoomStep, event->angleDelta().y() / 120.0));
}

void PageView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->position();
    if (tool_ == Tool::Zoom)
        ZoomAround(pressed_, event->button() == Qt::RightButton ? zoom_ / kZoomStep : zoom_ * kZoomStep);
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    if (tool_ == Tool::Hand) {
        // The hand moves on from the last position each time, so `pressed_` follows it. For
        // copying, `pressed_` stays put as the fixed corner of the area.
        const QPoint moved = (event->position() - std::exchange(pressed_, event->position())).toPoint();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
    } else if (tool_ == Tool::CopyText) {
        highlightedPage_ = PageAt(pressed_.y());
        // Both corners are measured on the page where the drag began, even if it ends over
        // another. Dragging up or left is put right by normalized().
        highlight_ = QRectF(ToPage(highlightedPage_, pressed_), ToPage(highlightedPage_, event->position()))
                         .normalized();
        viewport()->update();
    }
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    const int page = PageAt(event->position().y());
    if (tool_ == Tool::Pick && OnPick) OnPick(page, ToPage(page, event->position()));
    if (tool_ != Tool::CopyText) return;
    // Brings the area up to the final position, and sets it at all for a click without movement.
    mouseMoveEvent(event);
    CopyHighlighted();
}

void PageView::CopyHighlighted() const try {
    PreparedPage page = pages_.Page(highlightedPage_);
    // A plain click leaves an empty area, which intersects nothing; the extra 0.01 mm lets it copy
    // the text under it.
    const QRectF area = highlight_.adjusted(0, 0, 0.01, 0.01);
    std::erase_if(page,
                  [&](const PageItem& item) { return item.text.isEmpty() || !item.box.intersects(area); });
    QStringList lines;
    // Cells of a row are joined by tabs and rows by line feeds, so the copy pastes into a
    // spreadsheet as a table. If no text was touched, the clipboard keeps what it had.
    for (const GridRow& row : ExactGridOf(pages_, page).rows) {
        QStringList texts;
        for (const GridCell& cell : row.cells)
            if (!cell.item.text.isEmpty()) texts << cell.Text();
        if (!texts.isEmpty()) lines << texts.join(u'\t');
    }
    if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines.join(u'\n'));
} catch (const Error&) {
    // The page shows the error already, in place of its texts.
}

}  // namespace zolmar
