/*
 * Builds each printed line by appending: a left block fills the strings of lArrLine, the right one
 * is added to the same strings, and WriteLines sends them out and clears them. rightSide_ tells
 * which half is being filled, and line_ where in the column the next Put goes. Finish must be the
 * last call, since it writes the lines without turning the side.
 */
#include "report_dispatch/sheet/sheet_layout.h"

#include "platform/runtime/formats.h"

namespace zolmar::vexora {
namespace {

// Two cells, a divider and two more cells: 4 * 16 + 1 = 65. The bar makes it 66, so a full pair is
// 132 wide.
constexpr int kBlockWidth = 65;  // without its closing bar
constexpr int kCellWidth = 16;
constexpr int kFirstDetailLine = 2;
constexpr int kLastDetailLine = 16;

QString Amount(int width, double value) {
    return InsertaBlancos(width, FormatNumber(u"%2.2n", value));
}

double Total(const std::vector<SheetEntry>& entries) {
    double total = 0;
    for (const SheetEntry& entry : entries) total += entry.ValConc;
    return total;
}

QString NameAndAmount(const std::vector<SheetEntry>& entries, size_t row) {
    if (row >= entries.size()) return QString(2 * kCellWidth, u' ');
    return LlenarBlancos(kCellWidth, entries[row].NomConc) + Amount(kCellWidth, entries[row].ValConc);
}

}  // namespace

QString InsertaBlancos(int width, const QString& text) {
    return text.rightJustified(width, u' ', true);
}

QString LlenarBlancos(int width, const QString& text) {
    return text.leftJustified(width, u' ', true);
}

void SheetLayout::Add(const SheetBlock& block) {
    LayOut(block, false);
    if (rightSide_) {
        if (std::exchange(anyPairWritten_, true)) write_({});
        WriteLines();
        write_(QString(124, u'_'));
    }
    rightSide_ = !rightSide_;
}

void SheetLayout::Finish(const SheetBlock& block) {
    LayOut(block, true);
    WriteLines();
}

void SheetLayout::LayOut(const SheetBlock& block, bool last) {
    line_ = 0;
    PutHeading(block);
    for (size_t row = 0; row < std::max(block.lArrDeve.size(), block.lArrDedu.size()); ++row) {
        // An employee with 20 entries on the left puts 15 there and the other 5 in the right half,
        // under a repeated heading; Add then finds rightSide_ set and writes the pair.
        if (line_ > kLastDetailLine) {
            MoveToNextColumn(last);
            PutHeading(block);
        }
        const QChar divider = last && row < block.lArrDeve.size() ? u'|' : u' ';
        Put(NameAndAmount(block.lArrDeve, row) + divider + NameAndAmount(block.lArrDedu, row));
    }
    while (line_ <= kLastDetailLine) Put({});

    const double earned = Total(block.lArrDeve);
    const double deducted = Total(block.lArrDedu);
    Put("TOTAL DEVENGADO" + Amount(kCellWidth + 1, earned) + "|TOTAL DEDUCIDO " +
        Amount(kCellWidth + 1, deducted));
    Put("VALOR NETO PAGO" + Amount(kCellWidth, earned - deducted));
}

void SheetLayout::MoveToNextColumn(bool last) {
    if (!rightSide_) {
        rightSide_ = true;
        line_ = 0;
        return;
    }
    // The pair is full. The block goes on alone in the next one, which it then closes.
    WriteLines();
    write_({});
    write_(QString(last ? 123 : 36, u'_'));
    line_ = kFirstDetailLine;
}

void SheetLayout::PutHeading(const SheetBlock& block) {
    for (const QString& line : block.heading) Put(line);
}

void SheetLayout::Put(const QString& line) {
    // at() throws if a column runs past its 19 lines.
    lArrLine.at(line_++) += LlenarBlancos(kBlockWidth, line) + u'|';
}

void SheetLayout::WriteLines() {
    for (const QString& line : lArrLine) write_(line);
    lArrLine = {};
}

}  // namespace zolmar::vexora
