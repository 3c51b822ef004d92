/*
 * Defines two reports on paying employees: a listing by bank and a run of cheques. Each pairs a
 * layout of bands with a script whose handlers run around the printing of those bands. The
 * handlers work out amounts, hide bands that have nothing to pay and keep the running totals, and
 * the layout prints them through the names exposed in SetUp. Band names and exposed names are
 * plain texts, so they must agree between script and layout.
 */
#include <QHash>
#include <set>

#include "report_catalogue/definitions/definitions.h"
#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {
namespace {

class BankListingScript final : public PayrollScript {
    void SetUp() override {
        Expose("net", net_);
        Expose("sequence", sequence_);
        Expose("entityTotal", entityTotal_);
        Expose("employees", employees_);
        Expose("payrollTotal", payrollTotal_);
        // A bank and a savings corporation may have the same code.
        Compute("entity", [this] { return Value("tip_enti").AsString() + Value("cod_enti").AsString(); });
        Expose("accountClass", accountClass_);
        // In capitals, as the suite compares a form.
        Compute("form", [this] { return Value("for_pago").AsString().trimmed().toUpper(); });
        Compute("paymentForm", [this] {
            static const QHash<QString, QString> kCaptions{
                {"E", "EFECTIVO"}, {"C", "CHEQUE"}, {"D", "DESPRENDIBLE"}, {"G", "CONSIGNACION"}};
            // A letter outside these four gives an empty caption.
            return kCaptions.value(Value("for_pago").AsString().trimmed().toUpper());
        });

        // The sequence is not reset here: with three lines in the first entity and two in the
        // second, the last line is number 5 while its footer counts 2 employees.
        BeforePrint("GroupHeader1", [this] { entityTotal_ = employees_ = 0; });
        BeforePrint("MasterData1", [this] { TakeAccount(); });
        // Each entity adds its total once, when its footer prints, so the summary needs no pass of
        // its own.
        BeforePrint("GroupFooter1", [this] { payrollTotal_ += entityTotal_; });
    }

    // A contract has one line, also when two of its account rows name the same bank and number.
    void TakeAccount() {
        // The slashes keep the parts apart: company 1 with employee 23 gives 1/23 and company 12
        // with employee 3 gives 12/3, where both would otherwise read 123. Trimming stops padding
        // from making one contract look like two.
        const QString contract = QStringList{Value("cod_empr").AsString(), Value("cod_empl").AsString(),
                                             Value("nro_cont").AsString().trimmed()}
                                     .join(u'/');
        // The order matters: a contract is remembered only once CalIngreyEgres has returned true,
        // so a row that fails does not use up its line.
        const bool paid = Call("CalIngreyEgres").AsBoolean() && listed_.insert(contract).second;
        SetVisible("MasterData1", paid);
        if (!paid) return;
        // Copied before CalNomEntidad is called, so the line prints the class as it stood after
        // CalIngreyEgres.
        accountClass_ = Text("gStClaCuen");
        Call("CalNomEntidad");
        // Earnings less deductions: 1500 and 300 give 1200, which also goes into the entity's
        // total.
        net_ = Var("gDbTotIngr").AsFloat() - Var("gDbTotEgre").AsFloat();
        entityTotal_ += net_;
        ++sequence_;
        ++employees_;
    }

    // Lasts for the whole report and is not cleared between entities, so a contract appears only
    // under the first one where it was payable.
    std::set<QString> listed_;
    QString accountClass_;
    double net_ = 0;
    double entityTotal_ = 0;
    double payrollTotal_ = 0;
    int sequence_ = 0;
    int employees_ = 0;
};

ReportDefinition BankListing() {
    // Seven columns, which the cells and spans of a row fill from the left. The employee's row
    // takes 1+1+2+1+1+1, and a total after a span of 4 lands in the fifth, under VALOR.
    const Columns columns{{42},  {32}, {50}, {50}, {34, Align::Right, kAmountMask}, {26, Align::Center},
                          {25.4}};
    const Heading heading{.title = "LISTADO NOMINA PARA BANCOS [gStTradProg]  [gStDescrRpt]",
                          .overline = "REPORTES DE NÓMINA"};
    std::vector<Band> bands{
        ColumnHeads().Add(columns.Heads(
            {"NUMERO CUENTA", "IDENTIFICACIÓN", "APELLIDOS", "NOMBRES", "VALOR", "SECUENCIAL", "TIPO"})),
        GroupHeader("GroupHeader1", "(entity)")
            .OnNewPage()
            .Reprinted()
            .Add(columns.Row({"[.cod_enti]", Memo("[CalNomEntidad]").Span(3)}, 1, kGroupStyle, 5)),
        GroupHeader("GroupHeader2", "(form)")
            .Add(columns.Row({"[form]", Memo("[paymentForm]").Span(3)}, 1, {.bold = true})),
        DataBand("MasterData1", "QryNmAux1")
            .Add(columns.Row({"[.nro_cuen]", "[.cod_empl]", Memo("[gStNomEmpl]").Span(2), "[net]",
                              "[sequence]", "[accountClass]"})),
        GroupFooter("GroupFooter1", "GroupHeader1")
            .Add(columns.Row({Memo("TOTAL ENTIDAD").Span(4), "[entityTotal]"}, 1, kTotalStyle, 5))
            .Add(columns.Row({"TOTAL FUNCIONARIOS", "......[employees]"}, 6, {.bold = true})),
        SummaryBand()
            .Add(columns.Row({Memo("TOTAL NÓMINA....................").Span(4), "[payrollTotal]"}, 3,
                             kGrandTotalStyle, 5))
            .Add(Memo("Número Registros de Detalle [COUNT(MasterData1)]").At(0, 9, 120)),
    };
    return {Signed(Framed(kLetterLandscape, heading, std::move(bands))), ScriptOf<BankListingScript>()};
}

class ChequeScript final : public PayrollScript {
    void SetUp() override {
        // The number and the date are read once, before any cheque, as the date is the same on all
        // of them.
        number_ = Var("gInSecCheque").AsInteger();
        const DateTime date = Var("gDtFecPago").AsDateTime();
        SetText("Day", QString::number(date.Day()));
        SetText("Month", QString::number(date.Month()));
        // For 2024, type B gets 24 and any other type 2024.
        SetText("Year", FormatValue(date, Text("gStTipCheque") == "B" ? "yy" : "yyyy"));
        Expose("number", number_);
        Expose("cheque_net", amount_);

        // One cheque for the employee's whole pay, also when his rows fall in two work centres and so
        // in two groups. Nothing is no cheque, and takes no number.
        BeforePrint("GroupFooter1", [this] {
            // The employee is remembered even when the amount turns out to be zero, so a later
            // group of his is not tried again.
            const bool first = paid_.insert(Value("cod_Empl").AsFloat()).second;
            amount_ = first ? Call("ValorCheque").AsFloat() : 0;
            SetVisible("GroupFooter1", amount_ > 0);
        });
        // Adds 1 for a printed footer and 0 for a hidden one, and only after printing: starting at
        // 1001, the first cheque shows 1001, a hidden one leaves 1002 waiting, and the next cheque
        // takes it.
        AfterPrint("GroupFooter1", [this] { number_ += BandNamed("GroupFooter1").visible; });
    }

    qint64 number_ = 0;
    double amount_ = 0;
    std::set<double> paid_;
};

// The places are those of the pre-printed paper.
ReportDefinition Cheques() {
    const auto field = [](const View& view, double left, double top, double width, double height = 5) {
        return view.At(left, top, width, height).Size(10).AtTop();
    };
    // The cheque is a group footer, so it prints per employee group and not per payroll row. Day,
    // Month and Year are empty here because SetUp fills them by name.
    const Band cheque =
        GroupFooter("GroupFooter1", "GroupHeader1")
            .Add({field("[number]", 85.2, 6.1, 35), field(Memo().Named("Day"), 94.2, 16.1, 10),
                  field(Memo().Named("Month"), 104.8, 16.1, 10), field(Memo().Named("Year"), 116.9, 16.1, 15),
                  field("[cheque_net]", 135.5, 16.1, 40).Format(kAmountMask),
                  field("[CalNomEmpl(true)]", 5.6, 24.9, 140.8),
                  field("[MontoEscrito(cheque_net)]", 22.5, 34.9, 132.3, 10.6)})
            .Height(74.6);
    // The header and data bands print nothing of their own; they form the groups and walk the rows
    // that the footer needs.
    return {Signed({kLetterPortrait,
                    {GroupHeader("GroupHeader1", "cod_Empl"), DataBand("MasterData1", kPayrollRows), cheque,
                     SummaryBand()}}),
            ScriptOf<ChequeScript>()};
}

}  // namespace

// The keys are component names that CatalogueReports also declares.
Family BankPayments() {
    return {{"frxRptRep09", BankListing()}, {"frxRptRep22", Cheques()}};
}

}  // namespace zolmar::vexora::definitions
