// What the payroll data module needs of the report options form, which stands above it.
#pragma once

#include <QString>

namespace zolmar::vexora {

class ReportOptions {
public:
    // The items of RdgAgrupamientoPor.
    enum Grouping { ByEmployee, ByContract, ByCostCentre };

    virtual ~ReportOptions() = default;

    // Whether any of CBAgruparConceptosstandar, CBAgruparConceptosIdentificacion,
    // ChkAgruparConceptosMail and ChkAgrupaConcJerar is ticked.
    virtual bool GroupsConcepts() const = 0;
    // A Grouping, or -1 while none is chosen.
    virtual int GroupingIndex() const = 0;
    virtual void SetGroupingIndex(int index) = 0;
    // Edit2 and Edit3, as typed.
    virtual QString FirstDateText() const = 0;
    virtual QString LastDateText() const = 0;
};

}  // namespace zolmar::vexora
