// Turns a page into rows and columns, for the formats that are tables.
#pragma once

#include "platform/report/export/writers.h"

namespace zolmar {

struct GridCell {
    PageItem item;  // its text has soft breaks at most
    int first = 0;  // the columns it spans
    int last = 0;

    QString Text() const { return QString(item.text).replace(kSoftBreak, u' '); }
};

struct GridRow {
    std::vector<GridCell> cells;  // left to right, never none
    double top = 0;
    double height = 0;
};

using GridRows = std::vector<GridRow>;

struct PageColumn {
    double left;
    double right;

    double Width() const { return right - left; }
    auto operator<=>(const PageColumn&) const = default;
};

using PageColumns = std::vector<PageColumn>;

// The columns that a reader sees in the report's tables, the same for all of its pages.
PageColumns ReportColumns(const PageRun& run);
// The texts of a page in such columns.
GridRows TextGrid(const PreparedPages& pages, const PreparedPage& page, const PageColumns& columns);

// Visits the pages as one table, without what they only repeat: reprinted heads, page footers
// but the last, and page headers that differ from the one before in no more than the page number.
void ForEachContinuousPage(const PageRun& run, const std::function<void(const PreparedPage&)>& visit);

// A page that keeps its looks: every edge starts a column, and the cells leave no gaps. An empty
// cell has the style -1.
struct ExactGrid {
    PageColumns columns;
    GridRows rows;
};
ExactGrid ExactGridOf(const PreparedPages& pages, const PreparedPage& page);

}  // namespace zolmar
