/*
 * Fills a workbook with bold titles in row 0 and one row per record below them, then saves it once
 * all cells are set.
 */
#include "platform/suite/selection_export.h"

#include "platform/report/export/workbook.h"
#include "platform/runtime/text.h"

namespace zolmar {

void ExportRows(SClientDataSet& rows, const SClientDataSet& shown, const QString& path) {
    Workbook workbook("Selección");
    std::vector<CellStyle> styles;
    // `styles` gets one entry per column, in field order, and the loop below relies on that. A
    // field without a twin keeps its own name as title.
    for (int column = 0; const auto& field : rows.Fields()) {
        const Field* twin = shown.FindField(field->FieldName());
        workbook.Set(0, column++, twin ? twin->DisplayLabel() : field->FieldName(), {.bold = true});
        styles.push_back({.numberFormat = twin && twin->Is(FieldDef::Money) ? "#,##0.00" : ""});
    }
    for (int row = 0; row < rows.RecordCount(); ++row)
        for (int column = 0; column < std::ssize(styles); ++column) {
            const Variant value = rows.ValueAt(row, *rows.Fields()[column]);
            // Null values leave their cell unset.
            if (value.IsNull()) continue;
            workbook.Set(row + 1, column, value.IsText() ? TrimRight(value.AsString()) : value,
                         styles[column]);
        }
    workbook.Save(path);
}

}  // namespace zolmar
