/*
 * Works out the figures of an employee listing as its rows go by. SetUp settles whether a line
 * stands for one row or for a concept's rows, and that decides both which band shows and when
 * line_ is cleared. AddRow then fills line_ the same way in either case.
 */
#include "report_catalogue/definitions/listing_script.h"

#include "platform/runtime/formats.h"

namespace zolmar::vexora::definitions {

void ListingScript::SetUp() {
    using enum ListingRules::Lines;
    const bool userGroups = Option("gBoAgrConc");
    const bool grouped = rules_.lines == ByConcept || (rules_.lines == AsTheUserChose && userGroups);
    readsQueryBalance_ = userGroups && HasField("saldo");
    SetVisible("MasterData1", !grouped);
    if (rules_.lines != ByRow) SetVisible("ConceptFooter", grouped);

    Expose("earning", earning_);
    Expose("deduction", deduction_);
    Expose("STotEmp", employees_);
    Expose("StotDet", rows_);
    Compute("concept", [this] { return line_.name; });
    Compute("quantity", [this] { return line_.quantity; });
    Compute("lineEarning", [this] { return line_.isEarning ? line_.amount : Variant(); });
    Compute("lineDeduction", [this] { return line_.isEarning ? Variant() : line_.amount; });
    Compute("balance", [this] {
        // Rounded before ShownBalance tests it, so a remainder of 0.001 counts as 0 and stays
        // blank unless gBoSaldoNeg is set.
        const std::optional<double> balance = line_.debts.Total();
        return balance ? ShownBalance(RoundTo(*balance, 2)) : Variant();
    });

    BeforePrint("EmployeeHeader", [this] {
        ++employees_;
        for (const QString& function : rules_.employeeFunctions) Call(function, {false});
    });
    // Registered before AddRow: without groups both hang on MasterData1, and the clearing has to
    // come first. Quantities of 10 and 5 give 15 on a concept's line, but 10 and then 5 by row.
    BeforePrint(grouped ? "ConceptHeader" : "MasterData1", [this] { line_ = {}; });
    BeforePrint("MasterData1", [this] { AddRow(); });
}

Variant ListingScript::ShownBalance(double balance) const {
    return balance > 0 || Option("gBoSaldoNeg") ? balance : Variant();
}

void ListingScript::AddRow() {
    line_.name = NameConcept(rules_.conceptFunction).simplified();
    line_.isEarning = Type() == ConceptType::Earning;
    line_.quantity += Value("can_acum").AsFloat();
    line_.amount += Amount();
    earning_ = line_.isEarning ? Amount() : 0;
    deduction_ = line_.isEarning ? 0 : Amount();
    ++rows_;
    if (Option("gBoSaldos") && KeepsBalance()) AddBalance();
}

// Without a balance from the query, a total of 1000 less this row's 200 leaves 800. The slash in
// the key keeps contract 1 with sequence 23 apart from contract 12 with sequence 3.
void ListingScript::AddBalance() {
    const double balance =
        readsQueryBalance_ ? Value("saldo").AsFloat() : Value("val_tota").AsFloat() - Amount();
    const Variant sequence = HasField("sec_conc") ? Value("sec_conc") : Variant();
    line_.debts.Add(Value("nro_cont").AsString() + u'/' + sequence.AsString(), balance);
}

}  // namespace zolmar::vexora::definitions
