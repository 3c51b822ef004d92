// The sample's companies, with their settings and calendar.
#pragma once

#include "platform/server/sample/row_writer.h"
#include "platform/server/sample/sample_payroll.h"

namespace zolmar::sample {

inline const QDate kPreRunMonth(2026, 3, 1);
inline const QDate kRaiseDate(2026, 1, 1);

enum Prototype { kFixedPayPrototype = 5, kOwnLinePrototype = 7, kProvisionsPrototype = 9 };

struct Country {
    int code;  // also its currency's
    QString currency;
    QString symbol;
    QString taxLabel;  // empty for "NIT"
    double perPeso;
};

struct Company {
    CompanyCode code;
    QString name;
    Country country;
    QString foreignTaxNumber;         // in digits alone, since the listings print it as a number
    std::vector<VariantArray> flags;  // code and value
    SampleSize size;

    // Colombian pesos in the company's own money: whole at home, with cents abroad.
    double Money(double pesos) const;
    QDate FirstMonth() const { return kPreRunMonth.addMonths(1 - size.months); }
    bool IsHistory(QDate month) const { return size.months >= 3 && month == FirstMonth(); }
    Constants Key() const { return {{"cod_empr", +code}}; }
};

struct Fortnight {
    QDate month;  // its first day
    int half;     // 1 or 2

    QDate From() const { return month.addDays(half == 1 ? 0 : 15); }
    QDate To() const { return month.addDays(half == 1 ? 14 : month.daysInMonth() - 1); }
    int NumberInYear() const { return 2 * (month.month() - 1) + half; }
};

std::vector<Company> Companies(SampleSize mainSize);
void WriteCompany(Database& database, const Company& company);

}  // namespace zolmar::sample
