// The calculator of the pay slip held in QryReportePDF. Moving to a row fills PaySlipFields.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class TDtmNmPreno;

struct TRegNeto {
    QString NetoAPag;  // the net pay as money text; empty without rows
    double Valneto = 0;
    double Valdedu = 0;
    double Valdeve = 0;
};

class PaySlipTotals {
public:
    explicit PaySlipTotals(TDtmNmPreno& data) : data_(data) {}

    // Walks all rows. With grouping, each group's total counts once.
    TRegNeto CalculaNeto();
    void ValorFactorIntegral();

    void QryReportePDFAfterScroll();
    void QryReportePDFAfterClose();

private:
    void FindIntegralConcepts();
    void NameConcept();
    void NameEntity(const QString& kind);
    void WriteBalance();
    double CostCentreBalance();
    double RowBalance();
    void WriteAmounts();
    void SumarAcumulados();
    QStringList GroupConditions();
    SClientDataSet& OpenGroup(const QString& select);
    bool IsEarning() const;

    TDtmNmPreno& data_;
    // Unlike the public totals, this never keeps the value of an earlier row.
    double groupTotal_ = 0;
};

}  // namespace zolmar::vexora
