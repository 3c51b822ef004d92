/*
 * Prints the standard pay slip, either on a full page or as a half-page slip that is continued on
 * another when its lines run out. SetUp reads the options first, since they decide which blocks,
 * views and handlers are used. During printing BeginSlip opens a slip, AddRow gathers rows into
 * line_ and totals_, TakeLine makes room for the line, and EndSlip writes the totals at a fixed
 * place. The flag continued_ tells BeginSlip and EndSlip whether they stand between two parts of
 * one slip or at its real start or end.
 */
#include "platform/runtime/formats.h"
#include "report_catalogue/definitions/pay_slips.h"
#include "report_catalogue/definitions/payroll_script.h"
#include "report_catalogue/definitions/standard_slip_layout.h"

namespace zolmar::vexora::definitions {
namespace {

constexpr const char* kSlipHeader = "GroupHeader4";
constexpr const char* kSlipFooter = "GroupFooter4";
constexpr int kMexico = 5;
// Between the two slips of a page, where it is cut.
constexpr double kCutGap = 12.6;

class StandardSlipScript final : public PayrollScript {
    // One row, or when concepts are grouped all the rows of one.
    struct Line {
        QString name;
        ConceptType type = ConceptType::Other;
        double quantity = 0;
        double amount = 0;
        DebtBalances debts;  // by sequence
    };

    // The three flags come first because the arranging and the choice of bands below depend on
    // them.
    void SetUp() override {
        fullPage_ = Option("gBoSoloPagina");
        grouped_ = Option("gBoAgrConcEst");
        pensionFund_ = Text("gStDigiProtc") == "S";
        ArrangeBlocks();
        ArrangeOptionalViews();
        ExposeHeader();
        ExposeLine();

        BeforePrint(kSlipHeader, [this] { BeginSlip(); });
        // Without grouping, this handler and the next two are all bound to MasterData1 and have to
        // run in this order: clear the line, add the row, take up a line. With grouping, the same
        // steps fall to the group's header, its rows and its footer.
        BeforePrint(grouped_ ? "GroupHeader3" : "MasterData1", [this] { line_ = {}; });
        BeforePrint("MasterData1", [this] { AddRow(); });
        BeforePrint(grouped_ ? "GroupFooter3" : "MasterData1", [this] { TakeLine(); });
        BeforePrint(kSlipFooter, [this] { EndSlip(); });
        // Moves on past the cut, so that the next slip starts below it.
        AfterPrint(kSlipFooter, [this] { SetCurY(CurY() + kCutGap); });
    }

    void ArrangeBlocks() {
        const bool shortBlock = Text("gStDigiDesSueldo") == "N" || Option("gBoSueBasi");
        // A short heading block leaves room for three more lines: 11 in place of 8 on a half page,
        // 45 in place of 42 on a full one.
        capacity_ = (fullPage_ ? 42 : 8) + (shortBlock ? 3 : 0);
        Band& header = BandNamed(kSlipHeader);
        // Chains the blocks that make up the heading: the header, then Child3 or Child4, then
        // Child1 or Child2. The loop below follows this chain, so the links must be set before it
        // runs.
        header.child = shortBlock ? "Child3" : "Child4";
        BandNamed(header.child).child = pensionFund_ ? "Child1" : "Child2";
        // When concepts are grouped, the group's footer prints the line in place of the rows.
        // AddRow stays bound to the hidden rows, as they still have to be summed.
        SetVisible("MasterData1", !grouped_);
        SetVisible("GroupFooter3", grouped_);

        double heading = 0;
        for (QString band = kSlipHeader; !band.isEmpty(); band = BandNamed(band).child)
            heading += BandNamed(band).DesignedHeight();
        const double footer = BandNamed(kSlipFooter).DesignedHeight();
        linesHeight_ = capacity_ * kLineHeight;
        // A full page also takes up the room of a block that is left out.
        if (fullPage_ && pensionFund_) linesHeight_ += BandNamed("Child2").DesignedHeight();
        // The vertical rules run through the column heads and the whole space for lines, whether
        // or not the lines fill it.
        for (int rule = 1; rule <= standard_slip::kRules; ++rule)
            ViewNamed(QString("Rule%1").arg(rule)).height = standard_slip::kHeadsHeight + linesHeight_;
        // Asks for room for the complete slip, heading, lines and footer, so that it is not begun
        // where it would not fit.
        header.minimumSpace = heading + linesHeight_ + footer;
        // TakeLine counts on this on a full page, where it starts a new page without showing the
        // header itself.
        header.reprint = fullPage_;
    }

    void ArrangeOptionalViews() {
        for (const char* view : {"TaxNumber", "SignatureCaption"}) SetVisible(view, !pensionFund_);
        showsBalances_ = Option("gBoSaldos") && !pensionFund_;
        SetVisible("BalanceHead", showsBalances_);
        const bool showsSdi = Var("gSmPaiEmpr").AsInteger() == kMexico;
        for (const char* view : {"SdiCaption", "Sdi"}) SetVisible(view, showsSdi);
        // The name takes over the width of the hidden view beside it.
        if (!showsSdi) ViewNamed("Name").width += ViewNamed("Sdi").width;
        if (Option("gBoSueBasi"))
            for (const char* view : {"SalaryCaption", "Salary"}) SetText(view, {});
    }

    void ExposeHeader() {
        Expose("number", number_);
        Expose("name", name_);
        Compute("company", [this] {
            return pensionFund_ ? Var("gStNomCcos") : Value("QryGnEmpre", "nom_empr").AsString().trimmed();
        });
        Compute("identification", [this] { return Identification(); });
        Compute("salaryCaption", [this] { return pensionFund_ ? "Mesada" : Var("gStLabelSueldo"); });
        Compute("sdi", [this] { return Call("ObtenerSDI", {DataSetName()}); });
    }

    void ExposeLine() {
        // Gives a function that yields the line's amount when its type matches and an empty value
        // otherwise, so a line fills one of the two columns and a line of another type neither.
        const auto amountOf = [this](ConceptType type) {
            return [this, type] { return line_.type == type ? line_.amount : Variant(); };
        };
        Compute("concept", [this] { return line_.name; });
        Compute("quantity", [this] { return Quantity(); });
        Compute("earning", amountOf(ConceptType::Earning));
        Compute("deduction", amountOf(ConceptType::Deduction));
        Compute("balance", [this] { return Balance(); });
    }

    void BeginSlip() {
        // A continuation keeps the totals, the remark and the number, so that the last part can
        // show the figures of the whole slip. The count of lines starts again in either case.
        if (!continued_) {
            totals_ = {};
            withholding_.clear();
            ++number_;
        }
        lines_ = 0;
        // The slip of the rows that fall in no payroll period.
        SetVisible("Unassigned", HasField("NUM_PERI") && Value("NUM_PERI").IsNull());
        Call("CalDatConsigna");
        name_ = Call("CalNomEmpl", {true}).AsString();
        Call("CalDatosPrinc");
    }

    // Shows the text identification for document type "V" or when the company's setting is "S",
    // and the employee's code with its digits in groups otherwise.
    QString Identification() const {
        const bool alphanumeric =
            Text("gStTipDocu") == "V" || Value("QryGnEmpre", "IDE_ALNU").AsString() == "S";
        return alphanumeric ? Text("gStRelEmpl") : FormatFloat(u"###,###,###", Value("cod_empl").AsFloat());
    }

    void AddRow() {
        // In a grouped line each row overwrites the name and the type, so the last row's stay,
        // while quantity and amount add up. Naming comes before Type(), which may depend on it.
        line_.name = NameConcept("CalNomConcTerc", true).trimmed();
        line_.type = Type();
        line_.quantity += Value("can_acum").AsFloat();
        // Under a prototype a row may stand under an accumulating concept of the opposite type.
        const bool opposite = Var("gInCodProtPeConfi").AsInteger() != 0 &&
                              TypeOfLetter(Value("tip_conc").AsString()) != line_.type;
        // Turning the sign keeps the net right: a deduction of 100 shown under an earning takes
        // 100 off the earnings, which lowers the net just as a deduction of 100 would.
        const double amount = opposite ? -Amount() : Amount();
        line_.amount += amount;
        totals_.Add(line_.type, amount);
        if (showsBalances_ && KeepsBalance()) AddBalance();
        // The withholding row may stand anywhere among the slip's rows.
        if (const QString remark = Call("CalObsRete", {DataSetName()}).AsString(); !remark.isEmpty())
            withholding_ = remark;
    }

    void AddBalance() {
        // Grouped rows bring their balance in a field of its own. For single rows it is the total
        // less this instalment: 1000 less 250 leaves 750.
        const double balance = grouped_ ? Value("saldo").AsFloat() : Value("val_tota").AsFloat() - Amount();
        line_.debts.Add(Value("sec_conc").AsString(), balance);
    }

    // A grouped line shows the average and not the sum: 30 over two rows gives 15. Taking at least
    // one row avoids dividing by zero.
    double Quantity() const {
        const int rows = grouped_ ? Call("NroRegistros", {DataSetName()}).AsInteger() : 1;
        return line_.quantity / std::max(rows, 1);
    }

    QString Balance() const {
        const std::optional<double> balance = line_.debts.Total();
        // Blank when the line has no debt, and also when the balance is zero or less unless the
        // user asked for such balances. Rounding comes first, so a remainder of 0.004 counts as
        // paid off.
        if (!balance || (RoundTo(*balance, 2) <= 0 && !Option("gBoSaldoNeg"))) return {};
        return Text("gCurrency") + u' ' + FormatValue(*balance, kAmountMask);
    }

    // Makes room for one more line: a half-page slip is continued on another, and a full page runs
    // on under its reprinted header.
    void TakeLine() {
        // The check comes before the line is counted, so with a capacity of 8 it is the ninth line
        // that moves on.
        if (lines_ == capacity_ && fullPage_) {
            NewPage();
            lines_ = 0;
        } else if (lines_ == capacity_) {
            // The flag has to be up while both bands are shown: it makes EndSlip leave the totals
            // blank and BeginSlip keep them. It is lowered at once so that the slip's real footer
            // prints its totals. Neither handler touches line_, which is still waiting to be
            // printed.
            continued_ = true;
            ShowBand(kSlipFooter);
            ShowBand(kSlipHeader);
            continued_ = false;
        }
        ++lines_;
    }

    void EndSlip() {
        // Skips the lines left unused so that the footer stands at the same height on each slip:
        // with 5 lines of 8 it moves down by the height of 3.
        SetCurY(CurY() + linesHeight_ - lines_ * kLineHeight);
        if (continued_) {
            // The same views are used for each footer, so whatever an earlier slip wrote in them
            // must be cleared.
            for (const char* view : {"TotalsCaption", "Earnings", "Deductions", "Words", "Net", "Remarks"})
                SetText(view, {});
            return;
        }
        // Written each time because a continued slip may have blanked it.
        SetText("TotalsCaption", "TOTALES");
        SetMoney("Earnings", totals_.earnings);
        SetMoney("Deductions", totals_.deductions);
        SetMoney("Net", totals_.Net());
        SetText("Words", Call("MontoEscrito", {totals_.Net()}).AsString());
        QStringList remarks{Text("gStMensInst").trimmed(), Text("gStNomArea"), withholding_};
        // Drops the remarks that are empty, which would otherwise leave blank lines in the joined
        // text.
        remarks.removeAll(QString());
        SetText("Remarks", remarks.join(u'\n'));
    }

    bool fullPage_ = false;
    bool grouped_ = false;
    bool pensionFund_ = false;
    bool showsBalances_ = false;
    int capacity_ = 0;  // concept lines to a slip
    // The space kept for lines. It is more than capacity_ lines high on a full page of the pension
    // fund kind, where the room of Child2 is added.
    double linesHeight_ = 0;

    int number_ = 0;
    int lines_ = 0;
    // True only while TakeLine closes one part of a slip and opens the next.
    bool continued_ = false;
    QString name_;
    QString withholding_;  // the remark of the slip's withholding row
    Totals totals_;
    // The line being gathered, which the texts read through the variables of ExposeLine.
    Line line_;
};

}  // namespace

ReportDefinition StandardSlip() {
    return {standard_slip::Layout(), ScriptOf<StandardSlipScript>()};
}

}  // namespace zolmar::vexora::definitions
