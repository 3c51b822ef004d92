#include "report_dispatch/workbook/spreadsheet_application.h"

#include <QDir>

#include "platform/report/export/workbook.h"
#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"

namespace zolmar::vexora {

SpreadsheetApplication::SpreadsheetApplication(Prompts& prompts)
    : prompts_(prompts), file_(QDir::temp().filePath("Resumen-XXXXXX.xlsx")) {
    if (!file_.open()) throw Error("No se Cargo el Archivo  Excel ");
}

void SpreadsheetApplication::SetValues(int line, int column, const VariantArray& values) {
    for (const Variant& value : values) cells_[{line, column++}].value = value;
}

void SpreadsheetApplication::SetBold(int line, int firstColumn, int lastColumn) {
    for (int column = firstColumn; column <= lastColumn; ++column) cells_[{line, column}].bold = true;
}

void SpreadsheetApplication::Show() {
    // The name it claimed is taken over whole, or the empty file that claimed it goes.
    const QString path = file_.fileName();
    WriteFile(path, ToBytes());
    file_.setAutoRemove(false);
    file_.close();
    if (!prompts_.OpenDocument(path)) prompts_.Inform("El libro quedó guardado en " + path);
}

QByteArray SpreadsheetApplication::ToBytes() const {
    Workbook book;
    for (const auto& [column, width] : widths_) book.SetColumnWidth(column - 1, width);
    for (const auto& [place, cell] : cells_) {
        CellStyle style;
        style.bold = cell.bold;
        // Its numbers are codes, quantities and amounts, none finer than a cent; sums of amounts carry
        // the noise of binary fractions, such as 4563512.039999999.
        const Variant& value = cell.value;
        book.Set(place.first - 1, place.second - 1,
                 value.Kind() == Variant::Type::Float ? Variant(RoundTo(value.AsFloat(), 2)) : value, style);
    }
    return book.ToBytes();
}

}  // namespace zolmar::vexora
