/*
 * Names the employee of the row being printed and leaves the name, and whatever else the report
 * asks for, in the catalogue's fields. Most paths go through NameEmployee, which moves QryBiEmple
 * to the person; identification and given names are then read from that same set, so it has to run
 * first. For position and dependency the report's own statement is rerun for one contract into
 * QryReportesCont, which OrganisationNames and Positions then use. CalRNmPrea alone takes the name
 * from the row itself.
 */
#include "report_catalogue/functions/employee_names.h"

#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"
#include "report_catalogue/functions/organisation_names.h"
#include "report_catalogue/functions/positions.h"

namespace zolmar::vexora {
namespace {

constexpr const char* kPositionLabel = "Cargo: ";

// Gives back the whole statement when the clause is absent, so callers need not test for it.
QString Before(const QString& statement, const QString& clause) {
    const qsizetype at = sql_text::IndexOfClause(statement, clause);
    return at < 0 ? statement : statement.first(at);
}

// A report's statement, narrowed to one contract. `prefix` qualifies the payroll table's columns.
QString OfOneContract(const QString& statement, const QString& prefix) {
    // The new conditions have to land between the WHERE and any GROUP BY. "select a where x GROUP
    // BY a ORDER BY b" is cut to "select a where x ", takes the two conditions, gets "GROUP BY a"
    // back and ends with the order by nro_cont.
    const QString unordered = Before(statement, "ORDER BY");
    const QString ungrouped = Before(unordered, "GROUP BY");
    // The conditions open with "and", so the report's statement must already have a WHERE. Without
    // a GROUP BY both cuts have the same length and the slice adds nothing.
    return ungrouped + " and " + prefix + "cod_empl = :PCODEMPL and " + prefix + "nro_cont = :PNROCONT " +
           unordered.sliced(ungrouped.size()) + " order by " + prefix + "nro_cont";
}

}  // namespace

QString EmployeeNames::NameEmployee(int company, double employee) {
    ReConsultarQry(data_.QryBiEmple, {company, employee});
    return catalogue_.gStNomEmpl =
               data_.QryBiEmple.IsEmpty() ? kNotInDatabase : SurnamesFirst(data_.QryBiEmple);
}

// Reads whatever person QryBiEmple stands on, so NameEmployee must have run for this row.
void EmployeeNames::TakeIdentification() {
    catalogue_.gStRelEmpl = data_.QryBiEmple["REL_EMPL"].AsString();
    catalogue_.gStTipDocu = data_.QryBiEmple["TIP_DOCU"].AsString();
}

QString EmployeeNames::CalNomEmpl(bool nameOnly) {
    // Not every report selects the company.
    NameEmployee(row_.FindField("cod_empr") ? RowCompany() : Company(), Employee());
    // The document type has to be in gStTipDocu before QryGnDempr is asked for its name.
    TakeIdentification();
    catalogue_.gStCodInte = data_.QryBiEmple["COD_INTE"].AsString();
    ReConsultarQry(data_.QryGnDempr, {Company(), catalogue_.gStTipDocu});
    catalogue_.gStNomTipDocu = data_.QryGnDempr["NOM_TIDO"].AsString();
    if (!nameOnly) CalCargoDepe();
    return catalogue_.gStNomEmpl;
}

// The order matters: the report's rows for this contract are opened first, because the contract
// look-up, the dependency and the position's company are all taken from them. QryNmContr must then
// be in place for CaptionPosition, which tests it and may fall back on its position.
void EmployeeNames::CalCargoDepe() {
    OpenContractRows();
    RequeryForContract(data_.QryNmContr, data_.QryReportesCont);
    catalogue_.gStCodCar2 = OrganisationNames(catalogue_).CalNomDepe();
    // The label goes with the text: a contract without a node prints neither.
    catalogue_.gStCodLca2 = catalogue_.gStCodCar2.isEmpty() ? "" : "Dependencia: ";
    CaptionPosition(data_.QryReportesCont);
}

// The report's own rows of this contract say where it stood in the tree during the period.
void EmployeeNames::OpenContractRows() {
    SClientDataSet& rows = data_.QryReportesCont;
    rows.Close();
    rows.SetCommandText(OfOneContract(data_.QryReporteSustituto.CommandText(), catalogue_.gStTabla + u'.'));
    // Parameters are matched by name, so the narrowed statement runs with the values of the
    // report's own run. Those set afterwards replace the copied ones.
    for (const Param& param : row_.Params)
        if (Param* same = rows.FindParam(param.name)) same->value = row_.Params.Find(param.name)->value;
    if (Param* prototype = rows.FindParam("PSM_COD_PROT");
        prototype && catalogue_.Options().ExcludesPrototype())
        prototype->value = data_.QryPeConfi["COD_PROE"].AsInteger();
    OpenWith(rows, {{"PFECDESD", data_.gFecDesd},
                    {"PFECHAST", data_.gfecHast},
                    {"PCODEMPL", Employee()},
                    {"PNROCONT", Contract()}});
}

// Sets label, code and name together or leaves all three empty, so a code without a known name is
// not printed here.
void EmployeeNames::CaptionPosition(const SClientDataSet& contractRow) {
    catalogue_.gStCodLca1 = catalogue_.gStCodCar1 = catalogue_.gStCodNca1 = QString();
    if (data_.QryNmContr.IsEmpty()) return;
    Positions positions(catalogue_);
    const QString code = positions.CodeForListing();
    const auto name = positions.Name(contractRow["cod_empr"].AsInteger(), code);
    if (!name) return;
    catalogue_.gStCodLca1 = kPositionLabel;
    catalogue_.gStCodCar1 = code;
    catalogue_.gStCodNca1 = *name;
}

QString EmployeeNames::CalNmRep01nom() {
    data_.QryNmNoved.Close();
    CalNmRep15nom();
    // CalNmRep15nom has already stored the name surnames first, or the missing text. Only a person
    // on file is renamed in the other order, so the missing text survives.
    if (const SClientDataSet& person = data_.QryBiEmple; !person.IsEmpty())
        catalogue_.gStNomEmpl =
            Trim(person["NOM_EMPL"].AsString()) + u' ' + Trim(person["APE_EMPL"].AsString());

    const SClientDataSet& contract = ContractRow();
    catalogue_.gStCodCar1 = contract["cod_carg"].AsString();
    catalogue_.gStNumProt = contract["cod_gpro"].AsString();
    if (contract.IsEmpty()) {
        catalogue_.gStCodLca1 = catalogue_.gStCodNca1 = catalogue_.gStNomProt = QString();
        catalogue_.gDoSueBasi = 0;
    } else {
        catalogue_.gStCodLca1 = kPositionLabel;
        // Here the position is the one on the contract itself, and its code stays in gStCodCar1
        // even when its name is not found.
        catalogue_.gStCodNca1 =
            Positions(catalogue_).Name(RowCompany(), catalogue_.gStCodCar1).value_or(kNotInTheDatabase);
        catalogue_.gDoSueBasi = data_.salaries.UltimoSueldo(Employee(), Contract(), data_.gfecHast);
        catalogue_.gStNomProt = PrototypeGroupName(catalogue_.gStNumProt);
    }
    return catalogue_.gStNomEmpl;
}

QString EmployeeNames::PrototypeGroupName(const QString& code) {
    // A contract without a group asks nothing of the database; an empty code would otherwise be
    // looked up as group 0.
    if (code.isEmpty()) return {};
    data_.QryNmTprot.Reopen({Company(), code.toInt()});
    const QString name = data_.QryNmTprot["nom_gpro"].AsString();
    data_.QryNmTprot.Close();
    return name;
}

QString EmployeeNames::CalNmRep15nom() {
    return NameEmployee(RowCompany(), Employee());
}

QString EmployeeNames::CalRNmPrea() {
    const SClientDataSet& contract = ContractRow();
    catalogue_.gStCodNca1 = contract.IsEmpty() ? QString()
                                               : Positions(catalogue_)
                                                     .Name(RowCompany(), contract["cod_carg"].AsString())
                                                     .value_or(kNotInDatabase);
    // The listing's rows carry the names of the employee on file, and none of one who is not.
    const bool onFile = !row_["ape_empl"].IsNull() || !row_["nom_empl"].IsNull();
    return catalogue_.gStNomEmpl = onFile ? SurnamesFirst(row_) : QString(kNotInDatabase);
}

QString EmployeeNames::CalNmRep06nom() {
    // Cleared before the early return, so that a row without a contract does not show the previous
    // row's account or identification.
    catalogue_.gStRelEmpl = catalogue_.gStTipDocu = catalogue_.gStCuenta = catalogue_.gStForPago1 = QString();
    if (ContractRow().IsEmpty()) return catalogue_.gStNomEmpl = kNotInDatabase;
    CalNmRep15nom();
    TakeIdentification();

    // The reckoning's form: a lower-case letter is its capital, and what is no form is none.
    const ContractPay& pay = PaymentOfRow();
    catalogue_.gStForPago1 = pay.form;
    // "Z" marks a deposit that has an account: form "G" with an account gives "Z" and its number,
    // while "G" without one stays "G" with gStCuenta empty. Other forms keep their letter and show
    // no account.
    if (pay.Account() && catalogue_.gStForPago1 == u'G') {
        catalogue_.gStCuenta = pay.Account()->number;
        catalogue_.gStForPago1 = "Z";
    }
    return catalogue_.gStNomEmpl;
}

}  // namespace zolmar::vexora
