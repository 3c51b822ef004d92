// The corrections log NM_INLOG: the employees and pay dates whose payroll was corrected.
#pragma once

namespace zolmar::vexora {

class TDtmNmPreno;

// The three operations are about the employee and date of the current row of QryNmPreno.
class CorrectionsLog {
public:
    explicit CorrectionsLog(TDtmNmPreno& data) : data_(data) {}

    // Adds a row also when there is one already.
    void InsertaLogCorrecciones();
    void BorrarLogCorrecciones();
    bool ExisteLog();

    void QryNmInlogCalcFields();

private:
    TDtmNmPreno& data_;
};

}  // namespace zolmar::vexora
