// Who is paid what, how and into which account, decided once for the contracts of a run's
// selection. Every report that pays, or shows the account that pays, reads it, so that each
// contract is paid once, to one account, and the paying reports add up to the positive nets.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <tuple>
#include <vector>

#include "platform/data/client_dataset.h"
#include "report_catalogue/left_out.h"

namespace zolmar::vexora {

// A bank ("BAN") or savings-corporation ("COR") account of a contract.
struct PayAccount {
    Variant record;  // rmt_cuen, which may be null
    QString type;
    int entity = 0;
    Variant branch;
    QString number;
    QString accountClass;
};

struct ContractPay {
    int company = 0;
    double employee = 0;
    QString contract;
    double earnings = 0;
    double deductions = 0;
    bool contractOnFile = false;
    // Of the contract, in capitals as the suite compares it: "G" deposit, "C" cheque, "E" cash, "D" pay
    // slip; empty when it names none of them.
    QString form;
    // What the contract names in place of a form, when that is neither nothing nor a form.
    QString otherForm;
    bool employeeOnFile = false;
    QString name;  // surnames first; empty when the employee is not on file
    // In the order that puts the paying account first: record number (a null one last), type, entity,
    // branch (a null one last), number and class, compared alike on every engine.
    std::vector<PayAccount> accounts;
    // False for a contract looked up alone, outside any selection: its amounts are not known.
    bool ofSelection = false;

    double Net() const { return earnings - deductions; }
    // The one account to which it is paid, and which its slip names; null when it has none.
    const PayAccount* Account() const { return accounts.empty() ? nullptr : &accounts.front(); }
    // Why nothing can be paid to it, in the clerk's words; empty when something can. Nothing is paid
    // by guessing a form.
    Reason Unpayable() const;
    bool IsPayable() const { return Unpayable().IsEmpty(); }
    // Paid by deposit, to an account it has.
    bool IsDeposited() const { return IsPayable() && form == u'G' && Account(); }
    // Paid, by a cheque of its employee, in a run for those forms.
    bool IsPaidIn(const QStringList& forms) const { return IsPayable() && forms.contains(form); }
};

class PayReckoning {
public:
    // The statement that Take reads, over `contracts`, a statement whose rows are contracts with
    // the columns COD_EMPR, COD_EMPL, NRO_CONT, VAL_INGR and VAL_EGRE.
    static QString Over(const QString& contracts);
    // Reads the open rows of that statement, ordered or not.
    void Take(SClientDataSet& rows, bool ofSelection);
    void Clear() { contracts_.clear(); }

    const ContractPay* Find(int company, double employee, const QString& contract) const;
    // What a cheque to the employee pays: the nets of the contracts that are paid in one of `forms`
    // and can be paid.
    double ChequeFor(int company, double employee, const QStringList& forms) const;
    // The contracts of the selection, by company, employee and contract.
    std::vector<const ContractPay*> Selection() const;

private:
    using Key = std::tuple<int, double, QString>;
    std::map<Key, ContractPay> contracts_;
};

}  // namespace zolmar::vexora
