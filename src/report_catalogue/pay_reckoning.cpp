/*
 * Turns joined rows of contracts and accounts into one ContractPay per contract, from which the
 * payment questions are answered. Over writes the statement, Take folds its rows into the map and
 * sorts each contract's accounts, and Find, ChequeFor and Selection read the result. Take the
 * selection before any contract looked up alone, because an entry once made keeps its amounts and
 * its ofSelection flag until Clear. Pointers handed out stay good until then too.
 */
#include "report_catalogue/pay_reckoning.h"

#include <algorithm>
#include <set>

#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

// A null sorts after every value, so that an account without a record number is never taken
// before one that has it.
int CompareNullsLast(const Variant& left, const Variant& right) {
    // Null against a value gives 1 - 0 = 1, which sorts later; two nulls give 0, so the next
    // column decides.
    if (left.IsNull() || right.IsNull()) return int{left.IsNull()} - int{right.IsNull()};
    return Compare(left, right);
}

// Every column of the account takes part, so the first account does not depend on the order of the
// rows. Numbers compare as text: "10" comes before "9".
bool Precedes(const PayAccount& left, const PayAccount& right) {
    if (const int record = CompareNullsLast(left.record, right.record); record != 0) return record < 0;
    if (const int type = QString::compare(left.type, right.type); type != 0) return type < 0;
    if (left.entity != right.entity) return left.entity < right.entity;
    if (const int branch = CompareNullsLast(left.branch, right.branch); branch != 0) return branch < 0;
    if (const int number = QString::compare(left.number, right.number); number != 0) return number < 0;
    return QString::compare(left.accountClass, right.accountClass) < 0;
}

}  // namespace

// The order matters: a contract that is not on file has no form either, and would otherwise be
// reported as lacking one. With earnings of 1000 and deductions of 999.996 the net is 0.004, below
// kLeastNetPaid, so it is not paid.
Reason ContractPay::Unpayable() const {
    if (!contractOnFile) return kContractNotFound;
    if (!employeeOnFile) return kEmployeeNotFound;
    if (form.isEmpty()) return WithoutPaymentForm(otherForm);
    return ofSelection && Net() < kLeastNetPaid ? kNetNotPaid : Reason();
}

// Left joins keep a contract whose record, employee or account is missing, and the null columns
// tell Take which. The account types are tested in the join, since a WHERE would drop contracts
// without such an account. Two accounts give two rows with the same amounts.
QString PayReckoning::Over(const QString& contracts) {
    const QString ofContract = " ON %1.COD_EMPR = N.COD_EMPR AND %1.COD_EMPL = N.COD_EMPL";
    return "SELECT N.COD_EMPR, N.COD_EMPL, N.NRO_CONT, N.VAL_INGR, N.VAL_EGRE, K.FOR_PAGO,"
           " K.COD_EMPL AS CONTRACT_ON_FILE, E.COD_EMPL AS EMPLOYEE_ON_FILE, E.APE_EMPL, E.NOM_EMPL,"
           " C.RMT_CUEN, C.TIP_ENTI, C.COD_ENTI, C.COD_SUCU, C.NRO_CUEN, C.CLA_CUEN FROM (" +
           contracts + ") N LEFT JOIN NM_CONTR K" + ofContract.arg("K") +
           " AND K.NRO_CONT = N.NRO_CONT LEFT JOIN BI_EMPLE E" + ofContract.arg("E") +
           " LEFT JOIN NM_CUENT C" + ofContract.arg("C") +
           " AND C.NRO_CONT = N.NRO_CONT AND C.TIP_ENTI IN ('BAN', 'COR')";
}

void PayReckoning::Take(SClientDataSet& rows, bool ofSelection) {
    // Pointers to map entries stay valid while others are inserted.
    std::set<ContractPay*> taken;  // a contract already known keeps what it was
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const Key key{rows["COD_EMPR"].AsInteger(), rows["COD_EMPL"].AsFloat(),
                      Trim(rows["NRO_CONT"].AsString())};
        auto [entry, isNew] = contracts_.try_emplace(key);
        ContractPay& pay = entry->second;
        // Amounts are taken from a contract's first row alone; adding up the rows would double
        // them for two accounts.
        if (isNew) {
            const QString stored = Trim(rows["FOR_PAGO"].AsString());
            const QString form = stored.toUpper();
            // A stored "g" becomes form "G"; "X" leaves the form empty and goes to otherForm; a
            // blank leaves both empty.
            const bool isForm = form.size() == 1 && QStringView(u"GCED").contains(form.front());
            pay = {.company = std::get<0>(key),
                   .employee = std::get<1>(key),
                   .contract = std::get<2>(key),
                   .earnings = rows["VAL_INGR"].AsFloat(),
                   .deductions = rows["VAL_EGRE"].AsFloat(),
                   .contractOnFile = !rows["CONTRACT_ON_FILE"].IsNull(),
                   .form = isForm ? form : QString(),
                   .otherForm = isForm ? QString() : stored,
                   .employeeOnFile = !rows["EMPLOYEE_ON_FILE"].IsNull(),
                   .ofSelection = ofSelection};
            if (pay.employeeOnFile)
                pay.name = Trim(rows["APE_EMPL"].AsString()) + u' ' + Trim(rows["NOM_EMPL"].AsString());
            taken.insert(&pay);
        }
        // Without the test on taken, a second Take would append the same accounts again. A null
        // TIP_ENTI is a contract with no account.
        if (taken.contains(&pay) && !rows["TIP_ENTI"].IsNull())
            pay.accounts.push_back({rows["RMT_CUEN"].Value(), Trim(rows["TIP_ENTI"].AsString()),
                                    rows["COD_ENTI"].AsInteger(), rows["COD_SUCU"].Value(),
                                    Trim(rows["NRO_CUEN"].AsString()), Trim(rows["CLA_CUEN"].AsString())});
    }
    // Sorting waits for the last row, because a contract's rows may be scattered.
    for (ContractPay* pay : taken) std::ranges::sort(pay->accounts, Precedes);
}

const ContractPay* PayReckoning::Find(int company, double employee, const QString& contract) const {
    const auto found = contracts_.find({company, employee, Trim(contract)});
    return found == contracts_.end() ? nullptr : &found->second;
}

// The empty contract sorts first, so the walk starts at the employee's first entry and ends at
// another key. With "01" paying 500 in "C" and "02" paying 300 in "E", forms {"C"} give 500 and
// both give 800. A negative net is not payable, so it never reduces the cheque.
double PayReckoning::ChequeFor(int company, double employee, const QStringList& forms) const {
    double amount = 0;
    for (auto at = contracts_.lower_bound({company, employee, QString()});
         at != contracts_.end() && std::get<0>(at->first) == company && std::get<1>(at->first) == employee;
         ++at)
        if (at->second.ofSelection && at->second.IsPaidIn(forms)) amount += at->second.Net();
    return amount;
}

// Contracts that cannot be paid are included; callers ask Unpayable for the reason.
std::vector<const ContractPay*> PayReckoning::Selection() const {
    std::vector<const ContractPay*> selection;
    for (const auto& [key, pay] : contracts_)
        if (pay.ofSelection) selection.push_back(&pay);
    return selection;
}

}  // namespace zolmar::vexora
