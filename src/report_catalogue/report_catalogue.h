// The report catalogue: the reports, the datasets and fields that feed them, and their output.
#pragma once

#include <QSet>

#include "payroll_data/payroll_data_module.h"
#include "platform/report/report_engine.h"
#include "report_catalogue/catalogue_context.h"
#include "report_catalogue/catalogue_fields.h"
#include "report_catalogue/catalogue_reports.h"
#include "report_catalogue/left_out.h"
#include "report_catalogue/pay_reckoning.h"

namespace zolmar::vexora {

// Where the dispatcher writes the plain-text payroll sheet and its report reads it.
inline constexpr const char* kPlainSheetPath = R"(C:\Zolmar\Tolh\nm\wrk\Planilla.txt)";

class TDtmRfpre : public CatalogueReports, public CatalogueFields {
public:
    // Needs none of the forms, which do not exist yet.
    explicit TDtmRfpre(TDtmNmPreno& payroll);

    void Connect(CatalogueScreen& screen) { screen_ = &screen; }
    void Connect(CatalogueOptions& options) { options_ = &options; }
    void Connect(SlipMessage& message) { message_ = &message; }
    // Forgets all three, for when they go before the catalogue does.
    void Disconnect();

    // Each is an Error while not connected.
    CatalogueScreen& Screen() const;
    CatalogueOptions& Options() const;
    SlipMessage& Message() const;

    TDtmNmPreno& data;
    // With the export filters and the designer.
    ReportEngine engine;

    // Every account of the company.
    SClientDataSet QryNmCuent;
    // What the payment report being output leaves off; the dispatcher empties it before each report.
    LeftOut leftOut;
    // Who the report being output pays what, how and where; the dispatcher empties it before each
    // report, and a paying branch reckons its selection.
    PayReckoning payments;
    // In memory and always open: the six-month comparative, and the sums by cost centre and concept.
    SClientDataSet CdsRep07;
    SClientDataSet QryNmPreno_Qvt;
    // In memory: what each bank and branch receives, or each employee at one, from the reckoning.
    SClientDataSet CdsNetoBanco;

    ReportDataSet frxQryPreno{"QryNmPreno", &data.QryReportes};
    ReportDataSet frxQryEmpre{"QryGnEmpre", &data.QryEmpresa};
    ReportDataSet frxQryPreno1{"QryNmPreno1", &data.QryNmAux02};
    ReportDataSet frxQryPreno2{"QryNmPreno2", &data.QryNmAux04};
    ReportDataSet frxQryPreno3{"QryNmPreno3", &data.QryNmAux03};
    ReportDataSet frxDtsNmParco{"QryNmParco", &data.QryNmParco};
    ReportDataSet frxCdsRep07{"QryNmPrenoCds", &CdsRep07};
    ReportDataSet frxQryNmAux1{"QryNmAux1", &data.QryNmAux01};
    ReportDataSet frxQryPreno_Qvt{"QryNmPreno", &QryNmPreno_Qvt};
    ReportDataSet frxCdsNetoBanco{"QryNmPreno", &CdsNetoBanco};

    // "P" previews, "R" and "B" print, "D" designs, "E" exports a workbook to `path`; any other
    // action outputs nothing.
    void GenerarReporte(Report& report, const QString& action, const QString& path = {});
    // Fills CdsRep07 from the open report query, which must be ordered by employee and concept.
    // A range of more than six months is an Error.
    void LlenarCdsRep07();
    // The concept that accumulates into the interest concept of QryNmParco, or 0.
    int ConcFactInte();

    // The name must match exactly; one that does not leaves `value` alone.
    void ObtenerVariable(const QString& name, Variant& value);
    // The name ignores case; an unknown one gives no value.
    Variant ObtenerFuncion(const QString& name, const VariantArray& arguments);
    // The payroll dataset that a script means by that name, or null.
    SClientDataSet* ConverTquery(const QString& name) const;
    // Takes the report's range from the options form. An unreadable date keeps its last value, and
    // is reported once for each output.
    void ReadReportDates();

private:
    void DataModuleCreate();
    void ReadDate(const QString& text, DateTime& date, const QString& complaint);
    void ExportWorkbook(const Report& report, const QString& path);

    CatalogueScreen* screen_ = nullptr;
    CatalogueOptions* options_ = nullptr;
    SlipMessage* message_ = nullptr;
    bool handedOver_ = false;
    QSet<QString> complaints_;
};

}  // namespace zolmar::vexora
