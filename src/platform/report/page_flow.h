// Page breaking: pours blocks into the columns of one page after another.
#pragma once

#include <functional>

#include "platform/report/prepared_pages.h"

namespace zolmar {

// A band ready to be placed; its items are measured from its own corner.
struct Block {
    PreparedPage items;
    double height = 0;

    // Takes in another's items, moved by `offset`.
    void Absorb(Block other, QPointF offset);
};

class PageFlow {
public:
    // What prints by itself at the edges. No page is broken while one of these runs.
    struct Furniture {
        std::function<void()> pageTop;
        std::function<void()> columnTop;
        std::function<double()> footerHeight;
        std::function<void()> pageBottom;
    };

    PageFlow(PreparedPages& pages, Furniture furniture) : pages_(pages), furniture_(std::move(furniture)) {}

    void StartPage();
    void FinishPage();
    void NewPage();
    // The columns start under what has been placed so far.
    void StartColumnsHere() { columnTop_ = y_; }

    // Goes on to the next column when that gives a height that does not fit here the room it needs.
    void MakeRoom(double height);
    // What does not fit is continued, line by line, in the following columns.
    void Place(Block block);

    // From the top margin.
    double Y() const { return y_; }
    void SetY(double y) { y_ = y; }
    double FreeSpace() const { return bottom_ - y_; }
    int PageNumber() const { return pages_.Count() + 1; }
    bool InFurniture() const { return role_ != PageItem::Role::Body; }

private:
    bool Fits(double height) const;
    void NextColumn();
    void StartColumn();
    void Furnish(PageItem::Role role, const std::function<void()>& print);
    void Put(PageItem item, double offset);
    void Split(Block block);

    PreparedPages& pages_;
    Furniture furniture_;
    PreparedPage page_;
    PageItem::Role role_ = PageItem::Role::Body;
    int column_ = 0;
    double y_ = 0;
    double columnTop_ = 0;
    double bodyTop_ = 0;  // under the column's furniture
    double bottom_ = 0;
};

}  // namespace zolmar
