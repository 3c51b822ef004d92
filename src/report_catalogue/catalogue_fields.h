// The fields through which the rest of the module, and the script functions, speak to the reports.
// Most are report variables of the same name.
#pragma once

#include "platform/runtime/date_time.h"

namespace zolmar::vexora {

struct CatalogueFields {
    // Set by the dispatcher for every run.
    DateTime gDtFecInic, gDtFecFina;
    QString gStDescrRpt;                         // the description that follows the title
    QString gStTradProg;                         // the payroll table as titles name it
    QString gStTabla;                            // and as statements do: "nm_preno"
    QString gStNit;                              // the label of the company's tax number
    QString gStNomCon1, gStNomCon2, gStNomCon3;  // names of the fixed concepts
    bool gBoSaldos = false;
    bool gBoSaldoNeg = false;
    bool gBoSueBasi = false;     // the pay slip leaves the salary out
    bool gBoSoloPagina = false;  // a pay slip takes a whole page
    bool gBoIncArea = false;     // the pay slip names the risk area

    // Set by the dispatcher for the reports that read them.
    QString gStRutaArchFirmas;  // empty for no signatures
    DateTime gDtFecPago;
    int gInSecCheque = 0;  // the number of the first cheque
    QString gStTipCheque;  // "A" or "B"
    bool gBoAgrupaContr = false;
    bool gBoAgrConc = false;
    bool gBoSueldoDia = false;
    bool gBoNroAfiliacion = false;
    bool gBoPrintEncyPie = false;   // print page header and footer
    bool gBoMuestraRegQBE = false;  // print the number of rows selected
    int gDoNumNive = 0;             // how many levels of the tree print
    int gInCountEmpl = 0;

    // Set at every company change.
    QString gStNroNit;
    int gInFactInte = 0;

    // Set by the options form.
    bool gBlNomTer = false;  // name the third party with the concept

    // Left by the script functions: the employee,
    QString gStNomEmpl, gStCodInte, gStRelEmpl, gStTipDocu, gStNomTipDocu;
    // three caption lines of label, code and name,
    QString gStCodLca1, gStCodCar1, gStCodNca1;
    QString gStCodLca2, gStCodCar2, gStCodNca2;
    QString gStCodLca3, gStCodCar3, gStCodNca3;
    // the contract,
    QString gStCodCarg, gStNomCarg, gStCodCcos, gStNomCcos, gStNomArea, gStNumProt, gStNomProt;
    double gDoSueBasi = 0, gDoConFij1 = 0, gDoConFij2 = 0, gDoConFij3 = 0, gExTotalFijos = 0;
    // how it is paid,
    QString gStForpago;   // "G" deposit, "C" cheque, "E" cash, "D" pay slip
    QString gStForPago1;  // the same, and "Z" for a deposit to an account on file
    QString gStCuenta, gStClaCuen, gStNomEnti, gStNomSucu, gStLblCons;
    // the concept
    QString gStNomConc;
    QString gStTipConc;    // "I" earning, "E" deduction
    QString gStRestSaldo;  // "S" when it carries a balance
    double gDoSalNove = 0;
    // and the earnings and deductions last added up.
    double gDbTotIngr = 0, gDbTotEgre = 0;
};

}  // namespace zolmar::vexora
