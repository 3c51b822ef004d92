/*
 * Draws a page in two passes: the fills of all items, then picture, frame and text item by item.
 * Boxes are in millimetres and are multiplied by kUnit, while Paint scales the painter by dots per
 * millimetre over kUnit, so the unit cancels out. At 12 dots per millimetre, a box 10 mm wide
 * takes 120 dots.
 */
#include "platform/report/page_painter.h"

#include <QPainter>

#include "platform/report/text_fitting.h"

namespace zolmar {
namespace {

constexpr double kUnit = Typesetter::kUnitsPerMillimetre;

QRectF InUnits(const QRectF& box) {
    return {box.topLeft() * kUnit, box.size() * kUnit};
}

// Every change of pen is written into a PDF, so none is made without need.
void UsePen(QPainter& painter, QRgb color, double width) {
    const QPen& pen = painter.pen();
    if (pen.color().rgba() != color || pen.widthF() != width) painter.setPen(QPen(QColor(color), width));
}

void PaintFrame(QPainter& painter, const QRectF& box, const ViewStyle& style) {
    // The pen is centred on the edge, so a frame 0.4 mm wide reaches 0.2 mm outside the box. A
    // width of 0 is Qt's cosmetic pen, one dot wide at any scale.
    UsePen(painter, style.color, style.frameWidth * kUnit);
    QVarLengthArray<QLineF, 4> sides;
    if (style.frame & kFrameLeft) sides.append({box.topLeft(), box.bottomLeft()});
    if (style.frame & kFrameTop) sides.append({box.topLeft(), box.topRight()});
    if (style.frame & kFrameRight) sides.append({box.topRight(), box.bottomRight()});
    if (style.frame & kFrameBottom) sides.append({box.bottomLeft(), box.bottomRight()});
    painter.drawLines(sides.data(), static_cast<int>(sides.size()));
}

// Smoothed edges would leave a seam between neighbouring cells.
void PaintFill(QPainter& painter, const QRectF& box, QRgb color) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, QColor(color));
    // Paint turned smoothing on for the whole page, and frames and text drawn later count on it.
    painter.setRenderHint(QPainter::Antialiasing);
}

}  // namespace

void PagePainter::Paint(QPainter& painter, const PreparedPage& page, double dotsPerMillimetre) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(dotsPerMillimetre / kUnit, dotsPerMillimetre / kUnit);
    // Fills go first, so that none covers half of a neighbour's frame.
    for (const PageItem& item : page)
        if (const QRgb fill = styles_[item.style].fill) PaintFill(painter, InUnits(item.box), fill);
    for (const PageItem& item : page) {
        const ViewStyle& style = styles_[item.style];
        if (item.picture >= 0) painter.drawImage(InUnits(item.box), pictures_[item.picture]);
        if (style.frame) PaintFrame(painter, InUnits(item.box), style);
        if (!item.text.isEmpty()) PaintText(painter, item);
    }
    painter.restore();
}

void PagePainter::PaintText(QPainter& painter, const PageItem& item) {
    const ViewStyle& style = styles_[item.style];
    // The width of the last pen is kept, so that text of the same colour causes no change.
    UsePen(painter, style.color, painter.pen().widthF());
    const QList<QStringView> lines = LinesOf(item.text);
    double baseline = FirstLineTop(item.box, style, lines.size()) + Ascent(style);
    for (const QStringView line : lines) {
        // A left-aligned line without underline is not measured: its `spare` is then too large,
        // but it is multiplied by 0.
        const double width =
            style.align != Align::Left || style.underline ? typesetter_.Width(line, style) : 0;
        const double spare = item.box.width() - 2 * kTextPadding - width;
        // The alignment counts 0, 1, 2 for left, center, right, so a spare 20 mm shifts the line
        // by 0, 10 or 20. For a line wider than the box `spare` is negative, and centred text runs
        // over on both sides.
        const double left = item.box.left() + kTextPadding + spare * static_cast<int>(style.align) / 2;
        if (!line.isEmpty()) typesetter_.Draw(painter, QPointF(left, baseline) * kUnit, line, style);
        if (style.underline) {
            // An em of 4 mm puts the underline 0.4 mm below the baseline and makes it 0.25 mm
            // thick.
            const double em = style.size * kMillimetresPerPoint;
            painter.fillRect(InUnits({left, baseline + em / 10, width, em / 16}), QColor(style.color));
        }
        baseline += LineHeight(style);
    }
}

}  // namespace zolmar
