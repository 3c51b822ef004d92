// What the report definitions have in common: page header, page footer, signature box and styles.
//
//     ReportDefinition{
//         .layout = Signed(Framed(kLetterPortrait, {.title = "Informe de [gStTradProg]"},
//                                 {ColumnHeads().Add(...), DataBand("MasterData1", kPayrollRows).Add(...),
//                                  SummaryBand().Add(...)})),
//         .script = ScriptOf<ListingScript>(),
//     };
#pragma once

#include "platform/report/layout.h"

namespace zolmar::vexora::definitions {

// The user name of the report query.
inline constexpr const char* kPayrollRows = "QryNmPreno";
inline constexpr const char* kFixedTaxLabel = "NIT";
inline constexpr const char* kMoneyFormat = "%2.2m";
inline constexpr const char* kSignatureBand = "ChildFirmas";
inline constexpr const char* kSignatureView = "RichFirmas";
// The caption of a last group that holds the rows that belong to none.
inline constexpr const char* kNotAssigned = "NO ASIGNADO";

inline constexpr QRgb kAccent = 0xff1f3a5f;
inline constexpr QRgb kMuted = 0xff555f6b;

// For Columns::Row: the caption of a group, its totals and the totals of the report.
inline constexpr ViewStyle kGroupStyle{.bold = true, .color = kAccent};
inline constexpr ViewStyle kTotalStyle{.bold = true, .frame = kFrameTop};
inline constexpr ViewStyle kGrandTotalStyle{.bold = true, .fill = kShade};

// The texts of a page header. An empty one leaves its line out.
struct Heading {
    QString title;
    QString overline;  // above the title: "REPORTES DE NÓMINA"
    QString dates = "DE      [gDtFecInic]     AL      [gDtFecFina]";
    QString taxLabel = "[gStNit]";
    double logoWidth = 40;  // 0 for no logo
    bool pageNumber = true;
};

// Logo, company, title and dates, with page, date and time at the right, over a rule. They end at
// HeadingHeight, where a band may go on with views of its own.
Views HeadingViews(const PageSetup& page, const Heading& heading);
double HeadingHeight(const Heading& heading);

// The bands PageHeader1 and PageFooter1.
Band CommonPageHeader(const PageSetup& page, const Heading& heading);
Band CommonPageFooter(const PageSetup& page, const QString& product = "Zolmar by Brivant");
// `bands` between those two.
ReportLayout Framed(const PageSetup& page, const Heading& heading, std::vector<Band> bands);

std::vector<Band> Joined(std::initializer_list<std::vector<Band>> parts);

// Adds the signature box, which follows the band `after` and its children. A PayrollScript fills
// it; without signatures it takes no room.
ReportLayout Signed(ReportLayout layout, const QString& after = "ReportSummary1");

}  // namespace zolmar::vexora::definitions
