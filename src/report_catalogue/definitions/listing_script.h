// The script of the listings by employee: it names employees and concepts and works out each line.
#pragma once

#include <QHash>

#include <QStringList>

#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {

struct ListingRules {
    enum class Lines { ByRow, ByConcept, AsTheUserChose };
    // How the balances of a concept's rows make that of its line.
    enum class Balances {
        Summed,         // over its debts, each with what its last instalment left
        LowestOfFirst,  // the first row's, or a lower one of a row that repeats the sequence before it
    };

    // Called in this order for each EmployeeHeader.
    QStringList employeeFunctions;
    QString conceptFunction;
    Lines lines = Lines::ByRow;
    Balances balances = Balances::Summed;
};

// Texts may read the row's [earning] and [deduction]; the line's [concept], [quantity], [lineEarning],
// [lineDeduction] and [balance]; and the counts [STotEmp] and [StotDet]. What is no earning is a deduction.
class ListingScript : public PayrollScript {
public:
    explicit ListingScript(ListingRules rules) : rules_(std::move(rules)) {}

protected:
    void SetUp() override;
    // What the balance column shows for a concept that keeps one.
    virtual Variant ShownBalance(double balance) const;

private:
    struct Line {
        QString name;
        bool isEarning = false;
        double quantity = 0;
        double amount = 0;
        std::optional<double> balance;
        Variant sequence;              // of the row before
        QHash<QString, double> debts;  // by contract and sequence
    };

    void AddRow();
    void AddBalance();
    void AddDebt(const QString& debt, double balance);

    ListingRules rules_;
    bool readsQueryBalance_ = false;
    Line line_;
    double earning_ = 0;
    double deduction_ = 0;
    int employees_ = 0;
    int rows_ = 0;
};

}  // namespace zolmar::vexora::definitions
