/*
 * Sorts the texts of a page into rows by their height on the paper and into columns by their left
 * and right edges. RowsOf makes loose rows, and InColumns then gives their cells column spans.
 * TextGrid does this with the columns that ReportColumns has chosen for the whole run, while
 * ExactGridOf takes columns from the edges of the one page and fills the gaps. The column lists
 * must run from left to right, since spans are indices into them and neighbours are compared by
 * index.
 */
#include "platform/report/export/page_grid.h"

#include <set>

#include "platform/report/text_fitting.h"

namespace zolmar {
namespace {

// Lines whose middles are nearer than this share a row.
constexpr double kRowTolerance = 1.5;
// Edges nearer than this are one.
constexpr double kEdgeTolerance = 0.5;
constexpr double kTallestRule = 2 * kLineHeight;

struct Line {
    double middle;
    PageItem item;
};

// Makes one line for each paragraph, going down from where the first line of the text stands. A
// blank paragraph gives no line but still takes its height. The middle is that of the paragraph's
// first line, so a wrapped text shares a row with the neighbours beside its first line.
void AddParagraphs(std::vector<Line>& lines, const PageItem& item, const ViewStyle& style) {
    const QStringList paragraphs = item.text.split(u'\n');
    double top = FirstLineTop(item.box, style, LinesOf(item.text).size());
    for (const QString& paragraph : paragraphs) {
        const double height = (paragraph.count(kSoftBreak) + 1) * LineHeight(style);
        Line line{top + LineHeight(style) / 2, item};
        line.item.text = paragraph;
        if (paragraphs.size() > 1) line.item.box = {item.box.left(), top, item.box.width(), height};
        if (!paragraph.trimmed().isEmpty()) lines.push_back(std::move(line));
        top += height;
    }
}

// The cells have no columns yet.
GridRows RowsOf(const PreparedPages& pages, const PreparedPage& page, bool withRules) {
    std::vector<Line> lines;
    for (const PageItem& item : page) {
        // Without a text, only a wide and low item counts, and only for the exact grid, where its
        // edges and looks matter.
        if (!item.text.isEmpty())
            AddParagraphs(lines, item, pages.Styles[item.style]);
        else if (withRules && item.picture < 0 && item.box.width() > 1 && item.box.height() < kTallestRule)
            lines.push_back({item.box.center().y(), item});
    }
    std::ranges::stable_sort(lines, {}, &Line::middle);
    GridRows rows;
    double middle = 0;
    for (Line& line : lines) {
        // The distance is measured from the row's first line, not from the last one added, so that
        // a row cannot creep down the page. With middles 10, 11.2 and 12, the first two share a
        // row and the third, 2 away from 10, starts another.
        if (rows.empty() || line.middle - middle > kRowTolerance) {
            middle = line.middle;
            rows.push_back({.top = line.item.box.top(), .height = line.item.box.height()});
        }
        rows.back().cells.push_back({std::move(line.item)});
    }
    for (GridRow& row : rows)
        std::ranges::stable_sort(row.cells, {}, [](const GridCell& cell) { return cell.item.box.left(); });
    return rows;
}

PageColumn ExtentOf(const GridCell& cell) {
    return {cell.item.box.left(), cell.item.box.right()};
}

// Negative when the two are apart, by the width of the gap: 0 to 10 and 12 to 20 give -2. So a
// cell outside all columns still finds the nearest one as its greatest overlap.
double Overlap(PageColumn one, PageColumn other) {
    return std::min(one.right, other.right) - std::max(one.left, other.left);
}

// The column it overlaps most, and those beside it of which it covers at least half.
void Span(GridCell& cell, const PageColumns& columns) {
    const auto overlap = [&](PageColumn column) { return Overlap(column, ExtentOf(cell)); };
    const auto covers = [&](int index) {
        return index >= 0 && index < std::ssize(columns) &&
               overlap(columns[index]) > columns[index].Width() / 2;
    };
    cell.first = cell.last =
        static_cast<int>(std::ranges::max_element(columns, {}, overlap) - columns.begin());
    while (covers(cell.first - 1)) --cell.first;
    while (covers(cell.last + 1)) ++cell.last;
}

// A cell whose columns are all taken goes to a row below: moved sideways, an amount would stand
// under another heading.
GridRows InColumns(GridRows loose, const PageColumns& columns) {
    GridRows rows;
    for (GridRow& row : loose) {
        rows.push_back({.top = row.top, .height = row.height});
        for (GridCell& cell : row.cells) {
            Span(cell, columns);
            if (!rows.back().cells.empty()) {
                GridCell& before = rows.back().cells.back();
                // A text gives up the columns that the next cell begins in: spanning 0 to 3 before
                // a cell at 2 to 4, it keeps 0 to 1. An amount keeps its span, and the next cell
                // starts after it, or goes to a new row of the same top and height when nothing is
                // left for it.
                if (before.first < cell.first && before.item.value.IsNull())
                    before.last = std::min(before.last, cell.first - 1);
                if (before.last < cell.last)
                    cell.first = std::max(cell.first, before.last + 1);
                else
                    rows.push_back({.top = row.top, .height = row.height});
            }
            rows.back().cells.push_back(std::move(cell));
        }
    }
    return rows;
}

PageColumns ColumnsAtEveryEdge(const GridRows& rows, const PageSetup& paper) {
    std::set<double> edges{paper.margin, paper.width - paper.margin};
    for (const GridRow& row : rows)
        for (const GridCell& cell : row.cells) edges.insert({cell.item.box.left(), cell.item.box.right()});
    PageColumns columns;
    double left = *edges.begin();
    // An edge too near the last one kept is dropped: 10, 10.3 and 50 make a single column from 10
    // to 50.
    for (const double edge : edges)
        if (edge - left > kEdgeTolerance) columns.push_back({std::exchange(left, edge), edge});
    // A grid has at least one column, which the callers rely on when they take the first and the
    // last.
    if (columns.empty()) columns.push_back({0, paper.width});
    return columns;
}

GridRow WithoutGaps(GridRow row, int columns) {
    std::vector<GridCell> cells;
    // `end` is not included. In five columns, a lone cell at 1 to 2 gets empty cells at 0 and at 3
    // to 4; a row without cells becomes one empty cell.
    const auto fillUpTo = [&](int end) {
        const int start = cells.empty() ? 0 : cells.back().last + 1;
        if (start < end) cells.push_back({{.style = -1}, start, end - 1});
    };
    for (GridCell& cell : row.cells) {
        fillUpTo(cell.first);
        cells.push_back(std::move(cell));
    }
    fillUpTo(columns);
    return {std::move(cells), row.top, row.height};
}

QStringList PageHeaderTexts(const PreparedPage& page) {
    QStringList texts;
    for (const PageItem& item : page)
        if (item.role == PageItem::Role::PageHeader) texts << item.text;
    return texts;
}

}  // namespace

// The rows with most cells are the tables' own, so their cells have the first claim to be columns.
PageColumns ReportColumns(const PageRun& run) {
    // Compared field by field in this order: a place outside the footer wins over a fuller row,
    // and a fuller row over more uses.
    struct Claim {
        bool outsideFooter = false;
        std::size_t fullestRow = 0;
        int uses = 0;
        auto operator<=>(const Claim&) const = default;
    };
    std::map<PageColumn, Claim> claims;
    run.ForEach([&](int index) {
        for (const GridRow& row : RowsOf(run.Pages(), run.Pages().Page(index), false))
            for (const GridCell& cell : row.cells) {
                Claim& claim = claims[ExtentOf(cell)];
                claim = {claim.outsideFooter || cell.item.role != PageItem::Role::PageFooter,
                         std::max(claim.fullestRow, row.cells.size()), claim.uses + 1};
            }
    });
    std::vector<std::pair<PageColumn, Claim>> ranked(claims.begin(), claims.end());
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<PageColumn, Claim>::second);
    PageColumns columns;
    for (const auto& candidate : ranked) {
        const auto collides = [&](PageColumn taken) {
            return Overlap(taken, candidate.first) > kEdgeTolerance;
        };
        // Greedy, best claim first: once the cells of a table have their columns, a title that
        // runs across them collides and is left out.
        if (std::ranges::none_of(columns, collides)) columns.push_back(candidate.first);
    }
    std::ranges::sort(columns);
    return columns;
}

GridRows TextGrid(const PreparedPages& pages, const PreparedPage& page, const PageColumns& columns) {
    GridRows rows = InColumns(RowsOf(pages, page, false), columns);
    for (GridRow& row : rows)
        for (GridCell& cell : row.cells) {
            // An amount ends up in one column, at the side it is aligned to: a span of 2 to 4
            // becomes 4 when aligned right, else 2. Narrowing a span cannot make two cells meet.
            if (cell.item.value.IsNull()) continue;
            const bool atRight = pages.Styles[cell.item.style].align == Align::Right;
            cell.first = cell.last = atRight ? cell.last : cell.first;
        }
    return rows;
}

void ForEachContinuousPage(const PageRun& run, const std::function<void(const PreparedPage&)>& visit) {
    QStringList lastHeader;
    run.ForEach([&](int index) {
        PreparedPage page = run.Pages().Page(index);
        const QStringList header = PageHeaderTexts(page);
        const auto isNew = [&](const QString& text) { return !lastHeader.contains(text); };
        // One new text is allowed for, the page number. The comparison is with the page just
        // before, even if its header was dropped. A page without header texts counts as repeating.
        const bool repeats = index != run.Chosen().front() && std::ranges::count_if(header, isNew) <= 1;
        lastHeader = header;
        std::erase_if(page, [&](const PageItem& item) {
            if (item.role == PageItem::Role::PageFooter) return index != run.Chosen().back();
            return item.role != PageItem::Role::Body && repeats;
        });
        visit(page);
    });
}

ExactGrid ExactGridOf(const PreparedPages& pages, const PreparedPage& page) {
    GridRows loose = RowsOf(pages, page, true);
    ExactGrid grid{ColumnsAtEveryEdge(loose, pages.Paper)};
    const int columns = static_cast<int>(grid.columns.size());
    double bottom = pages.Paper.margin;
    for (GridRow& row : InColumns(std::move(loose), grid.columns)) {
        // Keeps the rows at their height on the page. With the bottom at 40, a row at 43 gets an
        // empty row of 3 above it, and a row at 38 takes 2 from the row before, which does not go
        // below zero.
        const double gap = row.top - bottom;
        if (gap > kEdgeTolerance) grid.rows.push_back(WithoutGaps({.top = bottom, .height = gap}, columns));
        if (gap < 0 && !grid.rows.empty())
            grid.rows.back().height = std::max(grid.rows.back().height + gap, 0.0);
        bottom = row.top + row.height;
        grid.rows.push_back(WithoutGaps(std::move(row), columns));
    }
    return grid;
}

}  // namespace zolmar
