// The base of the reports' scripts: the signature box, and the conventions they all follow.
#pragma once

#include <QHash>

#include <map>
#include <optional>

#include "platform/report/script.h"

namespace zolmar::vexora::definitions {

inline constexpr const char* kAmountMask = "#,##0.00";

enum class ConceptType { Earning, Deduction, Other };

// "I" is an earning and "E" a deduction.
ConceptType TypeOfLetter(const QString& letter);

struct Totals {
    double earnings = 0;
    double deductions = 0;

    double Net() const { return earnings - deductions; }
    // An amount of another type counts nowhere.
    void Add(ConceptType type, double amount);
    Totals& operator+=(const Totals& other);
};

// What is left to pay on the debts of one printed line: of each debt, the smallest val_tota - val_acum
// of its rows, which is what its last instalment left; summed over the line's debts. A debt is one
// contract's loan of one concept under one sequence, so two loans of a concept are both owed.
class DebtBalances {
public:
    void Add(const QString& debt, double balance);
    std::optional<double> Total() const;

private:
    QHash<QString, double> least_;
};

// How a contract is paid.
struct Payment {
    QString form;
    bool hasAccount = false;
    QString account;
    QString accountClass;
};

class PayrollScript : public ReportScript {
protected:
    // Binds the report's own handlers and variables, before the first page.
    virtual void SetUp() {}

    bool Option(const QString& variable) const { return Var(variable).AsBoolean(); }
    QString Text(const QString& variable) const { return Var(variable).AsString(); }
    // val_acum of the current row.
    double Amount() const { return Value("val_acum").AsFloat(); }

    // Names the current row's concept with CalNomConc, or another function that takes its arguments.
    QString NameConcept(const QString& function = "CalNomConc", bool withEntity = false) const;
    // These two speak of the concept last named, but a row shown under another concept's code than
    // its own carries its own concept's type, which its amount keeps.
    ConceptType Type() const {
        return TypeOfLetter(HasField("tip_prop") ? Value("tip_prop").AsString().trimmed()
                                                 : Text("gStTipConc"));
    }
    bool KeepsBalance() const { return Text("gStRestSaldo") == "S"; }
    // That of the current row's contract, from CalDatoCuenta.
    const Payment& PaymentOfRow();
    // Whether the user chose that payment form: "G", "C", "E" or "D".
    bool PaymentFormChosen(const QString& form) const;

    // The company's currency symbol, a blank and the amount.
    void SetMoney(QAnyStringView view, double amount);
    // Lets texts read the row's amount as [earning] or [deduction], by the concept last named.
    void ExposeRowAmounts();
    // Lets texts read [name_earnings], [name_deductions] and [name_net].
    void ExposeTotals(const QString& name, const Totals& totals);

private:
    void Start() final;
    void LoadSignatures();

    std::map<std::pair<double, QString>, Payment> payments_;  // by employee and contract
};

}  // namespace zolmar::vexora::definitions
