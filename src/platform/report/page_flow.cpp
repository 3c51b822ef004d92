/*
 * Keeps a position, `y_` in `column_`, and moves it down as blocks go onto the page being built.
 * Split cuts a block that does not fit and continues through NextColumn, which starts a column or,
 * after the last one, finishes the page and begins another. While furniture prints, `role_` is not
 * Body and every height counts as fitting, so a header or footer cannot break its own page.
 */
#include "platform/report/page_flow.h"

#include "platform/report/text_fitting.h"
#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

// Lets a band that a script has moved to the very bottom stay there.
constexpr double kTolerance = 0.01;

// The frame stays an item of its own, and each line of the text becomes one.
void AddLines(PreparedPage& items, PageItem item, PreparedPages& pages) {
    // `lines` are views into this string, which therefore has to outlive them.
    const QString text = item.text;
    const QList<QStringView> lines = LinesOf(text);
    if (lines.size() <= 1) return items.push_back(std::move(item));
    // A copy, because StyleIndex may add to Styles and so invalidate references into it.
    ViewStyle style = pages.Styles[item.style];
    if (style.frame || style.fill) items.push_back({.box = item.box, .style = item.style});
    style.frame = style.fill = 0;
    const int lineStyle = pages.StyleIndex(style);
    QRectF box(item.box.left(), FirstLineTop(item.box, style, lines.size()), item.box.width(),
               LineHeight(style));
    for (const QStringView line : lines) {
        // A blank line makes no item but still takes its height: with lines of 5 mm, the third of
        // three starts 10 mm below the first.
        if (!line.isEmpty()) items.push_back({.box = box, .style = lineStyle, .text = line.toString()});
        box.translate(0, box.height());
    }
}

bool IsDecoration(const PageItem& item) {
    return item.text.isEmpty() && item.picture < 0;
}

}  // namespace

void Block::Absorb(Block other, QPointF offset) {
    for (PageItem& item : other.items) {
        item.box.translate(offset);
        items.push_back(std::move(item));
    }
}

void PageFlow::StartPage() {
    column_ = 0;
    y_ = 0;
    // Set before the header prints, so that FreeSpace() already holds for it. A 297 mm page with
    // margins of 10 and a footer of 12 gives 265.
    bottom_ = pages_.Paper.height - 2 * pages_.Paper.margin - furniture_.footerHeight();
    Furnish(PageItem::Role::PageHeader, furniture_.pageTop);
    StartColumnsHere();
    StartColumn();
}

void PageFlow::FinishPage() {
    column_ = 0;
    y_ = bottom_;
    // Printed before Append raises the count, so PageNumber() still gives this page's number.
    Furnish(PageItem::Role::PageFooter, furniture_.pageBottom);
    pages_.Append(std::move(page_));
    page_.clear();
}

void PageFlow::NewPage() {
    if (InFurniture()) return;
    FinishPage();
    StartPage();
}

void PageFlow::NextColumn() {
    if (++column_ >= pages_.Paper.columns) return NewPage();
    StartColumn();
}

void PageFlow::StartColumn() {
    y_ = columnTop_;
    Furnish(PageItem::Role::Reprint, furniture_.columnTop);
    bodyTop_ = y_;
    if (FreeSpace() < kLineHeight) throw Error("Los encabezados y el pie del reporte no caben en la página");
}

// The role goes back to Body, not to what it was before, so one call must not run inside another.
void PageFlow::Furnish(PageItem::Role role, const std::function<void()>& print) {
    role_ = role;
    print();
    role_ = PageItem::Role::Body;
}

bool PageFlow::Fits(double height) const {
    return height <= 0 || height <= FreeSpace() + kTolerance || InFurniture();
}

void PageFlow::MakeRoom(double height) {
    // A height too great even for an empty column stays here and is left for Place to split. With
    // `bottom_` 265, `bodyTop_` 20 and `y_` 200, a height of 80 moves on and one of 300 does not.
    if (!Fits(height) && height <= bottom_ - bodyTop_ + kTolerance) NextColumn();
}

void PageFlow::Put(PageItem item, double offset) {
    const PageSetup& paper = pages_.Paper;
    item.box.translate(paper.margin + column_ * paper.ColumnWidth(), paper.margin + offset);
    item.role = role_;
    page_.push_back(std::move(item));
}

void PageFlow::Place(Block block) {
    if (!Fits(block.height)) return Split(std::move(block));
    for (PageItem& item : block.items) Put(std::move(item), y_);
    y_ += block.height;
}

void PageFlow::Split(Block block) {
    PreparedPage items;
    for (PageItem& item : block.items) AddLines(items, std::move(item), pages_);
    const auto contents = std::ranges::stable_partition(items, IsDecoration).begin();
    // The search for the first item that does not fit relies on this order, and so does the cut,
    // which is made at that item's top.
    std::stable_sort(contents, items.end(), [](auto& a, auto& b) { return a.box.top() < b.box.top(); });

    double from = 0;  // how much of the block is in earlier columns
    // Six lines of 5 mm with 12 mm of room: two fit, `to` is 10, and a frame around them is shown
    // from 0 to 10. The next column starts with `from` at 10, so the third line lands at its top.
    for (auto next = contents;;) {
        const double room = std::max(FreeSpace(), 0.0);
        const auto fits = [&](const PageItem& item) { return item.box.bottom() - from <= room + kTolerance; };
        auto end = std::find_if_not(next, items.end(), fits);
        // What no column can hold is placed all the same.
        if (end == next && end != items.end() && y_ <= bodyTop_ && end->box.top() <= from) ++end;
        // When the first item left over begins below the room, the blank stretch before it is
        // skipped rather than carried over.
        const double to = end == items.end() ? block.height : std::max(from, end->box.top());
        const double shown = std::min(to - from, room);
        for (auto item = items.begin(); item != contents; ++item) {
            if (item->box.top() > from + shown || item->box.bottom() < from || shown <= 0) continue;
            // Copied, not moved, because a frame or fill may have a part in several columns.
            PageItem part = *item;
            part.box.setTop(std::max(item->box.top(), from));
            part.box.setBottom(std::min(item->box.bottom(), from + shown));
            Put(std::move(part), y_ - from);
        }
        for (; next != end; ++next) Put(std::move(*next), y_ - from);
        y_ += shown;
        if (next == items.end()) return;
        from = to;
        NextColumn();
    }
}

}  // namespace zolmar
