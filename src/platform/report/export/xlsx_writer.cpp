#include "platform/report/export/page_grid.h"
#include "platform/report/export/pictures.h"
#include "platform/report/export/workbook.h"
#include "platform/runtime/formats.h"

namespace zolmar {
namespace {

constexpr double kMillimetresPerCharacter = 1.7;
constexpr double kScreenDotsPerMillimetre = 96 / kMillimetresPerInch;
constexpr double kDefaultRowPoints = 15;
constexpr int kLeastDecimals = 2;  // cents

int DecimalsOf(const QString& text) {
    const qsizetype separator = text.lastIndexOf(Formats().decimalSeparator);
    int decimals = 0;
    while (separator >= 0 && separator + decimals + 1 < text.size() &&
           text[separator + decimals + 1].isDigit())
        ++decimals;
    return decimals;
}

// Shows the number with the thousands and decimals that the report gave it.
QString NumberFormatOf(const QString& text) {
    const int decimals = DecimalsOf(text);
    const bool grouped = text.contains(Formats().thousandSeparator) || decimals == 2;
    return (grouped ? "#,##0" : "0") + (decimals ? "." + QString(decimals, u'0') : QString());
}

// The amount as printed, to the cent at least: a sum of amounts carries the noise of binary
// fractions, such as 4563511.040000001.
Variant AsPrinted(const Variant& value, const QString& text) {
    if (value.Kind() != Variant::Type::Float) return value;
    return RoundTo(value.AsFloat(), std::max(DecimalsOf(text), kLeastDecimals));
}

void WriteCell(Workbook& book, int row, const GridCell& cell, const ViewStyle& view) {
    const Variant& value = cell.item.value;
    const CellStyle style{.bold = view.bold,
                          .italic = view.italic,
                          .size = std::max(view.size, 8.0),
                          .align = view.align,
                          .numberFormat = value.IsNumber() ? NumberFormatOf(cell.item.text) : QString(),
                          .fill = view.fill,
                          .frame = view.frame};
    book.Set(row, cell.first, value.IsNull() ? cell.Text() : AsPrinted(value, cell.item.text), style);
    if (cell.last > cell.first) book.Merge(row, cell.first, cell.last);
}

// Gives the rows that it covers. The library places a picture of a sheet that it writes row by row
// as if every row had the default height, so the picture gets rows of that height of its own.
int WritePicture(Workbook& book, int row, const PageItem& item, const QImage& image,
                 const PageColumns& columns) {
    const auto column =
        std::ranges::count_if(columns, [&](PageColumn each) { return each.right <= item.box.left(); });
    QImage copy = image;
    copy.setDotsPerMeterX(qRound(kScreenDotsPerMillimetre * 1000));
    copy.setDotsPerMeterY(copy.dotsPerMeterX());
    book.AddPicture(row, static_cast<int>(column), EncodeImage(copy, "PNG"),
                    item.box.width() * kScreenDotsPerMillimetre / image.width());
    return std::max(
        1, static_cast<int>(std::ceil(item.box.height() / kMillimetresPerPoint / kDefaultRowPoints)));
}

}  // namespace

void WriteXlsx(const PageRun& run, QIODevice& out) {
    const PreparedPages& pages = run.Pages();
    const PageColumns columns = ReportColumns(run);
    Workbook book;
    for (int column = 0; column < std::ssize(columns); ++column)
        book.SetColumnWidth(column, std::min(columns[column].Width() / kMillimetresPerCharacter, 250.0));

    int row = 0;
    QSet<int> pictures;
    ForEachContinuousPage(run, [&](const PreparedPage& page) {
        // Each picture goes in once, on rows of its own, where it covers no cell.
        for (const PageItem& item : page) {
            if (item.picture < 0 || pictures.contains(item.picture)) continue;
            pictures << item.picture;
            row += WritePicture(book, row, item, pages.Pictures[item.picture], columns);
        }
        for (const GridRow& line : TextGrid(pages, page, columns)) {
            for (const GridCell& cell : line.cells) WriteCell(book, row, cell, pages.Styles[cell.item.style]);
            ++row;
        }
    });
    out.write(book.ToBytes());
}

}  // namespace zolmar
