// Writes an XLSX workbook cell by cell. Rows and columns count from 0.
#pragma once

#include <map>
#include <vector>

#include "platform/report/layout.h"
#include "platform/runtime/variant.h"

namespace zolmar {

struct CellStyle {
    bool bold = false;
    bool italic = false;
    double size = 10;
    std::optional<Align> align;  // none leaves it to the value's type
    QString numberFormat;        // the spreadsheet's own, such as "#,##0.00"; dates have a default
    QRgb fill = 0;
    unsigned frame = 0;  // of FrameSide
    bool wraps = false;

    bool operator==(const CellStyle&) const = default;
};

class Workbook {
public:
    explicit Workbook(const QString& sheetName = "Hoja1");

    // Later calls go to the new sheet.
    void AddSheet(const QString& name);
    // Numbers, dates and booleans keep their type, and a text is never taken for a formula. Cells
    // may be set in any order, and again.
    void Set(int row, int column, const Variant& value, const CellStyle& style = {});
    // "=SUM(B2:B9)", with the result that a reader shows until it recalculates.
    void SetFormula(int row, int column, const QString& formula, double result, const CellStyle& style = {});
    // Joins the cell with those to its right.
    void Merge(int row, int column, int lastColumn);
    // In characters. A column without a width is fitted to its contents.
    void SetColumnWidth(int column, double width);
    void SetRowHeight(int row, double points);
    // `scale` 1 shows the image at 96 dots an inch.
    void AddPicture(int row, int column, const QByteArray& png, double scale);

    QByteArray ToBytes() const;
    // Replaces the file only once all is written.
    void Save(const QString& path) const;

private:
    struct Cell {
        int column;
        int lastColumn;
        int style;
        Variant value;
        QString formula;
    };
    struct Image {
        int row;
        int column;
        QByteArray png;
        double scale;
    };
    struct Sheet {
        QString name;
        std::map<int, std::vector<Cell>> rows;
        std::map<int, double> widths;
        std::map<int, double> heights;
        std::vector<Image> images;
    };
    friend class WorkbookFile;

    Cell& CellAt(int row, int column);
    int StyleIndex(const CellStyle& style);

    std::vector<Sheet> sheets_;
    std::vector<CellStyle> styles_{CellStyle{}};
};

}  // namespace zolmar
