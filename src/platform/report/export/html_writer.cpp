/*
 * Writes the chosen pages as one HTML document, where texts are cells of a table and pictures are
 * boxes placed by measure. WriteHtml sends the head with its styles first, then a block for each
 * page as the run visits it, then the closing tags. Styles and pictures become classes numbered by
 * their index in the prepared pages, and the cells and boxes name them by that same index, so both
 * sides must count alike.
 */
#include "platform/report/export/page_grid.h"
#include "platform/report/export/pictures.h"

namespace zolmar {
namespace {

constexpr auto kHead = R"(<!DOCTYPE html>
<html lang="es"><head><meta charset="utf-8"><title>%2</title><style>
.page{position:relative;break-after:page}
.page>div{position:absolute;background-size:100% 100%}
table{border-collapse:collapse;table-layout:fixed;font-family:'Liberation Sans',Arial,sans-serif}
td{padding:0 0.6mm;white-space:pre;line-height:1.15}
%1</style></head><body>
)";

// The number ignores the locale, so the decimal mark is the point that CSS wants: 12.5 gives
// 12.50mm.
QString Length(double millimetres) {
    return QString::number(millimetres, 'f', 2) + "mm";
}

QString Css(const ViewStyle& style) {
    const QString color = QColor(style.color).name();
    const QStringList alignments{"left", "center", "right"}, sides{"left", "top", "right", "bottom"};
    QString css = QString("font-size:%1pt;color:%2;text-align:%3")
                      .arg(style.size)
                      .arg(color, alignments[static_cast<int>(style.align)]);
    if (style.mono) css += ";font-family:'Liberation Mono',monospace";
    if (style.bold) css += ";font-weight:bold";
    if (style.italic) css += ";font-style:italic";
    if (style.underline) css += ";text-decoration:underline";
    if (style.fill) css += ";background:" + QColor(style.fill).name();
    // Bit 0 is left, 1 top, 2 right and 3 bottom, the order of `sides`: a frame of 10 has bits 1
    // and 3, a line above and one below.
    for (int side = 0; side < sides.size(); ++side)
        if (style.frame & (1u << side)) css += ";border-" + sides[side] + ":1px solid " + color;
    return css;
}

// A picture is a class too, so that it is stored once however many pages show it.
QString Classes(const PreparedPages& pages) {
    // Styles and pictures that the chosen pages do not use are listed too, which keeps the class
    // numbers equal to the indices.
    QString css;
    for (int index = 0; index < std::ssize(pages.Styles); ++index)
        css += QString(".s%1{%2}\n").arg(index).arg(Css(pages.Styles[index]));
    for (int index = 0; index < std::ssize(pages.Pictures); ++index)
        css += QString(".p%1{background-image:url(data:image/png;base64,%2)}\n")
                   .arg(index)
                   .arg(EncodeImage(pages.Pictures[index], "PNG").toBase64());
    return css;
}

QString Cell(const GridCell& cell) {
    QString html = "<td";
    // The cells that only fill a gap have the style -1 and get no class.
    if (cell.item.style >= 0) html += QString(R"( class="s%1")").arg(cell.item.style);
    if (cell.last > cell.first) html += QString(R"( colspan="%1")").arg(cell.last - cell.first + 1);
    // Escaping comes first; after the replacement it would turn the break tags into visible text.
    return html + u'>' + cell.item.text.toHtmlEscaped().replace(kSoftBreak, "<br>") + "</td>";
}

QString PageHtml(const PreparedPages& pages, const PreparedPage& page) {
    const ExactGrid grid = ExactGridOf(pages, page);
    // The table starts at the first column and the top margin, so a picture's place is measured
    // from there too.
    const double left = grid.columns.front().left;
    QString html = R"(<div class="page">)";
    for (const PageItem& item : page)
        if (item.picture >= 0)
            html += QString(R"(<div class="p%1" style="left:%2;top:%3;width:%4;height:%5"></div>)")
                        .arg(item.picture)
                        .arg(Length(item.box.left() - left), Length(item.box.top() - pages.Paper.margin),
                             Length(item.box.width()), Length(item.box.height()));
    html += R"(<table style="width:)" + Length(grid.columns.back().right - left) + R"(">)";
    for (const PageColumn& column : grid.columns)
        html += R"(<col style="width:)" + Length(column.Width()) + R"(">)";
    for (const GridRow& row : grid.rows) {
        html += "\n<tr style=\"height:" + Length(row.height) + R"(">)";
        for (const GridCell& cell : row.cells) html += Cell(cell);
        html += "</tr>";
    }
    return html + "</table></div>\n";
}

}  // namespace

void WriteHtml(const PageRun& run, QIODevice& out) {
    const PreparedPages& pages = run.Pages();
    // One call fills in both places at once. With chained calls, a title holding a place marker
    // could be changed by the second.
    out.write(QString(kHead).arg(Classes(pages), pages.Title.toHtmlEscaped()).toUtf8());
    run.ForEach([&](int index) { out.write(PageHtml(pages, pages.Page(index)).toUtf8()); });
    out.write("</body></html>\n");
}

}  // namespace zolmar
