// Stands in for a spreadsheet program driven from outside: it takes a workbook cell by cell and then
// hands it to the desktop's own program. Lines and columns count from 1.
#pragma once

#include <QTemporaryFile>
#include <map>

#include "platform/runtime/prompts.h"
#include "platform/runtime/variant.h"

namespace zolmar::vexora {

class SpreadsheetApplication {
public:
    // Adds the workbook, under a fresh name that only the user can read. Unless shown, it leaves no file.
    explicit SpreadsheetApplication(Prompts& prompts);

    // The values go to this cell and those to its right.
    void SetValues(int line, int column, const VariantArray& values);
    void SetBold(int line, int firstColumn, int lastColumn);
    // In characters.
    void SetColumnWidth(int column, int width) { widths_[column] = width; }

    // Saves and opens it; where no program can, it says where the file is.
    void Show();

private:
    struct Cell {
        Variant value;
        bool bold = false;
    };

    QByteArray ToBytes() const;

    Prompts& prompts_;
    QTemporaryFile file_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, int> widths_;
};

}  // namespace zolmar::vexora
