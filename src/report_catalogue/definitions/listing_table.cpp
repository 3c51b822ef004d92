/*
 * Prints heads, concept lines and totals over one set of columns, so that they align whatever
 * amounts a report picks. Each amount column carries its own texts for a line and for a total, and
 * either may be empty. Those texts read variables that the listing's script must provide.
 */
#include "report_catalogue/definitions/listing_table.h"

namespace zolmar::vexora::definitions {
namespace {

constexpr double kCodeWidth = 20;
constexpr double kFirstNameHeadWidth = 14;
constexpr const char* kQuantity = "[quantity]";

// The name column gets what the others leave, so it goes in last. For a width of 195.9, two heads
// and amounts of 19, 26 and 26 that is 195.9 - 91 = 104.9; a third head takes 14 of it. The
// amounts must leave room.
Columns ColumnsOf(double width, qsizetype heads, const std::vector<AmountColumn>& amounts) {
    std::vector<Columns::Column> columns{{kCodeWidth}};
    if (heads > 2) columns.push_back({kFirstNameHeadWidth});
    for (const AmountColumn& amount : amounts) columns.push_back({amount.width, Align::Right, kMoneyFormat});
    columns.insert(columns.begin() + heads - 1, {width - Columns(columns).TotalWidth()});
    return Columns(columns);
}

}  // namespace

AmountColumn QuantityColumn(double width) {
    return {"CANTIDAD", width, kQuantity};
}

// The total sums the row's earning because lineEarning grows within a concept: rows of 100 and 50
// would read 100 and 150 and add up to 250.
AmountColumn EarningsColumn(double width) {
    return {"DEVENGADOS", width, "[lineEarning]", "[SUM(earning, MasterData1, 1)]"};
}

AmountColumn DeductionsColumn(double width) {
    return {"DESCUENTOS", width, "[lineDeduction]", "[SUM(deduction, MasterData1, 1)]"};
}

AmountColumn BalanceColumn(const QString& head, double width) {
    return {head, width, "[balance]"};
}

AmountColumn NetColumn(const QString& head, double width) {
    return {head, width, {}, "[SUM(earning - deduction, MasterData1, 1)]"};
}

// columns_ is worked out from the two members before it, so their order in the class matters.
ListingTable::ListingTable(double width, QStringList heads, std::vector<AmountColumn> amounts)
    : heads_(std::move(heads)),
      amounts_(std::move(amounts)),
      columns_(ColumnsOf(width, heads_.size(), amounts_)) {}

Band ListingTable::Heads() const {
    Views cells(heads_.begin(), heads_.end());
    for (const AmountColumn& amount : amounts_) cells.push_back(amount.head);
    return ColumnHeads().Add(columns_.Heads(cells));
}

Views ListingTable::ConceptLine(const QString& quantityFormat) const {
    Views cells{"[.cod_conc]", Memo("[concept]").Span(static_cast<int>(heads_.size()) - 1).Growing()};
    // A column without a line text still gets its empty cell, which keeps the later ones in place.
    for (const AmountColumn& amount : amounts_)
        cells.push_back(Memo(amount.line).Format(amount.line == kQuantity ? quantityFormat : QString()));
    return columns_.Row(cells);
}

Band ListingTable::RowLine() const {
    return DataBand("MasterData1", kPayrollRows).Add(ConceptLine("%g"));
}

std::vector<Band> ListingTable::ConceptGroup(const QString& quantityFormat) const {
    return {GroupHeader("ConceptHeader", "cod_conc"), RowLine(),
            GroupFooter("ConceptFooter", "ConceptHeader").Add(ConceptLine(quantityFormat))};
}

Views ListingTable::TotalsLine(const QString& caption, const ViewStyle& style, double top) const {
    const auto first =
        std::ranges::find_if(amounts_, [](const AmountColumn& amount) { return !amount.total.isEmpty(); });
    // The caption runs over the leading amounts that have no total: with two heads and the
    // quantity first it spans 3. If no amount has a total, it spans the whole row.
    Views cells{Memo(caption).Span(static_cast<int>(heads_.size() + (first - amounts_.begin())))};
    for (auto amount = first; amount != amounts_.end(); ++amount) cells.push_back(amount->total);
    return columns_.Row(cells, top, style, kLineHeight + 0.5);
}

Views ListingTable::Caption(const QString& code, const QString& name, double nameWidth, double top) const {
    return Columns{{Indent()}, {nameWidth}}.Row({code, name}, top, kGroupStyle);
}

}  // namespace zolmar::vexora::definitions
