/*
 * Lays out all bands of a report on one tall page, one below another, without running any
 * expression. SketchOf moves a corner down the page and, for each band and view, adds both the
 * items to paint and a spot to click on. Draw fits the texts with the same FitText that views are
 * fitted with elsewhere, and the CaptionOf functions supply names where there is no text to show.
 */
#include "platform/report/window/layout_sketch.h"

#include "platform/report/text_fitting.h"

namespace zolmar {
namespace {

constexpr ViewStyle kBandCaption{.size = 7, .color = 0xffffffff, .fill = 0xff5b7fa6};
// Frames the views, and its colour also greys the text of hidden ones.
constexpr ViewStyle kGuide{.color = 0xffc3c9d1, .frame = kFrameAll, .frameWidth = 0.1};

// Takes the view by value, as it is altered for the picture. Hidden views are still drawn, so that
// they can be selected.
void Draw(View view, const QRectF& box, Typesetter& typesetter, PreparedPages& pages, PreparedPage& page) {
    page.push_back({.box = box, .style = pages.StyleIndex(kGuide)});
    if (!view.visible) view.style.color = kGuide.color;
    // A growing view keeps its designed box here, and its text is set smaller instead.
    view.grows = false;
    view.width = box.width();
    const FittedText fitted =
        FitText(typesetter, view, view.kind == ViewKind::Memo ? view.text : CaptionOf(view), false);
    page.push_back({.box = box, .style = pages.StyleIndex(fitted.style), .text = fitted.text});
}

}  // namespace

LayoutSketch SketchOf(const ReportLayout& layout) {
    LayoutSketch sketch;
    Typesetter typesetter;
    PreparedPage page;
    QPointF corner(layout.page.margin, layout.page.margin);
    for (int index = 0; index < std::ssize(layout.bands); ++index) {
        const Band& band = layout.bands[index];
        const QRectF strip(corner, QSizeF(layout.page.PrintableWidth(), kLineHeight));
        page.push_back(
            {.box = strip, .style = sketch.pages.StyleIndex(kBandCaption), .text = CaptionOf(band)});
        // The band's spot takes in its caption strip and its designed height, so a click on an
        // empty part selects the band.
        sketch.spots.push_back({index, -1, strip.adjusted(0, 0, 0, band.DesignedHeight())});
        corner = strip.bottomLeft();
        double bottom = corner.y() + band.DesignedHeight();
        for (int number = 0; number < std::ssize(band.views); ++number) {
            const View& view = band.views[number];
            // Rich texts and sub-reports have no size until they print.
            const QSizeF least =
                view.kind == ViewKind::Memo || view.height > 0 ? QSizeF() : QSizeF(30, kLineHeight);
            // A default QSizeF is -1 x -1, so expandedTo leaves memos and views with a height as
            // designed. A rich text of 80 x 0 keeps its 80 and gets one line's height.
            const QRectF box(corner + QPointF(view.left, view.top),
                             QSizeF(view.width, view.height).expandedTo(least));
            Draw(view, box, typesetter, sketch.pages, page);
            sketch.spots.push_back({index, number, box});
            // Views may reach below their band; the next band then starts 1 mm under the lowest of
            // them.
            bottom = std::max(bottom, box.bottom());
        }
        corner.setY(bottom + 1);
    }
    sketch.pages.Paper = layout.page;
    // The paper is lengthened when the bands need it: if they end at 400 mm with a margin of 10,
    // it is 410 mm high.
    sketch.pages.Paper.height = std::max(layout.page.height, corner.y() + layout.page.margin);
    sketch.pages.Append(page);
    return sketch;
}

// The list is indexed by the band kind's number, so its order must match the enum's.
QString CaptionOf(const Band& band) {
    const QStringList kinds{
        "Encabezado de página", "Título", "Encabezado", "Encabezado de grupo", "Datos",
        "Pie de grupo",         "Pie",    "Resumen",    "Pie de página",       "Banda hija"};
    return band.name + " (" + kinds[static_cast<int>(band.kind)] + ")";
}

QString CaptionOf(const View& view) {
    if (!view.name.isEmpty()) return view.name;
    if (view.kind == ViewKind::Picture) return "Imagen";
    // Line feeds and runs of blanks become single blanks, which keeps the caption on one line.
    if (!view.text.trimmed().isEmpty()) return view.text.simplified();
    return view.width == 0 || view.height == 0 ? "Línea" : "Recuadro";
}

}  // namespace zolmar
