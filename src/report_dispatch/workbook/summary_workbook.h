// The general payroll summary as a workbook, by concept or by employee.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class SpreadsheetApplication;
class TDtmNmPreno;

struct SummaryRequest {
    bool byConcept = false;   // ChckBxResumen03
    bool byEmployee = false;  // ChckBxResumen06; one sheet holds one summary, so it yields to the other
    QString title;
    // The rows of a company with summaries of its own; without them the report query is read.
    SClientDataSet* QryNmPreno_Qvt = nullptr;
    int gInCountEmpl = 0;
    bool gBoMuestraRegQBE = false;
};

class SummaryWorkbook {
public:
    SummaryWorkbook(TDtmNmPreno& data, SummaryRequest request) : data_(data), request_(std::move(request)) {}

    // Builds the workbook and hands it to the user.
    void ExportarExcel();

    void Encabezado(SpreadsheetApplication& sheet);
    // These two read the report query, with one row for each concept or employee.
    void CuerpoReporteConcepto(SpreadsheetApplication& sheet);
    void CuerpoReporteEmpleado(SpreadsheetApplication& sheet);
    // These two add up the rows of QryNmPreno_Qvt that lie within the report's dates.
    void CuerpoReporteConcepto_QVT(SpreadsheetApplication& sheet);
    void CuerpoReporteEmpleado_QVT(SpreadsheetApplication& sheet);

private:
    TDtmNmPreno& data_;
    SummaryRequest request_;
};

}  // namespace zolmar::vexora
