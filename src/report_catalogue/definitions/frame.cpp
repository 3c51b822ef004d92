/*
 * Builds what reports share around their own bands: the heading with its logo and stamp, the page
 * footer and the signature box. HeadingLines stacks the heading's texts, HeadingHeight measures
 * that stack and HeadingViews places it, so both follow the same lines. Framed puts the page
 * header and footer around a report's bands. Signed works on a finished layout, since it looks up
 * in it the band that the box follows.
 */
#include "report_catalogue/definitions/frame.h"

namespace zolmar::vexora::definitions {
namespace {

constexpr double kLogoHeight = 18;
constexpr double kLogoGap = 3;
constexpr double kStampWidth = 30;
constexpr double kSmallPrint = 7;
constexpr double kRuleGap = 1.5;

// One under the other, not yet placed across the page.
Views HeadingLines(const Heading& heading) {
    Views lines;
    double top = 0;
    const auto add = [&](const View& line, double height) {
        // An empty text takes no height either, so later lines move up. The company and tax lines
        // hold text whatever the heading, which is why HeadingHeight can take back() without a
        // check.
        if (line.text.isEmpty()) return;
        lines.push_back(line.At(0, top, 0, height).Growing());
        top += height;
    };
    add(Memo(R"([QryGnEmpre."NOM_EMPR"])").Size(11).Bold(), 5.5);
    add(Memo(heading.taxLabel + R"(: [QryGnEmpre."NIT_EMPR"])").Color(kMuted), kLineHeight);
    add(Memo(heading.overline).Color(kMuted), kLineHeight);
    add(Memo(heading.title).Size(10).Bold().Color(kAccent), 5.5);
    add(Memo(heading.dates), kLineHeight);
    return lines;
}

Views Stamp(double left, bool pageNumber) {
    Views lines{"Fecha: [DATE]", "Hora: [TIME]"};
    if (pageNumber) lines.insert(lines.begin(), "Página: [PAGE#]");
    for (int row = 0; View & line : lines)
        line = line.At(left, row++ * kLineHeight, kStampWidth).Right().Color(kMuted);
    return lines;
}

}  // namespace

double HeadingHeight(const Heading& heading) {
    const View last = HeadingLines(heading).back();
    // With a logo and text that ends at 15 the result is 18 + 1.5 = 19.5; without a logo it is
    // 16.5.
    return std::max(last.top + last.height, heading.logoWidth > 0 ? kLogoHeight : 0) + kRuleGap;
}

Views HeadingViews(const PageSetup& page, const Heading& heading) {
    const double left = heading.logoWidth > 0 ? heading.logoWidth + kLogoGap : 0;
    // The text runs from the logo to the stamp: with the default logo and a printable width of
    // 195.9, from 40 + 3 = 43 to 165.9.
    const double stampLeft = page.PrintableWidth() - kStampWidth;
    Views views;
    if (heading.logoWidth > 0)
        views.push_back(Picture(R"(QryGnEmpre."BMP_REPO")").At(0, 0, heading.logoWidth, kLogoHeight));
    for (const View& line : HeadingLines(heading))
        views.push_back(line.At(left, line.top, stampLeft - left, line.height));
    std::ranges::copy(Stamp(stampLeft, heading.pageNumber), std::back_inserter(views));
    views.push_back(HorizontalLine(0, HeadingHeight(heading), page.PrintableWidth(), 0.4));
    return views;
}

Band CommonPageHeader(const PageSetup& page, const Heading& heading) {
    return PageHeader().Add(HeadingViews(page, heading)).Gap(kRuleGap);
}

Band CommonPageFooter(const PageSetup& page, const QString& product) {
    const double quarter = page.PrintableWidth() / 4;
    const Columns columns{{quarter}, {quarter}, {quarter}, {quarter, Align::Right}};
    return PageFooter()
        .Add(HorizontalLine(0, kRuleGap, page.PrintableWidth()))
        .Add(columns.Row({"ZolmaR: [gStNomProg]", "Usuario: [gStCodUsua]", product, "Brivant"}, kRuleGap,
                         {.size = kSmallPrint, .color = kMuted}));
}

std::vector<Band> Joined(std::initializer_list<std::vector<Band>> parts) {
    std::vector<Band> bands;
    for (const std::vector<Band>& part : parts) bands.insert(bands.end(), part.begin(), part.end());
    return bands;
}

ReportLayout Framed(const PageSetup& page, const Heading& heading, std::vector<Band> bands) {
    bands.insert(bands.begin(), CommonPageHeader(page, heading));
    bands.push_back(CommonPageFooter(page));
    return {page, std::move(bands)};
}

ReportLayout Signed(ReportLayout layout, const QString& after) {
    // Follows the child links to the end of the chain, so a band that already has children keeps
    // them and the box comes after the last.
    Band* last = &layout.BandNamed(after);
    while (!last->child.isEmpty()) last = &layout.BandNamed(last->child);
    // Set before push_back, which may move the bands in memory and leave `last` dangling.
    last->child = kSignatureBand;
    layout.bands.push_back(
        ChildBand(kSignatureBand).Add(RichText(kSignatureView, 0, 6, layout.page.ColumnWidth()).Hidden()));
    return layout;
}

}  // namespace zolmar::vexora::definitions
