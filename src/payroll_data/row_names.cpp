/*
 * Fills the display fields of the current payroll row by looking up its codes, and brings the
 * account look-ups to the row's contract. AttachToRow ties this work to the calculated-fields
 * event of QryNmPreno, whose handler runs the look-ups in turn. They share their results through
 * the datasets: the signed amount at the end reads the concept list where NameConcept left it.
 * NameFromList can reuse an open query, while NameFromServer asks each time and clears its target
 * first.
 */
#include "payroll_data/row_names.h"

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/text.h"
#include "platform/suite/tree_data_module.h"

namespace zolmar::vexora {

void RowNames::AttachToRow() {
    // The handler keeps a pointer to this object, which must therefore outlive its use by the
    // dataset. Attaching again only puts an equal handler in place, so the row guards may do it
    // before each open, new record and edit.
    data_.QryNmPreno.OnCalcFields = [this](SClientDataSet&) { QryNmPrenoCalcFields(); };
}

void RowNames::QryNmPrenoCalcFields() {
    SClientDataSet& row = data_.QryNmPreno;
    const int company = row["COD_EMPR"].AsInteger();
    NamePosition(company);
    NameThirdParty(company);
    NamePrototypeGroup(company);
    FollowContract(data_.QryNmCuent, company);
    FollowContract(data_.QryNmCuent2, company);
    // A row without an employee code, such as a new one, is not reported as missing; only a code
    // that finds nobody gets the notice.
    if (!row["COD_EMPL"].IsNull() && !NameEmployee(company)) NameMissingEmployee(row);
    NameConcept(company);
    NameWorkCentre(company);
    NameCostCentre(company);
    NamePayrollClass(company);
    data_.Trees().CalcNomNiveles(data_.Screen().Connection(), row, company, row["RMT_NIVE"].AsInteger());

    const double amount = row["VAL_ACUM"].AsFloat();
    // NameConcept must have run by now, for it moves QryNmConce to the row's concept. An amount of
    // 1500 stays 1500 for type "I" and becomes -1500 for any other type.
    const bool earning = data_.QryNmConce["tip_conc"].AsString() == "I";
    row["DtfSigValAcum"].SetValue(earning ? amount : 0 - amount);  // never a negative zero
}

bool RowNames::NameEmployee(int company) {
    SClientDataSet& row = data_.QryNmPreno;
    SClientDataSet& employee = data_.QryBiEmple;
    ReConsultarQry(employee, {company, row["COD_EMPL"].AsFloat()});
    row["DtfNomEmpl"].SetValue(employee["NOM_EMPL"].Value());
    row["DtfApeEmpl"].SetValue(employee["APE_EMPL"].Value());
    row["DtfCodInte"].SetValue(employee["COD_INTE"].Value());
    // With no employee found, the caller writes its notice over the two name fields just set, so
    // it has to come after this method.
    return !employee.IsEmpty();
}

// Side by side, the two columns read as one sentence.
void RowNames::NameMissingEmployee(SClientDataSet& row) {
    row["DtfNomEmpl"].SetValue("NO EXISTE EN  ");
    row["DtfApeEmpl"].SetValue("BASE DE DATOS ");
}

bool RowNames::NameConcept(int company) {
    return NameFromList(data_.QryNmConce, company, "cod_conc", "nom_conc", "DtfNomConc");
}

bool RowNames::NameWorkCentre(int company) {
    return NameFromList(data_.QryNmCentp, company, "cod_cenp", "nom_cenp", "DtfCenPago");
}

bool RowNames::NameCostCentre(int company) {
    return NameFromList(data_.QryGnCcost, company, "cod_ccos", "nom_ccos", "DtfCenCosto");
}

bool RowNames::NamePayrollClass(int company) {
    return NameFromList(data_.QryNmTNomi, company, "cod_tnom", "nom_tnom", "DtfClaNomi");
}

bool RowNames::NamePosition(int company) {
    // Without a position there is no level to look up, and the two level fields are not written.
    if (!NameFromServer(data_.QryCargo, company, "cod_carg", "nom_carg", "DtfNmbCarg")) return false;
    SClientDataSet& row = data_.QryNmPreno;
    SClientDataSet& level = data_.QryNomNive;
    const Variant levelCode = data_.QryCargo["COD_NIVE"].Value();
    level.Reopen({company, levelCode});
    row["DtfCodNive"].SetValue(levelCode);
    // The level's code is shown even when its name can't be found, and this text then stands in
    // for the name.
    row["DtfNmbNive"].SetValue(level.IsEmpty() ? "NOMBRE NO DEFINIDO EN ZOLMAR." : level["NOM_NIVE"].Value());
    return true;
}

bool RowNames::NamePrototypeGroup(int company) {
    return NameFromServer(data_.QryProto, company, "cod_gpro", "nom_gpro", "DtfNmbGpro");
}

bool RowNames::NameThirdParty(int company) {
    return NameFromServer(data_.QryTercero, company, "cod_terc", "nom_terc", "DtfNmbTerc");
}

// A code that was asked for last costs no server call. Without a name, the target is left alone.
bool RowNames::NameFromList(SClientDataSet& list, int company, const char* code, const char* name,
                            const char* target) {
    const Variant value = data_.QryNmPreno[code].Value();
    if (value.IsNull()) return false;
    // An unchanged code leaves the open list and its cursor alone, so Locate must still bring the
    // cursor to the code before the name is read.
    ReConsultarQry(list, {company, value});
    if (!list.Locate(code, {value})) return false;
    data_.QryNmPreno[target].SetValue(list[name].Value());
    return true;
}

// Always asks. Without a name, the target is cleared.
bool RowNames::NameFromServer(SClientDataSet& lookUp, int company, const char* code, const char* name,
                              const char* target) {
    SClientDataSet& row = data_.QryNmPreno;
    row[target].Clear();
    // A code of blanks alone counts as none and costs no query; any other code is sent as stored,
    // not trimmed.
    if (Trim(row[code].AsString()).isEmpty()) return false;
    lookUp.Reopen({company, row[code].Value()});
    row[target].SetValue(lookUp[name].Value());
    return !lookUp.IsEmpty();
}

// No field comes from the accounts; they follow the row for those who read them.
void RowNames::FollowContract(SClientDataSet& accounts, int company) {
    const double employee = data_.QryNmPreno["COD_EMPL"].AsFloat();
    const QString contract = data_.QryNmPreno["NRO_CONT"].AsString();
    // Rows of the same contract that follow one another share one query, as long as the accounts
    // stay on a row of that contract.
    if (!IsOnContract(accounts, company, employee, contract)) accounts.Reopen({company, employee, contract});
}

}  // namespace zolmar::vexora
