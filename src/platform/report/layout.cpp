/*
 * Builds report layouts as plain values and looks up their parts by name. The free functions make
 * a view or band of some kind, and the const methods refine it by returning a changed copy, so
 * calls can be chained and a shared starting value stays as it was. A result that is not used is
 * therefore lost. ReportLayout's lookups work the other way: they give access to the band or view
 * in the layout itself, so changes made through them stay.
 */
#include "platform/report/layout.h"

#include "platform/data/name_index.h"
#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

// Sets the alpha bits, so a colour may be given as plain RGB: 0xe8ecf1 becomes 0xffe8ecf1. Any
// transparency in the given colour is lost.
constexpr QRgb kOpaque = 0xff000000;

// Takes the value by copy, which is what keeps the builders below from touching the object they
// are called on.
template <typename Value, typename Change>
Value Changed(Value value, Change change) {
    change(value);
    return value;
}

// The text means something else for each kind, such as an expression for a picture or a band's
// name for a sub-report. The rest keeps View's defaults.
View OfKind(ViewKind kind, const QString& text) {
    return Changed(View(text), [&](View& view) { view.kind = kind; });
}

}  // namespace

// Sets all four lengths, so a height from an earlier call is replaced even where the caller leaves
// out h.
View View::At(double x, double y, double w, double h) const {
    return Changed(*this, [&](View& view) {
        view.left = x;
        view.top = y;
        view.width = w;
        view.height = h;
    });
}

View View::Named(const QString& viewName) const {
    return Changed(*this, [&](View& view) { view.name = viewName; });
}

View View::Format(const QString& displayFormat) const {
    return Changed(*this, [&](View& view) { view.format = displayFormat; });
}

// Replaces the whole style, so it belongs before Bold, Framed and the like:
// Memo("x").Bold().Styled(s) is bold only if s is.
View View::Styled(const ViewStyle& viewStyle) const {
    return Changed(*this, [&](View& view) { view.style = viewStyle; });
}

View View::Size(double points) const {
    return Changed(*this, [&](View& view) { view.style.size = points; });
}

View View::Bold() const {
    return Changed(*this, [&](View& view) { view.style.bold = true; });
}

View View::Italic() const {
    return Changed(*this, [&](View& view) { view.style.italic = true; });
}

View View::Mono() const {
    return Changed(*this, [&](View& view) { view.style.mono = true; });
}

View View::Centered() const {
    return Changed(*this, [&](View& view) { view.style.align = Align::Center; });
}

View View::Right() const {
    return Changed(*this, [&](View& view) { view.style.align = Align::Right; });
}

View View::AtTop() const {
    return Changed(*this, [&](View& view) { view.style.verticalAlign = VerticalAlign::Top; });
}

View View::Color(QRgb color) const {
    return Changed(*this, [&](View& view) { view.style.color = color | kOpaque; });
}

// A fill of 0 means none, but Filled(0) gives opaque black, because the alpha bits are added.
View View::Filled(QRgb color) const {
    return Changed(*this, [&](View& view) { view.style.fill = color | kOpaque; });
}

// The sides replace the earlier ones. For left and top together pass kFrameLeft | kFrameTop, which
// is 3; two calls in a row would keep just the second side.
View View::Framed(unsigned sides, double lineWidth) const {
    return Changed(*this, [&](View& view) {
        view.style.frame = sides;
        view.style.frameWidth = lineWidth;
    });
}

View View::Growing() const {
    return Changed(*this, [&](View& view) { view.grows = true; });
}

View View::Unwrapped() const {
    return Changed(*this, [&](View& view) { view.wraps = false; });
}

View View::Stretched() const {
    return Changed(*this, [&](View& view) { view.stretches = true; });
}

View View::Hidden() const {
    return Changed(*this, [&](View& view) { view.visible = false; });
}

View View::Span(int columns) const {
    return Changed(*this, [&](View& view) { view.span = columns; });
}

View Memo(const QString& text) {
    return text;
}

View Picture(const QString& expression) {
    return OfKind(ViewKind::Picture, expression);
}

// The zero height replaces the default line height, so the view starts from nothing and takes its
// room by growing.
View RichText(const QString& name, double x, double y, double width) {
    return OfKind(ViewKind::RichText, {}).Named(name).At(x, y, width, 0).Growing();
}

// The text holds the band's name. Width and height are zero here, and the view is marked as
// growing.
View SubReport(const QString& band, double x, double y) {
    return OfKind(ViewKind::SubReport, band).At(x, y, 0, 0).Growing();
}

// A line is an empty memo of no height with its top edge framed, so in DesignedHeight it counts
// with its y alone.
View HorizontalLine(double x, double y, double width, double lineWidth) {
    return Memo().At(x, y, width, 0).Framed(kFrameTop, lineWidth);
}

// Here the left edge is drawn, and the full height counts towards that of the band.
View VerticalLine(double x, double y, double height, double lineWidth) {
    return Memo().At(x, y, 0, height).Framed(kFrameLeft, lineWidth);
}

View Box(double x, double y, double width, double height) {
    return Memo().At(x, y, width, height).Framed();
}

Band Band::Add(const View& view) const {
    return Changed(*this, [&](Band& band) { band.views.push_back(view); });
}

// The views go into the copy, so `more` may even be this band's own list.
Band Band::Add(const Views& more) const {
    return Changed(*this, [&](Band& band) { band.views.insert(band.views.end(), more.begin(), more.end()); });
}

// A set height, even 0, overrides both the views and the gap in DesignedHeight.
Band Band::Height(double millimetres) const {
    return Changed(*this, [&](Band& band) { band.height = millimetres; });
}

Band Band::Gap(double millimetres) const {
    return Changed(*this, [&](Band& band) { band.gap = millimetres; });
}

Band Band::Child(const QString& childName) const {
    return Changed(*this, [&](Band& band) { band.child = childName; });
}

Band Band::Outline(const QString& text) const {
    return Changed(*this, [&](Band& band) { band.outline = text; });
}

Band Band::OnNewPage() const {
    return Changed(*this, [&](Band& band) { band.startNewPage = true; });
}

Band Band::Reprinted() const {
    return Changed(*this, [&](Band& band) { band.reprint = true; });
}

Band Band::Splitting() const {
    return Changed(*this, [&](Band& band) { band.splits = true; });
}

Band Band::Needing(double millimetres) const {
    return Changed(*this, [&](Band& band) { band.minimumSpace = millimetres; });
}

Band Band::Hidden() const {
    return Changed(*this, [&](Band& band) { band.visible = false; });
}

// With views ending at 4 and 9 and a gap of 2, the result is 11; hidden views do not count.
double Band::DesignedHeight() const {
    if (height) return *height;
    double bottom = 0;
    for (const View& view : views)
        if (view.visible) bottom = std::max(bottom, view.top + view.height);
    // A band without views still takes its gap and can serve as a spacer. One whose views are all
    // hidden takes nothing, not even the gap.
    return bottom > 0 || views.empty() ? bottom + gap : 0;
}

// Designated initializers must follow the order of Band's fields, so moving a field there can
// break these functions.
Band PageHeader(const QString& name) {
    return {.kind = BandKind::PageHeader, .name = name};
}

Band TitleBand(const QString& name) {
    return {.kind = BandKind::Title, .name = name};
}

Band HeaderBand(const QString& name) {
    return {.kind = BandKind::Header, .name = name};
}

Band FooterBand(const QString& name) {
    return {.kind = BandKind::Footer, .name = name};
}

Band SummaryBand(const QString& name) {
    return {.kind = BandKind::Summary, .name = name};
}

Band PageFooter(const QString& name) {
    return {.kind = BandKind::PageFooter, .name = name};
}

Band ChildBand(const QString& name) {
    return {.kind = BandKind::Child, .name = name};
}

Band ColumnHeads(const QString& name) {
    return HeaderBand(name).Reprinted();
}

Band GroupHeader(const QString& name, const QString& condition) {
    return {.kind = BandKind::GroupHeader, .name = name, .condition = condition};
}

Band DataBand(const QString& name, const QString& dataSet) {
    return {.kind = BandKind::Data, .name = name, .dataSet = dataSet};
}

// The footer finds its group by the header's name, which is not checked here.
Band GroupFooter(const QString& name, const QString& header) {
    return {.kind = BandKind::GroupFooter, .name = name, .group = header};
}

// Gives the first match. The pointer leads into `bands` and is no longer valid once that vector
// reallocates, for instance when a band is added.
Band* ReportLayout::FindBand(QAnyStringView name) {
    const auto found =
        std::ranges::find_if(bands, [&](const Band& band) { return SameName(band.name, name); });
    return found == bands.end() ? nullptr : &*found;
}

// Searches band by band, so of two views with the same name the one in the earlier band is found.
// Adding views to that band can invalidate the pointer.
View* ReportLayout::FindView(QAnyStringView name) {
    for (Band& band : bands)
        for (View& view : band.views)
            if (SameName(view.name, name)) return &view;
    return nullptr;
}

Band& ReportLayout::BandNamed(QAnyStringView name) {
    if (Band* band = FindBand(name)) return *band;
    // Does not return, so the function needs no value for a missing band.
    FailMissingObject(name);
}

View& ReportLayout::ViewNamed(QAnyStringView name) {
    if (View* view = FindView(name)) return *view;
    FailMissingObject(name);
}

void FailMissingObject(QAnyStringView name) {
    throw Error("El reporte no tiene el objeto '" + name.toString() + "'");
}

}  // namespace zolmar
