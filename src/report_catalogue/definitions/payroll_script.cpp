/*
 * Implements what the payroll scripts share: sorting amounts into earnings and deductions,
 * tracking debts, looking up how a contract is paid and publishing amounts to the texts. Start
 * runs first, binds the signature handler and then hands over to the report's own SetUp. Several
 * helpers read variables that an earlier Call has left behind, so the call has to come before the
 * read.
 */
#include "report_catalogue/definitions/payroll_script.h"

#include <QHash>

#include <numeric>

#include "report_catalogue/definitions/frame.h"

namespace zolmar::vexora::definitions {

// The comparison is exact: a lower-case letter, an empty text or one with blanks around it gives
// Other.
ConceptType TypeOfLetter(const QString& letter) {
    if (letter == u'I') return ConceptType::Earning;
    return letter == u'E' ? ConceptType::Deduction : ConceptType::Other;
}

void Totals::Add(ConceptType type, double amount) {
    if (type == ConceptType::Earning) earnings += amount;
    if (type == ConceptType::Deduction) deductions += amount;
}

Totals& Totals::operator+=(const Totals& other) {
    earnings += other.earnings;
    deductions += other.deductions;
    return *this;
}

void DebtBalances::Add(const QString& debt, double balance) {
    const auto known = least_.constFind(debt);
    // Rows of one debt with balances 300, 200 and 100 leave 100, in whatever order they come.
    least_.insert(debt, known == least_.cend() ? balance : std::min(*known, balance));
}

std::optional<double> DebtBalances::Total() const {
    // No debt at all is kept apart from a debt paid off, which gives 0. Debts left at 100 and 50
    // give 150.
    if (least_.isEmpty()) return std::nullopt;
    return std::accumulate(least_.begin(), least_.end(), 0.0);
}

void PayrollScript::Start() {
    // A layout without a signature band gets no handler for it.
    if (Has(kSignatureBand)) BeforePrint(kSignatureBand, [this] { LoadSignatures(); });
    SetUp();
}

void PayrollScript::LoadSignatures() {
    const QString file = Text("gStRutaArchFirmas");
    // With no file named, the view is hidden and nothing is loaded.
    SetVisible(kSignatureView, !file.isEmpty());
    if (!file.isEmpty()) LoadRichText(kSignatureView, file);
}

QString PayrollScript::NameConcept(const QString& function, bool withEntity) const {
    return Call(function, {DataSetName(), withEntity}).AsString();
}

const Payment& PayrollScript::PaymentOfRow() {
    // CalDatoCuenta runs once for each employee and contract, and the variables are read straight
    // after it, before another call can change them. Entries of a std::map stay in place, so the
    // reference returned survives later insertions.
    const auto [entry, isNew] =
        payments_.try_emplace({Value("cod_empl").AsFloat(), Value("nro_cont").AsString()});
    if (isNew) {
        const bool hasAccount = Call("CalDatoCuenta").AsBoolean();
        entry->second = {Text("gStForPago"), hasAccount, Text("gStCuenta").trimmed(),
                         Text("gStClaCuen").trimmed().toUpper()};
    }
    return entry->second;
}

bool PayrollScript::PaymentFormChosen(const QString& form) const {
    static const QHash<QString, QString> kOptions{
        {"G", "gBoConsigna"}, {"C", "gBoCheques"}, {"E", "gBoEfectivo"}, {"D", "gBoDesprendible"}};
    // A letter outside the table, such as "Z" or an empty one, counts as not chosen.
    return kOptions.contains(form) && Option(kOptions[form]);
}

void PayrollScript::SetMoney(QAnyStringView view, double amount) {
    SetAmount(view, amount, kAmountMask, Text("gStCurrency") + u' ');
}

void PayrollScript::ExposeRowAmounts() {
    // The cell of the other type gets an empty value and not a zero.
    Compute("earning", [this] { return Type() == ConceptType::Earning ? Amount() : Variant(); });
    Compute("deduction", [this] { return Type() == ConceptType::Deduction ? Amount() : Variant(); });
}

void PayrollScript::ExposeTotals(const QString& name, const Totals& totals) {
    Expose(name + "_earnings", totals.earnings);
    Expose(name + "_deductions", totals.deductions);
    // Holds a reference, so the totals passed must be a member that lives as long as the script.
    Compute(name + "_net", [&totals] { return totals.Net(); });
}

}  // namespace zolmar::vexora::definitions
