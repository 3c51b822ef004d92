// What a pay slip looks up for each employee.
#pragma once

#include "platform/runtime/date_time.h"

namespace zolmar::vexora {

class TDtmNmPreno;

class PaySlipQueries {
public:
    explicit PaySlipQueries(TDtmNmPreno& data) : data_(data) {}

    // Brings accounts, entities, branches and the employee to the current row of QryReportes. Unless
    // `again`, a look-up already open on the same contract keeps its answer, as ReConsultarQry does.
    void AbrirQuerysDesprendible(bool again = true);
    // The contract's position as code and name; empty when there is no such contract.
    QString BuscarCargo(int company, double employee, const QString& contract);
    // The remark of a withholding row, from "RTE" on; empty for any other concept.
    QString ObservacionRetencion(double employee, const QString& contract, DateTime date, int conceptCode);

private:
    TDtmNmPreno& data_;
};

}  // namespace zolmar::vexora
