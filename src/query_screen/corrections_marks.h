// Paints red the code of an employee who is in the corrections log, and serves the log's buttons.
#pragma once

#include "payroll_data/payroll_data_module.h"
#include "query_screen/record_panel.h"

namespace zolmar::vexora {

class CorrectionsMarks : public QObject {
public:
    CorrectionsMarks(TDtmNmPreno& data, RecordPanel& panel);

    // The employees of the current company known to be in the log; the server is not asked for them again.
    QStringList gLstLog;

    // For the row that has become current.
    void SetupControlLog();

private:
    int BuscarListaLog() const;
    void InsertaListaLog() { gLstLog << Employee(); }
    void BorrarListaLog() { gLstLog.removeOne(Employee()); }
    void BuscarLogCorrecciones();
    void SpdBttnInsertaLogClick();
    void SpdBttnBorrarLogClick();
    void SpdBttnConsultaLogClick();
    QString Employee() const { return data_.QryNmPreno["cod_empl"].AsString(); }
    void Mark(bool marked);

    TDtmNmPreno& data_;
    DataEdit& DBECodEmpl;
};

}  // namespace zolmar::vexora
