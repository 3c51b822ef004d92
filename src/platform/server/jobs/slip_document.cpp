/*
 * Lays out one employee's slips as report pages. PrepareSlips copies the lines of all the slips
 * into one in-memory table, tags each row with the index of its slip, and runs a report whose
 * bands group on that index. What is not in the table, such as letterhead, period and notice, the
 * report asks for by name through OnGetValue. The band builders keep no state; they agree through
 * band names, field names and the shared widths.
 */
#include "platform/server/jobs/slip_document.h"

#include "platform/data/client_dataset.h"
#include "platform/report/report.h"
#include "platform/runtime/formats.h"

namespace zolmar {
namespace {

// Right-hand boxes take this width less their left edge, so they end flush with the ruled lines:
// 130 + (195.9 - 130) = 195.9.
constexpr double kWidth = 195.9;
constexpr double kRow = 5;
constexpr QRgb kGrey = 0xff555b63;
const QString kAmount = "%2.2n";

Band SlipHeader() {
    // The slip index decides where a group ends, so two slips with equal lines still stay apart.
    // "Heads" must match the name of the ChildBand in SlipLayout, which holds the column headings.
    return GroupHeader("Slip", "slip")
        .OnNewPage()
        .Reprinted()
        .Child("Heads")
        .Gap(3)
        .Add({
            Picture("logo").At(0, 0, 32, 16),
            Memo("[company]").At(35, 2, 95, 7).Size(12).Bold(),
            Memo("[taxNumber]").At(35, 9, 95, kRow).Size(9).Color(kGrey),
            Memo("[title]").At(130, 2, kWidth - 130, 7).Size(11).Bold().Right(),
            Memo("Del [from] al [to]").At(130, 9, kWidth - 130, kRow).Size(9).Right(),
            HorizontalLine(0, 18, kWidth, 0.5),
            Memo("[name]").At(0, 21, 130, 6).Size(11).Bold(),
            Memo("Identificación [identification]").At(130, 21, kWidth - 130, 6).Size(9).Right(),
            Memo("[captions]").At(0, 28, 30).Size(9).Color(kGrey).AtTop().Growing().Unwrapped(),
            Memo("[facts]").At(30, 28, kWidth - 30).Size(9).AtTop().Growing().Unwrapped(),
        });
}

// The caption spans the first three columns, which puts the two sums under DEVENGADO and DEDUCIDO.
// A balance column, when there is one, gets no total.
Band SlipFooter(const SlipStationery& stationery, const Columns& columns) {
    Band footer = GroupFooter("SlipEnd", "Slip")
                      .Add(HorizontalLine(0, 1, kWidth))
                      .Add(columns.Row({Memo("TOTALES").Span(3), "[SUM(.earning)]", "[SUM(.deduction)]"}, 2,
                                       {.size = 9, .bold = true}, kRow));
    // Caption and amount touch: the first runs from 105.9 to 140.9, the second from there to
    // 195.9.
    if (stationery.showNet)
        footer = footer.Add({Memo("Neto a Pagar").At(kWidth - 90, 10, 35, 8).Size(11).Bold().Filled(),
                             Memo("[currency] [SUM(.earning) - SUM(.deduction)]")
                                 .Format(kAmount)
                                 .At(kWidth - 55, 10, 55, 8)
                                 .Size(11)
                                 .Bold()
                                 .Right()
                                 .Filled()});
    footer = footer.Add(Memo("[notice]").At(0, 22, kWidth).Size(9).Italic().Growing());
    // Without an image the "Firma" caption and its line are left out too.
    if (stationery.signature.isEmpty()) return footer;
    return footer.Add(
        {Picture("signature").At(0, 29, 55, 18), Memo("Firma").At(0, 48, 55).Framed(kFrameTop).Color(kGrey)});
}

ReportLayout SlipLayout(const SlipStationery& stationery) {
    // The concept column gives up what the balance takes, so the row keeps its full width: 15 +
    // 72.9 + 20 + 30 + 30 + 28 = 195.9 with balances, 15 + 100.9 + 20 + 30 + 30 = 195.9 without.
    // The 95 is the sum of the other four columns.
    const double balance = stationery.showBalances ? 28 : 0;
    std::vector<Columns::Column> widths{{15},
                                        {kWidth - 95 - balance},
                                        {20, Align::Right, kAmount},
                                        {30, Align::Right, kAmount},
                                        {30, Align::Right, kAmount}};
    Views heads{"CÓDIGO", "CONCEPTO", "CANTIDAD", "DEVENGADO", "DEDUCIDO"};
    Views cells{"[.code]", Memo("[.name]").Growing(), "[.quantity]", "[.earning]", "[.deduction]"};
    // Widths, headings and cells match by position, so a column must be added to all three at the
    // same place.
    if (stationery.showBalances) {
        widths.push_back({balance, Align::Right, kAmount});
        heads.push_back("SALDO");
        cells.push_back("[.balance]");
    }
    // Headings, rows and totals are all placed from this one object, which keeps them aligned.
    const Columns columns(widths);
    return {kLetterPortrait,
            {SlipHeader(), ChildBand("Heads").Add(columns.Heads(heads, 0, 6)).Gap(1),
             DataBand("Line", "Lines").Add(columns.Row(cells, 0, {.size = 9}, kRow)),
             SlipFooter(stationery, columns)}};
}

// An absent amount becomes null, so it stays distinct from an amount that is really 0.
Variant OrNull(std::optional<double> value) {
    return value ? Variant(*value) : Variant::Null();
}

void FillLines(SClientDataSet& lines, const SlipRecipient& recipient) {
    lines.Open();
    // The index stored here is used later to find the slip again in recipient.slips, so it must be
    // the position there. A slip without lines adds no row, and so starts no group.
    for (int slip = 0; slip < std::ssize(recipient.slips); ++slip) {
        for (const SlipLine& line : recipient.slips[slip].lines) {
            // Values are set by position and must follow the field order declared in PrepareSlips.
            // A quantity of 0 is stored as null, while an earning of 0 stays 0.
            const VariantArray values{slip,
                                      line.code,
                                      line.name,
                                      line.quantity != 0 ? line.quantity : Variant::Null(),
                                      OrNull(line.earning),
                                      OrNull(line.deduction),
                                      OrNull(line.balance)};
            lines.Append();
            for (std::size_t at = 0; at < values.size(); ++at) lines.Fields()[at]->SetValue(values[at]);
            lines.Post();
        }
    }
}

// Half is a pointer to either member of the pair. Captions and facts are joined in the same order,
// one line per fact, so the two memos that stand side by side match line by line.
template <typename Half>
QString Joined(const PaySlip& slip, Half half) {
    QStringList texts;
    for (const auto& fact : slip.facts) texts << fact.*half;
    return texts.join(u'\n');
}

}  // namespace

PreparedPages PrepareSlips(const SlipStationery& stationery, const SlipRecipient& recipient, DateTime now) {
    using enum FieldType;
    SClientDataSet lines({.name = "Lines",
                          .fields = {{"slip", Integer},
                                     {"code", Integer},
                                     {"name", Text},
                                     {"quantity", Float},
                                     {"earning", Float},
                                     {"deduction", Float},
                                     {"balance", Float}}});
    FillLines(lines, recipient);

    const Letterhead& head = stationery.letterhead;
    // These are the same for all the slips; captions and facts change from slip to slip and are
    // worked out in OnGetValue.
    const QHash<QString, Variant> values{
        {"logo", head.logo},
        {"company", head.company},
        {"taxNumber", head.taxNumber},
        {"currency", head.currency},
        {"title", stationery.title},
        {"from", DateToStr(stationery.from)},
        {"to", DateToStr(stationery.to)},
        {"notice", stationery.notice.trimmed()},
        {"signature", stationery.signature},
        {"name", recipient.name},
        {"identification", recipient.identification},
    };
    // The name must be the one that the data band in SlipLayout refers to.
    ReportDataSet source{"Lines", &lines};
    Report report(stationery.title, {SlipLayout(stationery)});
    report.DataSets = {&source};
    // The lambda holds references to locals and parameters, so it may run only while this function
    // does; Prepare is called before it returns.
    report.OnGetValue = [&](const QString& name, Variant& value) {
        using Fact = std::pair<QString, QString>;
        // The table's current row tells which slip is being printed.
        const PaySlip& slip = recipient.slips.at(lines["slip"].AsInteger());
        value = name == "captions" ? Joined(slip, &Fact::first)
                : name == "facts"  ? Joined(slip, &Fact::second)
                                   : values.value(name);
    };
    return report.Prepare(now);
}

}  // namespace zolmar
