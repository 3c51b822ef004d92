/*
 * Checks that one layout can stand in for another, throwing at the first failure. CheckLayout
 * first takes each band by itself, with its expressions, links and views, and then compares the
 * whole with the original.
 */
#include <QRegularExpression>

#include "platform/report/expression.h"
#include "platform/report/layout_file.h"
#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

// Accepts every name, so that only the form of an expression is judged.
class AnyNames final : public ExpressionScope {
    Expression FieldValue(const QString&, const QString&) override { return {}; }
    Expression Variable(const QString&) override { return {}; }
    Expression Function(const QString&, std::vector<Expression>) override { return {}; }
    Expression Sum(Expression, bool) override { return {}; }
};

void CheckView(const View& view) {
    // Three digits in a row after the percent sign or the point: "%12.345f" is refused here,
    // before FormatValue would have to produce it, while "%12.34f" goes on.
    static const QRegularExpression kHugeWidth(R"(%\d*\.?\d{3})");
    if (view.format.contains(kHugeWidth)) throw Error("El formato '" + view.format + "' no es válido");
    // The formatted text is dropped; the call is made so that a malformed format throws.
    FormatValue(1, view.format);
    AnyNames names;
    if (view.kind == ViewKind::Memo) TextTemplate(view.text, names);
    if (view.kind == ViewKind::Picture && !view.text.isEmpty()) CompileExpression(view.text, names);
}

// Follows children and sub-reports. Only a circle makes the walk much longer than the layout.
void CheckLinks(ReportLayout& layout, const Band& band, int& stepsLeft) {
    // The count is shared by the whole walk, not kept per branch. A band that is its own child
    // gets through 100 calls, from 99 down to 0, and throws in the next.
    if (--stepsLeft < 0) throw Error("La banda '" + band.name + "' se imprime a sí misma");
    if (!band.child.isEmpty()) CheckLinks(layout, layout.BandNamed(band.child), stepsLeft);
    for (const View& view : band.views)
        if (view.kind == ViewKind::SubReport) CheckLinks(layout, layout.BandNamed(view.text), stepsLeft);
}

void CheckBand(ReportLayout& layout, const Band& band) {
    AnyNames names;
    TextTemplate(band.outline, names);
    if (!band.condition.isEmpty()) CompileExpression(band.condition, names);
    if (band.kind == BandKind::GroupFooter && layout.BandNamed(band.group).kind != BandKind::GroupHeader)
        FailMissingObject(band.group);
    int steps = 100;
    CheckLinks(layout, band, steps);
    std::ranges::for_each(band.views, CheckView);
}

}  // namespace

void CheckLayout(ReportLayout layout, const ReportLayout& original) {
    for (const Band& band : layout.bands) CheckBand(layout, band);
    if (std::ranges::count(layout.bands, BandKind::Data, &Band::kind) > 1)
        throw Error("El reporte tiene más de una banda de datos");
    // Bands that only `layout` has are let through here.
    for (const Band& band : original.bands) {
        const Band& kept = layout.BandNamed(band.name);
        if (kept.kind != band.kind || kept.dataSet != band.dataSet)
            throw Error("La banda '" + band.name + "' no corresponde a la del reporte");
        // Looked up in the whole layout, not in `kept`, so a view may have moved to another band.
        for (const View& view : band.views)
            if (!view.name.isEmpty()) layout.ViewNamed(view.name);
    }
}

}  // namespace zolmar
