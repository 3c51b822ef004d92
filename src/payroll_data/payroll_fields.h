// The state that the screen, the dispatcher, the reports and the mailing share through the
// payroll data module.
#pragma once

#include "payroll_data/report_codes.h"
#include "platform/runtime/variant.h"

namespace zolmar::vexora {

struct PayrollFields {
    // Set by the screen.
    char gTablaUsadaA = 'P';  // a letter of kPayrollTables
    bool gBoPerMous = false;  // the user may not change the rows of their own employee record
    int gIntCod_arbo = 0;     // the tree last loaded into the tree view

    // Set at every company change.
    QString gStDigfDian;           // flag Z0000017
    QString gStDigiProtc;          // flag Z0000143
    QString gStDigiDesSueldo;      // flag Z0000191
    bool gBoDigiMarvosta = false;  // flag Z0000008
    bool gBoDigRuv = false;        // flag Z0000224
    QString gStCurrency;

    // The options of the report being run.
    DateTime gFecDesd, gfecHast;
    bool gBoCheques = false, gBoEfectivo = false, gBoConsigna = false, gBoDesprendible = false;
    bool gBoAlfabeticoCf = false;  // include the fixed concepts
    bool gBoFecAnti = false;       // show the seniority date
    bool gBoIncluyeSalto = false;  // a page for each group
    bool gBoOrdernarJerarquico = false;
    bool gBoIncluyeFirmas = false;
    bool gBoAgrupa = false;  // group the pay slip's concepts
    bool gBoSaldo = false;   // print balances

    // Set by the data module.
    double gCodEmpl = 0;        // the employee last validated, or the one a summary is at
    int gInQryRecordCount = 0;  // the rows of QryReportes when it was last opened
    QString gStObsRete;         // the withholding remark last found
    QString gStCodUsuaAux;
    QString gStQryHicar, gStQryHvint;  // first statements of QryNmHicar and QryBiHvint, to restore them
    ReportCodes gRegReporte;
};

// What is worked out for the current row of QryReportePDF.
struct PaySlipFields {
    int gInSalInte = 0;  // the integral-salary concept
    int gInFacInte = 0;  // the concept that accumulates into it
    double gExvalFactori = 0, gExValSuelInt = 0;
    int gSmCodConc = 0, gSmSecConc = 0;
    QString gStNomconce, gstSaldo;
    double gExValDevengado = 0, gEXValDeducido = 0, gsmCantid = 0;
    // The same three over the row's group.
    double gExDevTotaConc = 0, gExDedTotaConc = 0;
    Variant gVrCanTotaConc;

    // Free for whoever loads the pay slip.
    double gValSaldoAux = 0, gValSaldoFin = 0, gExTotalDeducido = 0, gExSalTotaConc = 0;
    double gExDevengado = 0, gExDeducido = 0, gDoValorNeto = 0, gExcanacum = 0;
    QString gStSueldo, gStTablaPdf;
};

}  // namespace zolmar::vexora
