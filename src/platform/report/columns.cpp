/*
 * Cells are laid out from left to right over the columns, which give them their place and width
 * and the alignment and format that they leave unset.
 */
#include "platform/report/layout.h"

namespace zolmar {
namespace {

ViewStyle Inherit(ViewStyle own, const ViewStyle& row) {
    // A member equal to its default counts as unset, so a cell can't turn off the bold of its row.
    const auto take = [&](auto... members) {
        ((own.*members = own.*members == ViewStyle{}.*members ? row.*members : own.*members), ...);
    };
    take(&ViewStyle::size, &ViewStyle::bold, &ViewStyle::italic, &ViewStyle::underline, &ViewStyle::mono,
         &ViewStyle::align, &ViewStyle::verticalAlign, &ViewStyle::color, &ViewStyle::fill, &ViewStyle::frame,
         &ViewStyle::frameWidth);
    return own;
}

bool ShowsNothing(const View& cell) {
    return cell.text.isEmpty() && cell.name.isEmpty() && !cell.style.fill && !cell.style.frame;
}

}  // namespace

Views Columns::Row(Views cells, double top, const ViewStyle& style, double height) const {
    int index = 0;
    for (View& cell : cells) {
        const Column& column = columns_.at(index);
        cell = cell.At(Left(index), top, Width(index, cell.span), height);
        // The cell's own look wins over the row's, and the row's over the column's alignment.
        cell.style = Inherit(Inherit(cell.style, style), {.align = column.align});
        if (cell.format.isEmpty()) cell.format = column.format;
        // After a cell of span 2 in column 0 comes column 2; the span, now part of the width, goes
        // back to 1.
        index += std::exchange(cell.span, 1);
    }
    // Empty cells go only now, as they had to hold their columns' places.
    std::erase_if(cells, ShowsNothing);
    return cells;
}

Views Columns::Heads(Views captions, double top, double height) const {
    return Row(std::move(captions), top, {.bold = true, .fill = kShade}, height);
}

double Columns::Left(int column) const {
    double left = left_;
    for (int before = 0; before < column; ++before) left += columns_.at(before).width;
    return left;
}

}  // namespace zolmar
