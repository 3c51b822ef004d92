/*
 * Builds three listings of employees' net pay, each pairing a layout with a script derived from
 * PaymentFormScript. Layout and script meet by name: the script binds handlers to bands such as
 * EmployeeHeader, MasterData1 and EmployeeLine, and the texts read the variables that SetUp
 * publishes. Control runs from the group header, which clears the employee's totals, through the
 * rows, which add to them, to the line in the group footer, where TakeLine decides whether its
 * form is wanted and adds its net to the totals by form. The summary prints the totals that
 * TakeLine has built up.
 */
#include "report_catalogue/definitions/payment_form_listings.h"

#include <QHash>
#include <numeric>

#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {
namespace {

// The footer band of the EmployeeHeader group in the three layouts. As a footer it comes after the
// group's rows, so the net is complete when its handler runs.
constexpr const char* kLine = "EmployeeLine";
constexpr const char* kOverline = "REPORTES DE NÓMINA";

// The form of a contract that names none, or a letter that is none, or that is not on file: whoever
// is to be paid is listed and counted, whatever forms the user chose.
constexpr const char* kNoForm = "N";

// Callers that want a line hidden hand TakeLine an empty string directly and do not pass it
// through here, since here it would become a form that is listed whatever the user chose.
QString OrNoForm(const QString& form) {
    return form.isEmpty() ? kNoForm : form;
}

// The letters are the contract's, but that a deposit is "Z" with an account and "G" without one.
const QHash<QString, QString>& FormCaptions() {
    // The keys also decide which totals ExposeForms publishes. A letter added here gains its own
    // paid_ and centre_ variables, while a letter missing here has no caption.
    static const QHash<QString, QString> kCaptions{{"C", "CHEQUE"},
                                                   {"E", "EFECTIVO"},
                                                   {"D", "DESPRENDIBLE"},
                                                   {"Z", "CONSIGNACION"},
                                                   {"G", "SIN CUENTA ASIGNADA"},
                                                   {kNoForm, kNotAssigned}};
    return kCaptions;
}

using FormTotals = QHash<QString, double>;

// Texts may read the line's [net], [form] and [sequence], and the totals [paid_C] to [paid_Z] and [paid_all].
class PaymentFormScript : public PayrollScript {
protected:
    // The three derived scripts run this before binding their own handlers. The net and the form
    // are worked out when a text reads them, so they show the line as its handler left it.
    void SetUp() override {
        Compute("net", [this] { return employee_.Net(); });
        Compute("form", [this] { return FormCaptions().value(form_); });
        Expose("sequence", sequence_);
        ExposeForms("paid_", paid_);
        // An employee's contracts share a line only when they are paid the same way.
        Compute("payment", [this] { return FormOfContract() + AccountOfDeposit(); });
        // Without this reset a line's net would also hold the pay of the groups before it.
        BeforePrint("EmployeeHeader", [this] { employee_ = {}; });
    }

    // Keeps a reference to the totals and not a copy, so that later additions are seen. The object
    // passed must therefore live as long as the script, as the members paid_ and centre_ do.
    void ExposeForms(const QString& prefix, const FormTotals& totals) {
        for (const QString& form : FormCaptions().keys())
            Compute(prefix + form, [&totals, form] { return totals.value(form); });
        // Iterating a QHash yields its values, so with "C" at 100 and "Z" at 250 this gives 350. A
        // form that no line has used has no entry and reads as 0 in its own variable.
        Compute(prefix + "all", [&totals] { return std::accumulate(totals.begin(), totals.end(), 0.0); });
    }

    // Turns "G" into "Z" when the contract has an account and returns any other form, even an
    // empty one, unchanged. PaymentOfRow keeps the answer for the contract, so calling this
    // repeatedly does not look the account up again.
    QString FormOfContract() {
        const Payment& payment = PaymentOfRow();
        return payment.form == "G" && payment.hasAccount ? "Z" : payment.form;
    }

    // Empty for whatever is not a deposit with an account. In the payment key, two contracts of an
    // employee paid by cheque both give "C" and share a line, while deposits to two accounts give
    // two keys and two lines.
    QString AccountOfDeposit() { return FormOfContract() == "Z" ? PaymentOfRow().account : QString(); }

    // Shows, numbers and totals the employee's line when the user chose its form, and says so.
    bool TakeLine(const QString& form) {
        // Set even when the line will be hidden, since [form] and [chequeNumber] go by it.
        form_ = form;
        // PaymentFormChosen knows deposits only as "G", so "Z" is turned back before asking. An
        // empty form is not among its options and is refused, which is how the derived scripts
        // suppress a line.
        const bool chosen = form == kNoForm || PaymentFormChosen(form == "Z" ? "G" : form);
        SetVisible(kLine, chosen);
        // A refused line takes no number and adds nothing to the totals. Of three lines paid "C",
        // "E" and "C" with "E" not chosen, the two cheques are numbered 1 and 2.
        if (!chosen) return false;
        ++sequence_;
        paid_[form] += employee_.Net();
        return true;
    }

    // The pay gathered since the last EmployeeHeader: one contract's, or that of several contracts
    // paid the same way.
    Totals employee_;
    QString form_;
    int sequence_ = 0;

private:
    // Covers the whole report and is not cleared between groups. Derived scripts reach it through
    // TakeLine and the paid_ variables.
    FormTotals paid_;
};

// Its layout groups by contract number, so a line is one contract's net and the payment key is not
// used for grouping.
class ByContractScript final : public PaymentFormScript {
    void SetUp() override {
        PaymentFormScript::SetUp();
        // CalNomco06 runs before Type(), which may go by the concept last named. Whatever is not
        // an earning is put with the deductions, whereas Totals::Add would leave other types out.
        BeforePrint("MasterData1", [this] {
            Call("CalNomco06");
            (Type() == ConceptType::Earning ? employee_.earnings : employee_.deductions) += Amount();
        });
        // The form is read after CalNmRep06nom has run for this line, and comes from gStForPago1
        // and not from FormOfContract.
        BeforePrint(kLine, [this] {
            Call("CalNmRep06nom");
            TakeLine(OrNoForm(Text("gStForPago1")));
        });
    }
};

// Adds a level of cost centres, which can be left out as a whole, and keeps a second set of totals
// for the centre being printed.
class ByCostCentreScript final : public PaymentFormScript {
    void SetUp() override {
        PaymentFormScript::SetUp();
        ExposeForms("centre_", centre_);
        // The sequence counts the lines of all forms, but is shown for cheques alone: lines paid
        // "C", "E" and "C" print 1, a blank and 3.
        Compute("chequeNumber", [this] { return form_ == "C" ? sequence_ : Variant(); });
        Compute("account", [this] { return AccountOfDeposit(); });
        Compute("centre",
                [this] { return Value("cod_ccos").IsNull() ? Variant(kNotAssigned) : Call("CalNomCcos"); });
        // Runs before the rows and lines of the centre, which depend on printsCentre_ and on
        // centre_ having been emptied.
        BeforePrint("CentreHeader", [this] {
            centre_.clear();
            // The group of no cost centre holds the rows whose contract is not on file, with no form.
            printsCentre_ = Value("cod_ccos").IsNull() || Call("CalImprCcos").AsBoolean();
            for (const char* band : {"CentreHeader", "CentreFooter"}) SetVisible(band, printsCentre_);
        });
        // In a centre that is not printed the rows are passed over, so employee_ stays at zero.
        // Elsewhere NameConcept comes first because Type() may depend on it.
        BeforePrint("MasterData1", [this] {
            if (!printsCentre_) return;
            NameConcept();
            employee_.Add(Type(), Amount());
        });
        // An empty form makes TakeLine refuse the lines of a centre that is not printed. Adding to
        // centre_ only when TakeLine accepts keeps the centre's totals in step with the report's,
        // which take the same net.
        BeforePrint(kLine, [this] {
            if (TakeLine(printsCentre_ ? OrNoForm(FormOfContract()) : QString()))
                centre_[form_] += employee_.Net();
        });
    }

    bool printsCentre_ = false;
    FormTotals centre_;
};

// Hides deposits that have an account and the contracts for which HasSlipAccount holds, leaving
// the other payment forms to the user's choice.
class WithoutAccountScript final : public PaymentFormScript {
    void SetUp() override {
        PaymentFormScript::SetUp();
        BeforePrint("MasterData1", [this] {
            NameConcept();
            // NameConcept has already run for the row, as Type() may need it. The pay of a
            // contract with a slip account is not gathered, so it does not reach the totals by
            // form.
            if (!HasSlipAccount()) employee_.Add(Type(), Amount());
        });
        BeforePrint(kLine, [this] {
            const QString form = FormOfContract();
            // A deposit with an account becomes an empty form, which TakeLine refuses. Its total
            // therefore stays at 0, and the summary of this listing has no line for it.
            TakeLine(form == "Z" ? QString() : OrNoForm(form));
            if (HasSlipAccount()) SetVisible(kLine, false);
        });
    }

    // The class is compared in capitals and without blanks because PaymentOfRow has trimmed and
    // upper-cased it.
    bool HasSlipAccount() {
        return PaymentOfRow().form == "D" && PaymentOfRow().accountClass == "DESPRENDIB";
    }
};

// Identification, the name under two heads, value, sequence, payment form and account.
Columns PaymentColumns(const PageSetup& page, const QString& format) {
    // The fixed columns take 30 + 34 + 24 + 40 + 38 = 166, and the two name columns share the
    // rest: a printable width of 266 would leave 50 for each. A change to a fixed width must be
    // made in the 166 as well.
    const double names = page.PrintableWidth() - 166;
    return {{30}, {names / 2}, {names / 2}, {34, Align::Right, format}, {24, Align::Center}, {40}, {38}};
}

// One line for each caption and the variable that follows it; the last is their sum.
Band WithFormTotals(Band band, const Columns& columns,
                    const std::vector<std::pair<QString, QString>>& lines) {
    // The caption spans the identification and both names, so the sum falls in the value column
    // and takes its format. The rule above the totals is drawn over the first line, and only if
    // the band was still empty.
    double top = 2;
    for (const auto& [caption, variable] : lines) {
        ViewStyle style = variable.endsWith("all") ? kGrandTotalStyle : ViewStyle();
        if (band.views.empty()) style.frame = kFrameTop;
        band = band.Add(columns.Row({Memo(caption).Span(3), "[" + variable + "]"}, top, style));
        top += kLineHeight;
    }
    return band.Gap(2);
}

// The text goes just below what the band already holds, so this has to be applied after the totals
// have been added.
Band WithCount(const Band& band, const QString& text) {
    return band.Add(Memo(text).At(0, band.DesignedHeight(), 150));
}

}  // namespace

ReportDefinition PaymentFormsByContract() {
    const Columns columns = PaymentColumns(kLetterLandscape, kMoneyFormat);
    const Band summary = WithFormTotals(SummaryBand(), columns,
                                        {{"TOTAL CHEQUES.................", "paid_C"},
                                         {"TOTAL EFECTIVO.................", "paid_E"},
                                         {"TOTAL DESPRENDIBLE.................", "paid_D"},
                                         {"TOTAL CONSIGNACION.................", "paid_Z"},
                                         {"TOTAL CONSIGNACION SIN CUENTA................", "paid_G"},
                                         {"TOTAL SIN FORMA DE PAGO................", "paid_N"},
                                         {"TOTAL NOMINA................", "paid_all"}});
    std::vector<Band> bands{
        ColumnHeads().Add(columns.Heads(
            {"IDENTIFICACION", "APELLIDOS", "NOMBRES", "VALOR", "SECUENCIAL", "FORMA DE PAGO", "CUENTA"})),
        GroupHeader("GroupHeader1", "cod_empl"),
        GroupHeader("EmployeeHeader", "nro_cont"),
        DataBand("MasterData1", kPayrollRows),
        GroupFooter(kLine, "EmployeeHeader")
            .Add(columns.Row({R"([IIF(<gStTipDocu> = 'V',<gStRelEmpl>,<QryNmPreno."cod_empl">)])",
                              Memo("[gStNomEmpl]").Span(2), "[net]", "[sequence]", "[form]", "[gStCuenta]"})),
        WithCount(summary, "Numero de Registros de Detalle: [COUNT(MasterData1)]")};
    return {Signed(Framed(kLetterLandscape,
                          {.title = "LISTADO DE EMPLEADO/FORMA DE PAGO [gStTradProg] [gStDescrRpt]"},
                          std::move(bands))),
            ScriptOf<ByContractScript>()};
}

ReportDefinition PaymentFormsByCostCentre() {
    const Columns columns = PaymentColumns(kLetterLandscape, kAmountMask);
    // One set of captions serves both the footer of a centre and the summary. The prefix alone
    // differs, and must be one that the script gave to ExposeForms.
    const auto totals = [&](const Band& band, const QString& prefix) {
        return WithFormTotals(
            band, columns,
            {{"TOTAL CHEQUES .............................................", prefix + "C"},
             {"TOTAL EFECTIVOS .........................................", prefix + "E"},
             {"TOTAL DESPRENDIBLES ................................", prefix + "D"},
             {"TOTAL CONSIGNACION ..................................", prefix + "Z"},
             {"TOTAL CONSIGNACION SIN CUENTA............", prefix + "G"},
             {"TOTAL SIN FORMA DE PAGO .......................", prefix + kNoForm},
             {"TOTAL NÓMINA................................................", prefix + "all"}});
    };
    const Heading heading{.title = "LISTADO DE CENTRO DE COSTO/ EMPLEADO/ FORMA DE PAGO [gStTradProg] ",
                          .overline = kOverline};
    // The groups nest in this order: centre, employee, then payment. The innermost breaks on the
    // script's payment variable and not on a field, which is what lets contracts paid alike share
    // a line.
    std::vector<Band> bands{
        ColumnHeads().Add(columns.Heads(
            {"IDENTIFICACIÓN", "APELLIDOS", "NOMBRES", "VALOR", "SECUENCIAL", "FORMA DE PAGO", ""})),
        GroupHeader("CentreHeader", "COD_CCOS")
            .Add(columns.Row({"[.cod_ccos]", Memo("[centre]").Span(4)}, 1.5, kGroupStyle)),
        GroupHeader("GroupHeader1", "COD_EMPL"),
        GroupHeader("EmployeeHeader", "(payment)"),
        DataBand("MasterData1", kPayrollRows),
        GroupFooter(kLine, "EmployeeHeader")
            .Add(columns.Row({"[.cod_empl]", Memo("[CalNomEmpl(true)]").Span(2), "[net]", "[chequeNumber]",
                              "[form]", "[account]"})),
        totals(GroupFooter("CentreFooter", "CentreHeader"), "centre_"),
        WithCount(totals(SummaryBand(), "paid_"),
                  "Número de Registros de Detalle:               [COUNT(MasterData1)]")};
    return {Signed(Framed(kLetterLandscape, heading, std::move(bands))), ScriptOf<ByCostCentreScript>()};
}

ReportDefinition EmployeesWithoutBankAccount() {
    constexpr PageSetup kPage{297, 270};
    // The columns are worked out from the same page that Framed receives, so that the names take
    // up the width this size leaves.
    const Columns columns = PaymentColumns(kPage, kAmountMask);
    const Band summary = WithFormTotals(SummaryBand(), columns,
                                        {{"TOTAL CHEQUES ................", "paid_C"},
                                         {"TOTAL EFECTIVO ................", "paid_E"},
                                         {"TOTAL DESPRENDIBLE ................", "paid_D"},
                                         {"TOTAL CONSIGNACIÓN SIN CUENTA ................", "paid_G"},
                                         {"TOTAL SIN FORMA DE PAGO ................", "paid_N"},
                                         {"TOTAL NÓMINA ................", "paid_all"}});
    const Heading heading{.title = "Listado de Empledo Sin Cuenta Bancaria [gStTradProg] [gStDescrRpt]",
                          .overline = kOverline};
    std::vector<Band> bands{
        ColumnHeads().Add(columns.Heads(
            {"IDENTIFICACIÓN", "APELLIDOS", "NOMBRES", "VALOR", "SECUENCIAL", Memo("FORMA PAGO").Span(2)})),
        GroupHeader("GroupHeader1", "COD_EMPL"),
        GroupHeader("EmployeeHeader", "(payment)"),
        DataBand("MasterData1", kPayrollRows),
        GroupFooter(kLine, "EmployeeHeader")
            .Add(columns.Row(
                {"[.COD_EMPL]", Memo("[CalNomEmpl(True)]").Span(2), "[net]", "[sequence]", "[form]"})),
        WithCount(summary, "Número de Registros de Detalle: [sequence]")};
    return {Signed(Framed(kPage, heading, std::move(bands))), ScriptOf<WithoutAccountScript>()};
}

}  // namespace zolmar::vexora::definitions
