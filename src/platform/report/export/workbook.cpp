/*
 * Collects sheets of cells, styles, sizes and pictures in memory, then writes them out as an xlsx
 * file with libxlsxwriter. The editing methods of Workbook work on the sheet added last, and a
 * cell holds the index of its style in a list shared by the whole book. ToBytes passes the
 * finished book to a WorkbookFile, which replays it in row order into a temporary folder, and then
 * reads the file back. Failures on the way surface as an Error.
 */
#include "platform/report/export/workbook.h"

#include <xlsxwriter.h>

#include <QTemporaryDir>
#include <cerrno>

#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"

namespace zolmar {
namespace {

// Limits only the widths worked out from the contents; one set by SetColumnWidth is used as given.
constexpr double kWidestFittedColumn = 60;
// The most characters a spreadsheet cell holds; the library refuses a longer string.
constexpr int kLongestText = 32767;

// The library names only which of its files failed; the system's reason is what the clerk can act on.
void Check(lxw_error result) {
    if (result == LXW_NO_ERROR) return;
    // errno is read before anything else here can change it. It is trusted only for the four disk
    // errors below; with other values the library's own text is used.
    const int reason = errno;
    const bool disk = reason == ENOSPC || reason == EDQUOT || reason == EFBIG || reason == EIO;
    throw Error(QString("No se pudo generar el libro: ") +
                (disk ? SystemReason(reason) : lxw_strerror(result)));
}

// Places count from 0, so the library's maxima are themselves out of range.
void CheckPlace(int row, int column) {
    if (row < 0 || row >= LXW_ROW_MAX || column < 0 || column >= LXW_COL_MAX)
        throw Error("Los datos no caben en una hoja de cálculo");
}

// Estimates a column width, taking size 10 as one unit a character. Ten characters of text at size
// 10 need 10 * 1.2 + 1.5 = 13.5, and a number as long needs 11.5. A number with a format is
// measured as money, whatever the format is.
double CharactersOf(const Variant& value, const CellStyle& style) {
    const bool formatted = value.IsNumber() && !style.numberFormat.isEmpty();
    const QString text = formatted ? FormatMoney(value.AsFloat()) : value.AsString();
    return static_cast<double>(text.size()) * style.size / 10 * (value.IsText() ? 1.2 : 1) + 1.5;
}

}  // namespace

// The library's workbook while it is being filled.
class WorkbookFile {
public:
    WorkbookFile(const Workbook& source, const QTemporaryDir& folder)
        : source_(source), folder_(QFile::encodeName(folder.path())) {
        // With constant memory the library keeps only the current row and sends earlier ones to a
        // file in `tmpdir`.
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder_.data()};
        book_.reset(workbook_new_opt(QFile::encodeName(folder.filePath(kName)), &options));
        if (!book_) Check(LXW_ERROR_CREATING_TMPFILE);
        // Formats are added in the order of the styles, so a cell's style index also finds its
        // format.
        for (const CellStyle& style : source.styles_) formats_.push_back(AddFormat(style));
    }

    void Write() {
        for (const Workbook::Sheet& sheet : source_.sheets_) WriteSheet(sheet);
        // workbook_close frees the book even when it fails, so ownership is released first, or the
        // destructor would close it again. Calling it here also keeps its result, which the
        // deleter would drop. If WriteSheet throws, the deleter does the closing.
        Check(workbook_close(book_.release()));
    }

    static constexpr auto kName = "book.xlsx";

private:
    lxw_format* AddFormat(const CellStyle& style) {
        // Indexed by the number of the style's alignment, so the order must follow that enum.
        constexpr lxw_format_alignments kAlignments[] = {LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
        lxw_format* format = workbook_add_format(book_.get());
        format_set_font_name(format, "Arial");
        format_set_font_size(format, style.size);
        if (style.bold) format_set_bold(format);
        if (style.italic) format_set_italic(format);
        if (style.wraps) format_set_text_wrap(format);
        // With no alignment set, the spreadsheet applies its own: text to the left, numbers to the
        // right.
        if (style.align) format_set_align(format, kAlignments[static_cast<int>(*style.align)]);
        if (!style.numberFormat.isEmpty()) format_set_num_format(format, style.numberFormat.toUtf8());
        // A fill of 0 means none. The mask keeps only the three colour bytes.
        if (style.fill) format_set_bg_color(format, style.fill & RGB_MASK);
        if (style.frame & kFrameLeft) format_set_left(format, LXW_BORDER_THIN);
        if (style.frame & kFrameTop) format_set_top(format, LXW_BORDER_THIN);
        if (style.frame & kFrameRight) format_set_right(format, LXW_BORDER_THIN);
        if (style.frame & kFrameBottom) format_set_bottom(format, LXW_BORDER_THIN);
        return format;
    }

    // Gives each column the width of its widest cell, up to the limit: wants of 13.5 and 72 give
    // 60. Merged cells are left out, since their text spreads over several columns, and so are
    // columns with a width of their own, which are added at the end.
    std::map<int, double> Widths(const Workbook::Sheet& sheet) const {
        std::map<int, double> fitted;
        for (const auto& [row, cells] : sheet.rows)
            for (const Workbook::Cell& cell : cells) {
                if (cell.lastColumn != cell.column || sheet.widths.contains(cell.column)) continue;
                const double wanted = CharactersOf(cell.value, source_.styles_[cell.style]);
                fitted[cell.column] = std::max(fitted[cell.column], std::min(wanted, kWidestFittedColumn));
            }
        fitted.insert(sheet.widths.begin(), sheet.widths.end());
        return fitted;
    }

    // Rows must go out in order, since each is flushed when the next begins.
    void WriteSheet(const Workbook::Sheet& sheet) {
        // Refuses a name that is too long, has forbidden characters or is already used in the
        // book.
        Check(workbook_validate_sheet_name(book_.get(), sheet.name.toUtf8()));
        sheet_ = workbook_add_worksheet(book_.get(), sheet.name.toUtf8());
        // The row file is opened along with the sheet, and the library can return a sheet without
        // one.
        if (!sheet_ || !sheet_->optimize_tmpfile) Check(LXW_ERROR_CREATING_TMPFILE);
        for (const auto& [column, width] : Widths(sheet))
            Check(worksheet_set_column(sheet_, column, column, width, nullptr));
        for (const auto& [row, cells] : sheet.rows) {
            // Set before the next row begins, after which this one can no longer change. Only rows
            // present in `rows` are reached, which is why SetRowHeight creates a cell.
            if (sheet.heights.contains(row))
                Check(worksheet_set_row(sheet_, row, sheet.heights.at(row), nullptr));
            for (const Workbook::Cell& cell : cells) Check(WriteCell(row, cell));
        }
        // The library does not notice a full disk while it flushes rows.
        if (std::fflush(sheet_->optimize_tmpfile) != 0 || std::ferror(sheet_->optimize_tmpfile))
            Check(LXW_ERROR_CREATING_TMPFILE);
        for (const Workbook::Image& image : sheet.images) {
            lxw_image_options options{.x_scale = image.scale, .y_scale = image.scale};
            const auto* bytes = reinterpret_cast<const unsigned char*>(image.png.constData());
            Check(worksheet_insert_image_buffer_opt(sheet_, image.row, image.column, bytes, image.png.size(),
                                                    &options));
        }
    }

    // Picks the library call by what the cell holds: a formula comes first, then number, date and
    // boolean, and anything else goes out as text.
    lxw_error WriteCell(int row, const Workbook::Cell& cell) {
        lxw_format* format = formats_[cell.style];
        const Variant& value = cell.value;
        const int column = cell.column;
        // Merging writes an empty text in the first cell, so the value must be written after it.
        // The library refuses a merge of a single cell.
        if (cell.lastColumn > column)
            Check(worksheet_merge_range(sheet_, row, column, row, cell.lastColumn, "", format));
        // The result is stored beside the formula, for programs that show it without
        // recalculating.
        if (!cell.formula.isEmpty())
            return worksheet_write_formula_num(sheet_, row, column, cell.formula.toUtf8(), format,
                                               value.AsFloat());
        if (value.IsNumber()) return worksheet_write_number(sheet_, row, column, value.AsFloat(), format);
        if (value.Kind() == Variant::Type::DateTime) {
            // Spreadsheets count days from the same date 0.
            const double days = static_cast<double>(value.AsDateTime().Seconds()) / DateTime::kSecondsPerDay;
            // Half a day past day 45000 is written as 45000.5; the cell's number format makes it
            // read as a date.
            return worksheet_write_number(sheet_, row, column, days, format);
        }
        if (value.Kind() == Variant::Type::Boolean)
            return worksheet_write_boolean(sheet_, row, column, value.AsBoolean(), format);
        QString text = value.AsString().left(kLongestText);
        // The library takes a text between these tags for its own markup and writes it unescaped.
        if (text.startsWith("<r>")) text.prepend(u' ');
        // An empty text becomes a blank cell that keeps its format, so borders and fills still
        // show.
        return worksheet_write_string(sheet_, row, column, text.toUtf8(), format);
    }

    // Held by reference, so the Workbook must outlive this object and stay unchanged while it is
    // written.
    const Workbook& source_;
    QByteArray folder_;
    // Closing is the only way to free its temporary files.
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> book_{nullptr, workbook_close};
    // These and `sheet_` belong to `book_` and are gone once it is closed.
    std::vector<lxw_format*> formats_;
    lxw_worksheet* sheet_ = nullptr;
};

// One sheet exists from the start, so the methods that use sheets_.back() have one to work on.
Workbook::Workbook(const QString& sheetName) {
    AddSheet(sheetName);
}

void Workbook::AddSheet(const QString& name) {
    sheets_.push_back({name});
}

// Finds the cell or inserts an unmerged one, keeping the row sorted by column without duplicates:
// with columns 1 and 4 present, 3 goes between them. The reference lasts only until another cell
// is inserted in the same row.
Workbook::Cell& Workbook::CellAt(int row, int column) {
    CheckPlace(row, column);
    std::vector<Cell>& cells = sheets_.back().rows[row];
    const auto place = std::ranges::lower_bound(cells, column, {}, &Cell::column);
    return place != cells.end() && place->column == column ? *place
                                                           : *cells.insert(place, {column, column, 0});
}

int Workbook::StyleIndex(const CellStyle& style) {
    // When the style is not found, the index equals the size of the list, which is where push_back
    // then puts it.
    const auto index = std::ranges::find(styles_, style) - styles_.begin();
    if (index == std::ssize(styles_)) styles_.push_back(style);
    return static_cast<int>(index);
}

void Workbook::Set(int row, int column, const Variant& value, const CellStyle& style) {
    CellStyle shown = style;
    // Without a date format the cell would show a bare count of days.
    if (value.Kind() == Variant::Type::DateTime && shown.numberFormat.isEmpty())
        shown.numberFormat = value.AsDateTime().HasTime() ? "dd/mm/yyyy hh:mm:ss" : "dd/mm/yyyy";
    Cell& cell = CellAt(row, column);
    // The whole cell is replaced except its merge, so Merge may come before or after Set. A
    // formula there is dropped.
    cell = {column, cell.lastColumn, StyleIndex(shown), value};
}

void Workbook::SetFormula(int row, int column, const QString& formula, double result,
                          const CellStyle& style) {
    Set(row, column, result, style);
    // Must follow Set, which clears the formula.
    CellAt(row, column).formula = formula;
}

void Workbook::Merge(int row, int column, int lastColumn) {
    CheckPlace(row, lastColumn);
    // A cell is unmerged while this equals its own column. Merge(2, 1, 3) covers B3 to D3.
    CellAt(row, column).lastColumn = lastColumn;
}

void Workbook::SetColumnWidth(int column, double width) {
    // Row 0 is always valid, so only the column is tested.
    CheckPlace(0, column);
    sheets_.back().widths[column] = width;
}

void Workbook::SetRowHeight(int row, double points) {
    // Makes the row exist even if nothing else is put in it; otherwise its height would never be
    // written.
    CellAt(row, 0);
    sheets_.back().heights[row] = points;
}

void Workbook::AddPicture(int row, int column, const QByteArray& png, double scale) {
    CheckPlace(row, column);
    sheets_.back().images.push_back({row, column, png, scale});
}

// The library writes only to a named file, which goes in a folder that only the owner can enter.
QByteArray Workbook::ToBytes() const {
    const QTemporaryDir folder;
    if (!folder.isValid()) Check(LXW_ERROR_CREATING_TMPFILE);
    // The temporary is destroyed at the end of this statement, so the file is complete before it
    // is read. The folder goes with its contents on return.
    WorkbookFile(*this, folder).Write();
    return ReadFile(folder.filePath(WorkbookFile::kName));
}

void Workbook::Save(const QString& path) const {
    // The bytes are complete before `path` is touched, so a failure to build the book leaves an
    // existing file as it was.
    WriteFile(path, ToBytes());
}

}  // namespace zolmar
