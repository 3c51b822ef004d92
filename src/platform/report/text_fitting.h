// Breaks a view's text into lines and, where they don't fit, sets it smaller.
#pragma once

#include "platform/report/prepared_pages.h"
#include "platform/report/typesetter.h"

namespace zolmar {

struct FittedText {
    QString text;  // lines end in a line feed or in kSoftBreak
    ViewStyle style;
    double height = 0;  // the view's, or more if it grew
};

// An amount must not be read in two halves, so `keepWhole` forbids wrapping.
FittedText FitText(Typesetter& typesetter, const View& view, QString text, bool keepWhole);

// The lines of a prepared text, and where the first of them starts.
QList<QStringView> LinesOf(const QString& text);
double FirstLineTop(const QRectF& box, const ViewStyle& style, qsizetype lines);

}  // namespace zolmar
