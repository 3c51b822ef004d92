/*
 * Checks the values assigned to the payroll row and fills in the columns that follow from them.
 * Giving an employee or a contract loads QryNmContr, copies that contract's columns into the row
 * and asks the user to confirm a contract that is not active. The copied columns meet their own
 * rules in turn, and copyingContract_ tells the contract and level rules to stand aside meanwhile.
 * Rules for coded fields call the names object, which sets the computed name fields as it looks
 * the code up. Refusals are thrown as Error, while a declined confirmation cancels the edit and
 * throws Abort.
 */
#include "payroll_data/row_validation.h"

#include "payroll_data/payroll_data_module.h"
#include "payroll_data/payroll_periods.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/text.h"
#include "platform/suite/tree_data_module.h"

namespace zolmar::vexora {
namespace {

// What a row takes from its employee's contract; both name these columns alike.
constexpr const char* kContractColumns[] = {"NRO_CONT", "COD_CCOS", "TIP_SALA", "COD_CENP", "COD_TNOM",
                                            "COD_ARBO", "IDE_ARBO", "COD_NIV1", "COD_NIV2", "COD_NIV3",
                                            "COD_NIV4", "COD_NIV5", "COD_NIV6", "COD_NIV7", "RMT_NIVE"};

// A text of spaces alone counts as blank, so a contract typed as "  " is treated as not given.
bool IsBlank(const Field& field) {
    return Trim(field.AsString()).isEmpty();
}

// An empty date is in order with any other.
void RequireOrder(const Field& earlier, const Field& later, const char* message) {
    // Equal dates pass. With 31 March as the earlier date, 31 March is accepted as the later one
    // and 30 March is refused.
    if (!earlier.IsNull() && !later.IsNull() && later.AsDateTime() < earlier.AsDateTime())
        throw Error(message);
}

// The look-up has already run when this is called, because its result is an argument. A blank code
// therefore still reaches the names object before it is let through.
void RequireFound(bool found, const Field& code, const QString& message) {
    if (!found && !IsBlank(code)) throw Error(message);
}

// For the code 120 and the subject "El Concepto" this gives "El Concepto [120] ... No Existe."
QString NoSuch(const QString& subject, const Field& code) {
    return subject + " [" + code.AsString() + "] ... No Existe.";
}

}  // namespace

void RowValidation::AttachRules() {
    // COD_EMPL and NRO_CONT are left out of this table because AbandonEdit detaches just those
    // two, and AttachEmployeeRules has to be able to restore them alone.
    const std::pair<const char*, void (RowValidation::*)(Field&)> rules[] = {
        {"TIP_SALA", &RowValidation::QryNmPrenotip_salaValidate},
        {"TIP_NOMI", &RowValidation::QryNmPrenotip_nomiValidate},
        {"FEC_ACUM", &RowValidation::QryNmPrenofec_acumValidate},
        {"FEC_INIC", &RowValidation::QryNmPrenofec_inicValidate},
        {"FEC_FINA", &RowValidation::QryNmPrenofec_finaValidate},
        {"COD_ARBO", &RowValidation::QryNmPrenocod_arboValidate},
        {"COD_CONC", &RowValidation::QryNmPrenocod_concValidate},
        {"COD_CENP", &RowValidation::QryNmPrenocod_cenpValidate},
        {"COD_CCOS", &RowValidation::QryNmPrenocod_ccosValidate},
        {"COD_TNOM", &RowValidation::QryNmPrenocod_tnomValidate},
        {"COD_CARG", &RowValidation::QryNmPrenoCOD_CARGValidate},
        {"COD_GPRO", &RowValidation::QryNmPrenoCOD_GPROValidate},
        {"COD_TERC", &RowValidation::QryNmPrenoCOD_TERCValidate},
        {"RMT_NIVE", &RowValidation::QryNmPrenormt_niveValidate},
    };
    // Each handler keeps a pointer to this object, so the object must stay at its address for as
    // long as the fields can call it.
    for (const auto& [name, rule] : rules) data_.QryNmPreno[name].OnValidate = std::bind_front(rule, this);
    AttachEmployeeRules();
}

// May be called repeatedly: each call replaces the two handlers and does not add to them.
void RowValidation::AttachEmployeeRules() {
    data_.QryNmPreno["COD_EMPL"].OnValidate = [this](Field& field) { QryNmPrenocod_emplValidate(field); };
    data_.QryNmPreno["NRO_CONT"].OnValidate = [this](Field& field) { QryNmPrenonro_contValidate(field); };
}

// The contract has to be in the row before it is confirmed, since IsContractInactive reads
// NRO_CONT from there.
void RowValidation::QryNmPrenocod_emplValidate(Field& field) {
    if (field.IsNull()) return;
    TakeEmployee(field);
    ConfirmInactiveContract();
}

// Until the employee is given, the contract is checked with the employee.
void RowValidation::QryNmPrenonro_contValidate(Field& field) {
    SClientDataSet& row = data_.QryNmPreno;
    // CopyContract assigns NRO_CONT too. Without the flag that would come back here and query
    // QryNmContr again while its columns are still being copied.
    if (copyingContract_ || row["COD_EMPL"].IsNull()) return;
    if (IsBlank(field)) throw Error(kNoSuchContract);
    ReConsultarQry(data_.QryNmContr,
                   {row["COD_EMPR"].AsInteger(), row["COD_EMPL"].AsFloat(), field.AsString()});
    if (data_.QryNmContr.IsEmpty()) throw Error(kNoSuchContract);
    CopyContract();
    ConfirmInactiveContract();
}

// A level that the row's tree lacks leaves the codes alone; the screen tells the user when the level
// is typed, and the post refuses it.
void RowValidation::QryNmPrenormt_niveValidate(Field& field) {
    // A contract brings its own COD_NIV1 to COD_NIV7, so during a copy the codes are not derived
    // from the level.
    if (copyingContract_ || field.IsNull()) return;
    const auto codes = data_.Trees().LevelCodes(data_.Screen().Connection(), data_.Company(),
                                                data_.QryNmPreno["COD_ARBO"].AsInteger(), field.AsInteger());
    if (!codes) return;
    // Depth counts from 1 and the list from 0: the first code goes to COD_NIV1, the second to
    // COD_NIV2.
    for (int depth = 1; depth <= std::ssize(*codes); ++depth)
        data_.QryNmPreno["COD_NIV" + QString::number(depth)].SetValue((*codes)[depth - 1]);
}

void RowValidation::TakeEmployee(const Field& field) {
    SClientDataSet& row = data_.QryNmPreno;
    const int company = row["COD_EMPR"].AsInteger();
    const double employee = field.AsFloat();
    // NameEmployee is given only the company and takes the employee from the row. Checking it
    // first means an unknown employee is refused before gCodEmpl or the contract columns change.
    if (!data_.names.NameEmployee(company)) throw Error("Identificación No Existe En La Base de Datos!!!!");
    data_.gCodEmpl = employee;

    // A contract already in the row is kept and must then be found for this employee; the default
    // serves only a blank one.
    const QString contract =
        IsBlank(row["NRO_CONT"]) ? DefaultContract(employee) : row["NRO_CONT"].AsString();
    ReConsultarQry(data_.QryNmContr, {company, employee, contract});
    if (data_.QryNmContr.IsEmpty()) throw Error(kNoSuchContract);
    CopyContract();
}

void RowValidation::CopyContract() {
    // The flag is raised before the first column is assigned and restored even when a rule throws.
    // Restoring the earlier value, not plain false, keeps it raised for an outer copy.
    const ScopeExit copied([this, was = std::exchange(copyingContract_, true)] { copyingContract_ = was; });
    for (const char* column : kContractColumns)
        data_.QryNmPreno[column].SetValue(data_.QryNmContr[column].Value());
}

void RowValidation::ConfirmInactiveContract() {
    if (IsContractInactive() && !data_.application.prompts.Confirm(
                                    "El Contrato Seleccionado No se Encuentra Activo!!!\rDesea Continuar?"))
        AbandonEdit();
}

// On a new row the employee is typed before the contract.
QString RowValidation::DefaultContract(double employee) {
    // Only the first row is read, so the order decides: active contracts come first, then the
    // lowest number. With 1 inactive and 2 and 3 active the answer is 2; with none active it is 1.
    OpenStatement(data_.QryTemporal,
                  "SELECT NRO_CONT FROM NM_CONTR WHERE COD_EMPR = :PSMCOD_EMPR AND COD_EMPL = :PFLCOD_EMPL"
                  " ORDER BY CASE WHEN IND_ACTI = 'A' THEN 0 ELSE 1 END, NRO_CONT",
                  {{"PSMCOD_EMPR", data_.QryNmPreno["COD_EMPR"].Value()}, {"PFLCOD_EMPL", employee}});
    return data_.QryTemporal["NRO_CONT"].AsString();
}

// Reads the state from NM_CONTR by the row's employee and contract. It reuses QryTemporal, so an
// answer that a caller still needs from that dataset must be taken out first.
bool RowValidation::IsContractInactive() {
    const SClientDataSet& row = data_.QryNmPreno;
    OpenStatement(data_.QryTemporal,
                  "SELECT IND_ACTI  FROM NM_CONTR WHERE COD_EMPR = :PSMCOD_EMPR AND"
                  "       COD_EMPL = :PFLCOD_EMPL AND       NRO_CONT = :PSTNRO_CONT",
                  {{"PSMCOD_EMPR", data_.Company()},
                   {"PFLCOD_EMPL", row["COD_EMPL"].Value()},
                   {"PSTNRO_CONT", row["NRO_CONT"].Value()}});
    const QString state = data_.QryTemporal["IND_ACTI"].AsString();
    return state == "I" || state == "R";
}

// The next open, new row or edit attaches the two handlers again.
void RowValidation::AbandonEdit() {
    SClientDataSet& row = data_.QryNmPreno;
    // The handlers go before the fields are cleared, so that clearing them neither runs the
    // employee and contract rules again nor computes names for a row that is being given up.
    row.OnCalcFields = nullptr;
    for (const char* name : {"COD_EMPL", "NRO_CONT"}) {
        row[name].OnValidate = nullptr;
        row[name].Clear();
    }
    row.Cancel();
    // Thrown after the cancel, so that the rule under way, and whatever assigned the field, does
    // not carry on with the abandoned row.
    throw Abort();
}

void RowValidation::QryNmPrenotip_salaValidate(Field& field) {
    // The match is exact: "f" and an empty text are refused as well.
    if (!QStringList{"F", "I", "V"}.contains(field.AsString()))
        throw Error("Valor Invalido para este campo [ F , I, V ]");
}

void RowValidation::QryNmPrenotip_nomiValidate(Field& field) {
    if (!QStringList{"A", "C", "D", "E", "N", "P", "V", "X"}.contains(field.AsString()))
        throw Error("Valor Invalido para este campo [ N, A, E, V, C, P, D , X]");
}

void RowValidation::QryNmPrenofec_acumValidate(Field& field) {
    SClientDataSet& row = data_.QryNmPreno;
    RequireOrder(row["FEC_FINA"], field,
                 "Fecha Final de Novedad es inconsistente con la Fecha de Acumulados !!!!");
    RequireOrder(row["FEC_INIC"], field,
                 "Fecha Inicial de Novedad es inconsistente con la Fecha de Acumulados!!!!");
    // Without an employee there is no contract to find periods for, so only the order of the dates
    // is checked.
    if (field.IsNull() || row["COD_EMPL"].IsNull()) return;
    // The order matters: first the row's contract, then the periods, then the test of the date.
    // QryNmPerio is read only after that, so a date refused by an exception leaves PER_ACUM and
    // MES_ACUM unchanged.
    RequeryForContract(data_.QryNmContr, row);
    if (data_.QryNmContr.IsEmpty()) return;
    ReadPeriods(data_);
    RequireOpenPeriod(data_, field.AsDateTime());
    row["PER_ACUM"].SetValue(data_.QryNmPerio["num_peri"].AsInteger());
    row["MES_ACUM"].SetValue(data_.QryNmPerio["num_mese"].AsInteger());
}

// Each of the three date rules compares its field with the other two, so the order start, end,
// accumulation is kept whichever is typed last. With an end of 15 March, moving the start to 20
// March is refused.
void RowValidation::QryNmPrenofec_inicValidate(Field& field) {
    const SClientDataSet& row = data_.QryNmPreno;
    RequireOrder(field, row["FEC_FINA"], "Fecha de Inicio de Novedad es inconsistente con la Final!!!!");
    RequireOrder(field, row["FEC_ACUM"],
                 "Fecha de Inicio de Novedad es inconsistente con la Fecha de Acumulados!!!!");
}

void RowValidation::QryNmPrenofec_finaValidate(Field& field) {
    const SClientDataSet& row = data_.QryNmPreno;
    RequireOrder(row["FEC_INIC"], field, "Fecha Final de Novedad es inconsistente con la Inicial !!!!");
    RequireOrder(field, row["FEC_ACUM"],
                 "Fecha Final de Novedad es inconsistente con la Fecha de Acumulados!!!!");
}

void RowValidation::QryNmPrenocod_arboValidate(Field& field) {
    SClientDataSet& trees = data_.Trees().QryGnArbol;
    // The tests run left to right: cap_fija is read only once Locate has moved the shared tree
    // dataset to this code.
    if (!field.IsNull() && trees.Locate("cod_arbo", {field.Value()}) && trees["cap_fija"].AsString() != "S")
        throw Error("Arbol de Trabajo No Se Encuentra Activo!!!");
}

// In this rule and the similar ones below, the look-up takes the code from the row; `field` serves
// only for the blank test and the message.
void RowValidation::QryNmPrenocod_concValidate(Field& field) {
    RequireFound(data_.names.NameConcept(data_.Company()), field, NoSuch("El Concepto", field));
}

void RowValidation::QryNmPrenocod_cenpValidate(Field& field) {
    RequireFound(data_.names.NameWorkCentre(data_.Company()), field, NoSuch("El Centro de Trabajo", field));
}

void RowValidation::QryNmPrenocod_ccosValidate(Field& field) {
    RequireFound(data_.names.NameCostCentre(data_.Company()), field, NoSuch("El Centro de Costo", field));
}

void RowValidation::QryNmPrenocod_tnomValidate(Field& field) {
    RequireFound(data_.names.NamePayrollClass(data_.Company()), field, NoSuch("La Clase de Nómina", field));
}

void RowValidation::QryNmPrenoCOD_CARGValidate(Field& field) {
    RequireFound(data_.names.NamePosition(data_.Company()), field,
                 "El Cargo no Existe, Verifique Maestro de Cargos");
}

void RowValidation::QryNmPrenoCOD_GPROValidate(Field& field) {
    RequireFound(data_.names.NamePrototypeGroup(data_.Company()), field,
                 "No Existe Grurpo de Prototipo, Verifique Maestro de Prototipos");
}

void RowValidation::QryNmPrenoCOD_TERCValidate(Field& field) {
    RequireFound(data_.names.NameThirdParty(data_.Company()), field,
                 "El Tercero no Existe, Verifique Maestro de Terceros");
}

}  // namespace zolmar::vexora
