/*
 * Works out what a contract earns and owes in one fortnight, as a list of lines sorted by concept.
 * PayLines drops contracts that do not cover the whole fortnight and hands the rest to a
 * Liquidation, which serves for a single calculation. Wages come first because they build up the
 * base for contributions, tax and the severance provision. The reckoning is in Colombian pesos,
 * and a line is converted as it is added. Chance is seeded from the contract and the period, so a
 * fortnight comes out the same whenever it is worked out.
 */
#include "platform/server/sample/pay_lines.h"

#include <cmath>

#include "platform/server/sample/dice.h"

namespace zolmar::sample {
namespace {

constexpr int kDays = 15;
constexpr double kHoursAMonth = 220;
constexpr int kInstalments = 48;
// Pesos a fortnight that pay no tax.
constexpr double kTaxFree = 3'300'000;

struct LegalAmounts {
    int minimumWage;
    int transport;
};

// The last day of the fortnight decides, so the new amounts start with the first half of January
// 2026.
LegalAmounts LegalAmountsOn(QDate day) {
    return day >= kRaiseDate ? LegalAmounts{1'750'905, 249'095} : LegalAmounts{1'423'500, 200'000};
}

// Works in Colombian pesos.
class Liquidation {
public:
    Liquidation(const Company& company, const Contract& contract, Fortnight period)
        : company_(company),
          contract_(contract),
          period_(period),
          salary_(contract.SalaryOn(period.To())),
          legal_(LegalAmountsOn(period.To())),
          dice_{company.code, contract.employee, contract.number.toInt(), period.month.year(),
                period.NumberInYear()} {}

    // Callable only on a temporary, because it moves the lines out and leaves the object spent.
    std::vector<PayLine> Lines() && {
        if (contract_.scheme == PayScheme::Apprentice) {
            Add(kApprenticeSupport, salary_ / 2, kDays);
        } else {
            Wages();
            Allowances();
            Contributions();
            Commitments();
            if (company_.code == kFlaggedCompany) Add(kSeveranceProvision, wages_ / 12);
        }
        std::ranges::sort(lines_, {}, &PayLine::code);
        return std::move(lines_);
    }

private:
    // The reference lasts only until the next Add, which may move the lines. The total starts out
    // equal to the amount, and contributions and loans replace it.
    PayLine& Add(ConceptCode code, double pesos, double quantity = 0) {
        const double amount = company_.Money(pesos);
        return lines_.emplace_back(PayLine{code, amount, quantity, amount});
    }

    // The base keeps the unrounded pesos, whatever the company's currency.
    void AddWage(ConceptCode code, double pesos, double quantity = 0) {
        wages_ += pesos;
        Add(code, pesos, quantity);
    }

    // Hours come in halves, from 2 up to `mostHours`. On a salary of 2'200'000 an hour is worth
    // 10'000, so 6 hours at 1.25 pay 75'000.
    void AddHours(ConceptCode code, int chance, int mostHours, double rate) {
        if (!dice_.Percent(chance)) return;
        const double hours = dice_.Between(4, 2 * mostHours) / 2.0;
        AddWage(code, salary_ / kHoursAMonth * rate * hours, hours);
    }

    void Wages() {
        if (contract_.scheme == PayScheme::Integral) {
            // Only the 70% enters the base. A salary of 28'600'000 gives 10'010'000 of wages and
            // 4'290'000 of benefits factor, with no extra hours or bonus.
            AddWage(kIntegralSalary, salary_ / 2 * 0.7, kDays);
            Add(kBenefitsFactor, salary_ / 2 * 0.3, kDays);
            return;
        }
        AddWage(kSalary, salary_ / 2, kDays);
        const bool shifts = DepartmentOf(contract_.PositionOn(period_.To())).worksShifts;
        AddHours(kOvertime, shifts ? 90 : 40, 14, 1.25);
        AddHours(kNightWork, shifts ? 80 : 0, 36, 0.35);
        AddHours(kHolidayWork, shifts ? 50 : 10, 16, 1.8);
        if (dice_.Percent(shifts ? 25 : 60)) AddWage(kBonus, 5'000 * dice_.Between(10, 70));
    }

    void Allowances() {
        // Transport is paid up to and including two minimum wages, 3'501'810 since the raise. It
        // is added outside the base, like the fixed pay below.
        if (salary_ <= 2 * legal_.minimumWage) Add(kTransport, legal_.transport / 2.0, kDays);
        // fixedPay is read in this order, and `at` moves on even when an entry is zero, so a
        // missing allowance does not shift the others.
        for (int at = 0; const ConceptCode code : {kMeals, kPhone, kTravel})
            if (const int monthly = contract_.fixedPay[at++]; monthly > 0) Add(code, monthly / 2.0, kDays);
    }

    void AddContribution(ConceptCode code, double rate, const QString& fundKind) {
        PayLine& line = Add(code, wages_ * rate, kDays);
        line.total = company_.Money(wages_);
        line.thirdParty = contract_.ThirdPartyOf(fundKind);
    }

    void Contributions() {
        AddContribution(kHealth, 0.04, "EPS");
        AddContribution(kPension, 0.04, "AFP");
        if (salary_ >= 4 * legal_.minimumWage) AddContribution(kSolidarity, 0.01, "AFP");
        if (contract_.scheme == PayScheme::Integral) AddContribution(kVoluntaryPension, 0.05, "AFP");
        // The tax is rounded to thousands before the test, so a tiny excess gives no line, nor do
        // wages under the limit. Wages of 10'010'000 exceed it by 6'710'000; 19% is 1'274'900,
        // which becomes 1'275'000.
        if (const double tax = std::round((wages_ - kTaxFree) * 0.19 / 1'000) * 1'000; tax > 0) {
            PayLine& line = Add(kWithholding, tax);
            line.thirdParty = kTaxOffice;
            line.remark = "PROCEDIMIENTO 1 RTE 19% SOBRE EL EXCESO";
        }
    }

    // A loan is renewed as soon as it is paid off.
    void AddInstalment(ConceptCode code, int monthly, int thirdParty) {
        if (monthly == 0) return;
        // Goes up by one each fortnight, also across the new year, and returns to 0 after 47. The
        // employee and the concept shift the start, so loans do not all run in step.
        const int paid =
            (period_.month.year() * 24 + period_.NumberInYear() + contract_.employee + code) % kInstalments;
        PayLine& line = Add(code, monthly / 2.0, 1);
        // With none paid, 48 instalments are owed, and with 47 paid, one. At 50'000 each, a new
        // loan shows 2'400'000.
        line.total = std::round(line.amount * (kInstalments - paid) * 100) / 100;
        line.thirdParty = thirdParty;
        line.instalment = paid + 1;
        line.remark = QString("CUOTA %1 DE %2").arg(line.instalment).arg(kInstalments);
    }

    void Commitments() {
        AddInstalment(kLoan, contract_.loanInstalment, 0);
        AddInstalment(kBankLoan, contract_.bankLoanInstalment, EntitiesOf("BAN").front().thirdParty);
        if (contract_.saves) Add(kSavings, salary_ * 0.015).thirdParty = kSavingsFund;
        if (contract_.hasFuneralPlan) Add(kFuneralPlan, 9'750).thirdParty = kFuneralHome;
        if (contract_.inUnion) Add(kUnionDues, salary_ * 0.005).thirdParty = kUnion;
        if (contract_.employee == kUnknownThirdParty) {
            PayLine& line = Add(kGarnishment, salary_ * 0.06);
            line.thirdParty = kMissingThirdParty;
            line.remark = "OFICIO 1482 DEL JUZGADO 12 CIVIL";
        }
    }

    const Company& company_;
    const Contract& contract_;
    const Fortnight period_;
    const double salary_;
    const LegalAmounts legal_;
    Dice dice_;
    double wages_ = 0;  // what contributions and tax are worked out on
    std::vector<PayLine> lines_;
};

}  // namespace

// Someone hired on the 2nd has no lines until the second half of the month; someone who leaves on
// the last day of a fortnight still has them.
std::vector<PayLine> PayLines(const Company& company, const Contract& contract, Fortnight period) {
    const bool employed =
        contract.hired <= period.From() && (contract.left.isNull() || contract.left >= period.To());
    if (!employed || contract.employee == kWithoutPayroll) return {};
    return Liquidation(company, contract, period).Lines();
}

}  // namespace zolmar::sample
