/*
 * Writes a report's pages as comma-separated fields or as plain text aligned with spaces. Both
 * ways find the report's columns once for the whole run, then place each page's cells on a grid of
 * those columns and write its rows as ANSI lines ending in CR LF. The CSV fills one field a
 * column, while the text measures its column widths afresh on each page.
 */
#include <QRegularExpression>

#include "platform/report/export/page_grid.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

QString CsvField(const GridCell& cell) {
    // A spreadsheet would run a text that opens so.
    static const QRegularExpression kFormula("^[=+@-]");
    QString text = cell.Text().trimmed();
    // Only a cell without a value is marked, so a number such as -5 keeps its sign. The mark goes
    // in before the quoting: =A,B comes out as "'=A,B".
    if (cell.item.value.IsNull() && text.contains(kFormula)) text.prepend(u'\'');
    if (text.contains(u',') || text.contains(u'"')) return u'"' + text.replace("\"", "\"\"") + u'"';
    return text;
}

// Where each column starts, in characters, and where the last one ends. An empty one takes no room.
std::vector<qsizetype> ColumnStarts(const GridRows& rows, int columns) {
    // Columns are settled from left to right, so starts[cell.first] is final when a cell ending at
    // `column` is measured. A cell over several columns widens only its last one. Two characters
    // are kept as a gap: widest texts of 5 and 3 give the starts 0, 7 and 12.
    std::vector<qsizetype> starts(columns + 1);
    for (int column = 0; column < columns; ++column) {
        qsizetype& end = starts[column + 1] = starts[column];
        for (const GridRow& row : rows)
            for (const GridCell& cell : row.cells)
                if (cell.last == column)
                    end = std::max(end, starts[cell.first] + TrimRight(cell.item.text).size() + 2);
    }
    return starts;
}

}  // namespace

void WriteCsv(const PageRun& run, QIODevice& out) {
    const PageColumns columns = ReportColumns(run);
    ForEachContinuousPage(run, [&](const PreparedPage& page) {
        for (const GridRow& row : TextGrid(run.Pages(), page, columns)) {
            // Every row has a field for each column, so the commas line up. A cell over several
            // columns fills its first field and leaves the others empty.
            QStringList fields(std::ssize(columns), QString());
            for (const GridCell& cell : row.cells) fields[cell.first] = CsvField(cell);
            out.write(ToAnsi(fields.join(u',')) + "\r\n");
        }
    });
}

void WriteText(const PageRun& run, QIODevice& out) {
    const PageColumns columns = ReportColumns(run);
    run.ForEach([&](int index) {
        // Form feeds stand between pages, so the first chosen page has none before it.
        if (index != run.Chosen().front()) out.write("\f");
        const GridRows rows = TextGrid(run.Pages(), run.Pages().Page(index), columns);
        const std::vector<qsizetype> starts = ColumnStarts(rows, static_cast<int>(columns.size()));
        for (const GridRow& row : rows) {
            QString line;
            for (const GridCell& cell : row.cells) {
                const QString text = TrimRight(cell.Text());
                // The 2 is the gap that ColumnStarts added after the column.
                const qsizetype spare = starts[cell.last + 1] - 2 - starts[cell.first] - text.size();
                const Align align = run.Pages().Styles[cell.item.style].align;
                // The alignment counts as 0, 1 or 2 halves of the spare room. With starts 7 and 19
                // and a text of 4, the spare is 6 and the text begins at 7, 10 or 13.
                // leftJustified only pads, so a line already longer is not cut.
                line = line.leftJustified(starts[cell.first] + spare * static_cast<int>(align) / 2) + text;
            }
            out.write(ToAnsi(line) + "\r\n");
        }
    });
}

}  // namespace zolmar
