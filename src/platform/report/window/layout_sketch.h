// A layout drawn as one page for the designer: each band under its name, its texts unevaluated.
#pragma once

#include "platform/report/prepared_pages.h"

namespace zolmar {

struct LayoutSketch {
    // Where a band (view -1) or a view is on the page.
    struct Spot {
        int band;
        int view;
        QRectF box;
    };

    PreparedPages pages;
    std::vector<Spot> spots;  // each band, followed by its views
};

LayoutSketch SketchOf(const ReportLayout& layout);

// "MasterData1 (Datos)"; for a view, its name or else what it shows.
QString CaptionOf(const Band& band);
QString CaptionOf(const View& view);

}  // namespace zolmar
