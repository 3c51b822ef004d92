// The script of the listings by employee: it names employees and concepts and works out each line.
#pragma once

#include <QStringList>

#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {

struct ListingRules {
    enum class Lines { ByRow, ByConcept, AsTheUserChose };

    // Called in this order for each EmployeeHeader.
    QStringList employeeFunctions;
    QString conceptFunction;
    Lines lines = Lines::ByRow;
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
        DebtBalances debts;  // by contract and sequence
    };

    void AddRow();
    void AddBalance();

    ListingRules rules_;
    bool readsQueryBalance_ = false;
    Line line_;
    double earning_ = 0;
    double deduction_ = 0;
    int employees_ = 0;
    int rows_ = 0;
};

}  // namespace zolmar::vexora::definitions
