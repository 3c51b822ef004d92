// What the payroll sheet and the workbooks ask about a row, in the current company.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class TDtmNmPreno;

struct PersonName {
    QString given, surname;

    QString GivenNameFirst() const { return (given + u' ' + surname).trimmed(); }
    QString SurnameFirst() const { return surname + u' ' + given; }
};
// A missing employee has the surname "NO EXISTE EN BASE DE DATOS".
PersonName EmployeeName(TDtmNmPreno& data, double employee);

// Both are empty for a missing concept.
struct ConceptFacts {
    QString name;
    QString type;  // "I" earning, "E" deduction
};
ConceptFacts FactsOfConcept(TDtmNmPreno& data, int code);

// By the accumulation date of the current row, both limits included.
bool IsWithinReportDates(const TDtmNmPreno& data, const SClientDataSet& rows);

}  // namespace zolmar::vexora
