// The table that the listings by employee share: concept lines and their totals, under one row of heads.
#pragma once

#include "report_catalogue/definitions/frame.h"

namespace zolmar::vexora::definitions {

// A column of amounts: its head, and what a concept line and a line of totals show in it.
struct AmountColumn {
    QString head;
    double width;
    QString line;
    QString total;
};

AmountColumn QuantityColumn(double width);
AmountColumn EarningsColumn(double width);
AmountColumn DeductionsColumn(double width);
AmountColumn BalanceColumn(const QString& head, double width);
AmountColumn NetColumn(const QString& head, double width);

// Its texts read the variables of a ListingScript.
class ListingTable {
public:
    // `heads` are the code's and then one or two over the name, which takes what room is left.
    ListingTable(double width, QStringList heads, std::vector<AmountColumn> amounts);

    double Width() const { return columns_.TotalWidth(); }
    // Where names start.
    double Indent() const { return columns_.Left(1); }

    Band Heads() const;
    // MasterData1.
    Band RowLine() const;
    // The group ConceptHeader, a MasterData1 and ConceptFooter, whose line sums the concept's rows.
    std::vector<Band> ConceptGroup(const QString& quantityFormat) const;
    // The totals of whatever its band closes.
    Views TotalsLine(const QString& caption, const ViewStyle& style = kTotalStyle, double top = 0.5) const;
    // A code and a name, as a group's caption.
    Views Caption(const QString& code, const QString& name, double nameWidth, double top = 1.5) const;

private:
    Views ConceptLine(const QString& quantityFormat) const;

    QStringList heads_;
    std::vector<AmountColumn> amounts_;
    Columns columns_;
};

}  // namespace zolmar::vexora::definitions
