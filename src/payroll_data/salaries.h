// The salaries of a contract that reports ask for, in the current company.
#pragma once

#include "platform/runtime/date_time.h"

namespace zolmar::vexora {

class TDtmNmPreno;

class Salaries {
public:
    explicit Salaries(TDtmNmPreno& data) : data_(data) {}

    // The basic salary in force on the date; without history, that of the contract if it is active.
    double UltimoSueldo(double employee, const QString& contract, DateTime date);
    // The integrated daily salary of the two-month period before the date's own, or 0.
    double ObtenerSDI(double employee, const QString& contract, DateTime date);
    // The capped contribution base over the report's dates, or `basicSalary` when there is none.
    // `text` gets it rounded to whole units.
    double CalculaSueldoImponible(double employee, const QString& contract, double basicSalary,
                                  QString& text);

private:
    int ConsultarSaDin(double employee, const QString& contract, DateTime date);
    double ConceptTotal(double employee, const QString& contract, int conceptCode);
    double ContributionCap();

    TDtmNmPreno& data_;
};

}  // namespace zolmar::vexora
