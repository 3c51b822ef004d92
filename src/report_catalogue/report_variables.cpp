// The variables that a report's texts and script may ask for.
#include <QHash>

#include "platform/runtime/formats.h"
#include "report_catalogue/functions/variable_rules.h"

namespace zolmar::vexora {
namespace {

// A reader that gives no value leaves the variable as it was.
using Reader = std::function<Variant(TDtmRfpre&)>;

// The member may be a field or a method of the payroll module, as std::invoke takes either. It is
// read when a report asks for it, so the report gets the current value rather than the one from
// when the table was built. The lambda returns a copy, so nothing refers back into the module.
Reader OfPayroll(auto member) {
    return [member](TDtmRfpre& catalogue) { return std::invoke(member, catalogue.data); };
}

// Screen() is called inside the lambda, at each question, because the table is built without any
// catalogue. While no screen is connected, its Error is therefore raised only for a report that
// asks for one of these names.
Reader OfScreen(auto member) {
    return [member](TDtmRfpre& catalogue) { return std::invoke(member, catalogue.Screen()); };
}

// Works as OfScreen does, with Options(): the answer follows the state of the options at the
// moment of asking, and asking without a connected form is an Error.
Reader OfOptions(auto member) {
    return [member](TDtmRfpre& catalogue) { return std::invoke(member, catalogue.Options()); };
}

// For answers that must be worked out. Each question gets a VariableRules of its own that lives
// for that one call, so a rule can keep nothing in the object for the next question; what must
// last belongs in the catalogue.
Reader Rule(auto member) {
    return [member](TDtmRfpre& catalogue) { return std::invoke(member, VariableRules(catalogue)); };
}

// The key is the name as reports write it, and the member behind it may be spelt differently:
// gStForPago reads gStForpago, gInFacInte reads gInFactInte, gBoSaltoPag reads gBoIncluyeSalto.
// Renaming a key raises no error, since ObtenerVariable passes over an unknown name; the report
// just keeps its old value. A bare member pointer is enough for what the catalogue itself holds,
// because std::function can call it with the catalogue. Two names may share a member, as
// gStCurrency and gCurrency do, but a name listed twice would keep its last reader.
const QHash<QString, Reader> kVariables{
    {"gDtFecInic", &TDtmRfpre::gDtFecInic},
    {"gDtFecFina", &TDtmRfpre::gDtFecFina},
    {"gStDescrRpt", &TDtmRfpre::gStDescrRpt},
    {"gStTipConc", &TDtmRfpre::gStTipConc},
    {"gStCodInte", &TDtmRfpre::gStCodInte},
    {"gStTradProg", &TDtmRfpre::gStTradProg},
    {"gBoSaldos", &TDtmRfpre::gBoSaldos},
    {"gStCodLca1", &TDtmRfpre::gStCodLca1},
    {"gStCodLca2", &TDtmRfpre::gStCodLca2},
    {"gStCodLca3", &TDtmRfpre::gStCodLca3},
    {"gStCodCar1", &TDtmRfpre::gStCodCar1},
    {"gStCodCar2", &TDtmRfpre::gStCodCar2},
    {"gStCodCar3", &TDtmRfpre::gStCodCar3},
    {"gStCodNca1", &TDtmRfpre::gStCodNca1},
    {"gStCodNca2", &TDtmRfpre::gStCodNca2},
    {"gStCodNca3", &TDtmRfpre::gStCodNca3},
    {"gBoAgrConc", &TDtmRfpre::gBoAgrConc},
    {"gStNomEmpl", &TDtmRfpre::gStNomEmpl},
    {"gDoSueBasi", &TDtmRfpre::gDoSueBasi},
    {"gDoNumNive", &TDtmRfpre::gDoNumNive},
    {"gStNumProt", &TDtmRfpre::gStNumProt},
    {"gStNomProt", &TDtmRfpre::gStNomProt},
    {"gStForPago", &TDtmRfpre::gStForpago},
    {"gStForPago1", &TDtmRfpre::gStForPago1},
    {"gStCuenta", &TDtmRfpre::gStCuenta},
    {"gStClaCuen", &TDtmRfpre::gStClaCuen},
    {"gStNomEnti", &TDtmRfpre::gStNomEnti},
    {"gStNomSucu", &TDtmRfpre::gStNomSucu},
    {"gStCodCcos", &TDtmRfpre::gStCodCcos},
    {"gStNomCcos", &TDtmRfpre::gStNomCcos},
    {"gBoSueBasi", &TDtmRfpre::gBoSueBasi},
    {"gStCodCarg", &TDtmRfpre::gStCodCarg},
    {"gStNomCarg", &TDtmRfpre::gStNomCarg},
    {"gInFacInte", &TDtmRfpre::gInFactInte},
    {"gDoSalNove", &TDtmRfpre::gDoSalNove},
    {"gStRestSaldo", &TDtmRfpre::gStRestSaldo},
    {"gBoSoloPagina", &TDtmRfpre::gBoSoloPagina},
    {"gDbTotIngr", &TDtmRfpre::gDbTotIngr},
    {"gDbTotEgre", &TDtmRfpre::gDbTotEgre},
    {"gDtFecPago", &TDtmRfpre::gDtFecPago},
    {"gInSecCheque", &TDtmRfpre::gInSecCheque},
    {"gStTipCheque", &TDtmRfpre::gStTipCheque},
    {"gStRutaArchFirmas", &TDtmRfpre::gStRutaArchFirmas},
    {"gStNit", &TDtmRfpre::gStNit},
    {"gBoAgrupaContr", &TDtmRfpre::gBoAgrupaContr},
    {"gBoSueldoDia", &TDtmRfpre::gBoSueldoDia},
    {"gBlNomTer", &TDtmRfpre::gBlNomTer},
    {"gBoSaldoNeg", &TDtmRfpre::gBoSaldoNeg},
    {"gStNomCon1", &TDtmRfpre::gStNomCon1},
    {"gDoConFij1", &TDtmRfpre::gDoConFij1},
    {"gStNomCon2", &TDtmRfpre::gStNomCon2},
    {"gDoConFij2", &TDtmRfpre::gDoConFij2},
    {"gStNomCon3", &TDtmRfpre::gStNomCon3},
    {"gDoConFij3", &TDtmRfpre::gDoConFij3},
    {"gBoPrintEncyPie", &TDtmRfpre::gBoPrintEncyPie},
    {"gInCountEmpl", &TDtmRfpre::gInCountEmpl},
    {"gStNomArea", &TDtmRfpre::gStNomArea},
    {"gStRelEmpl", &TDtmRfpre::gStRelEmpl},
    {"gStTipDocu", &TDtmRfpre::gStTipDocu},
    {"gStNomTipDocu", &TDtmRfpre::gStNomTipDocu},
    {"gBoNroAfiliacion", &TDtmRfpre::gBoNroAfiliacion},
    {"gStLblCons", &TDtmRfpre::gStLblCons},

    {"gBoSaltoPag", OfPayroll(&TDtmNmPreno::gBoIncluyeSalto)},
    {"gBoFecAnti", OfPayroll(&TDtmNmPreno::gBoFecAnti)},
    {"gStCurrency", OfPayroll(&TDtmNmPreno::gStCurrency)},
    {"gBoCheques", OfPayroll(&TDtmNmPreno::gBoCheques)},
    {"gBoEfectivo", OfPayroll(&TDtmNmPreno::gBoEfectivo)},
    {"gBoConsigna", OfPayroll(&TDtmNmPreno::gBoConsigna)},
    {"gBoDesprendible", OfPayroll(&TDtmNmPreno::gBoDesprendible)},
    {"gCurrency", OfPayroll(&TDtmNmPreno::gStCurrency)},
    {"gStDigiProtc", OfPayroll(&TDtmNmPreno::gStDigiProtc)},
    {"gStDigiDesSueldo", OfPayroll(&TDtmNmPreno::gStDigiDesSueldo)},

    {"gBoAgrConcEst", OfOptions(&CatalogueOptions::SlipGroupsConcepts)},
    {"gBoAgrupBancoEmpl", OfOptions(&CatalogueOptions::BankNetByEmployee)},
    {"gBoMostrarPer", OfOptions(&CatalogueOptions::OrdersByPeriod)},
    {"gSmCodEmpr", OfPayroll(&TDtmNmPreno::Company)},
    {"gSmPaiEmpr", OfPayroll(&TDtmNmPreno::ConsultarPaisEmpr)},
    {"gStNomProg", OfScreen(&CatalogueScreen::NombProg)},
    {"gStCodUsua", OfScreen(&CatalogueScreen::CodUsua)},
    {"gStCodEmpl", Rule(&VariableRules::EmployeeCode)},
    {"gDtFecIngr", Rule(&VariableRules::HiringDate)},
    {"gDtFecAnti", Rule(&VariableRules::SeniorityDate)},
    {"gStNroAfiliacion", Rule(&VariableRules::AffiliationNumber)},
    {"gStNroNit", Rule(&VariableRules::TaxNumber)},
    {"gStLblSueBasi", Rule(&VariableRules::SalaryColumnCaption)},
    {"gStLblSueBasiTot", Rule(&VariableRules::SalaryTotalCaption)},
    {"gStLabelSueldo", Rule(&VariableRules::EtiquetaSueldo)},
    {"gStFiltQBE", Rule(&VariableRules::FilterDescription)},
    {"gStDateFormat", [](TDtmRfpre&) { return Formats().shortDateFormat; }},
    {"gStObserva", [](TDtmRfpre&) { return Formats().currencyString; }},
    {"gStMensInst", [](TDtmRfpre& catalogue) { return catalogue.Message().MessageText(); }},
    {"gStDirArchivo", [](TDtmRfpre&) { return kPlainSheetPath; }},
    {"gInRecordCount", [](TDtmRfpre& catalogue) { return catalogue.data.QryNmPreno.RecordCount(); }},
    {"gInCodProtPeConfi",
     [](TDtmRfpre& catalogue) { return catalogue.data.QryPeConfi["COD_PROT"].AsInteger(); }},
};

}  // namespace

// Runs for each name that a report asks about, so it looks the reader up by hash and reads just
// that one value.
void TDtmRfpre::ObtenerVariable(const QString& name, Variant& value) {
    const auto reader = kVariables.constFind(name);
    if (reader == kVariables.cend()) return;
    // The reader finishes before `value` is touched, so one that throws also leaves the old value
    // in place. The test is for an empty Variant: a zero or a false is an answer and does replace
    // the old value.
    if (Variant answer = (*reader)(*this); !answer.IsEmpty()) value = std::move(answer);
}

}  // namespace zolmar::vexora
