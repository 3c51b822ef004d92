/*
 * Finds the names of the row's tree, level, dependency, cost centre and payroll class, and answers
 * with a fixed text when there is none. Levels and trees are searched in the rows their sets
 * already hold, while the others query for their key first. The dependency depends on
 * QryReportesCont, which EmployeeNames opens for one contract beforehand.
 */
#include "report_catalogue/functions/organisation_names.h"

namespace zolmar::vexora {
namespace {

constexpr const char* kNotAssigned = "NO ASIGNADO";
constexpr const char* kNoCostCentre = "NO EXISTE BASE EN BASE DE DATOS";

}  // namespace

// Depth and code are both part of the key: depth 3 with code 12 matches only a row with num_nive 3
// and cod_nive 12.
QString OrganisationNames::CalNomNive(int depth, int code) {
    return FindText(data_.QryNivel, "cod_empr;cod_arbo;num_nive;cod_nive",
                    {RowCompany(), row_["cod_arbo"].Value(), depth, code}, "nom_nive")
        .value_or(kNotAssigned);
}

QString OrganisationNames::CalNomArbo() {
    return FindText(data_.QryGnArbol, "cod_empr;cod_arbo", {RowCompany(), row_["cod_arbo"].Value()},
                    "nom_arbo")
        .value_or(kNotInTheDatabase);
}

QString OrganisationNames::CalNomDepe() {
    const SClientDataSet& contract = data_.QryReportesCont;
    // An empty answer, rather than a missing text, lets CalCargoDepe drop the label as well.
    if (contract.IsEmpty()) return {};
    SClientDataSet& node = data_.QryGnAniveDp;
    OpenWith(node, {{"P_IDE_ARBO", contract["ide_arbo"].AsString()},
                    {"P_COD_EMPR", contract["cod_empr"].AsInteger()},
                    {"P_RMT_ANIV", contract["rmt_nive"].AsInteger()}});
    if (node.IsEmpty()) return {};
    // The node holds only codes, so its name takes a second query with the keys just read. A node
    // numbered 15 whose level is VENTAS gives "15 VENTAS".
    data_.QryGnNivelDp.Reopen({node["num_nive"].AsInteger(), node["cod_nive"].AsInteger(),
                               node["ide_nive"].AsInteger(), node["cod_arbo"].AsInteger(), Company()});
    return node["rmt_aniv"].AsString() + u' ' + data_.QryGnNivelDp["nom_nive"].AsString();
}

QString OrganisationNames::CalNomNivel() {
    const SClientDataSet& row = data_.QryNmAux03;
    // A position without a level and a level code that is not on file are told apart: the first is
    // answered here, without a query.
    if (row["cod_nive"].IsNull()) return kNotAssigned;
    SClientDataSet& level = data_.QryAcNivel;
    ReConsultarQry(level, {row["cod_empr"].AsInteger(), row["cod_nive"].AsString()});
    return level.IsEmpty() ? "NIVEL NO EXISTE EN BASE DE DATOS!!!" : level["nom_nive"].AsString();
}

std::optional<QString> OrganisationNames::CostCentreName(const SClientDataSet& row) {
    // Callers cannot tell a row without a centre from a centre that is not on file: with cod_ccos
    // null, or 40 and no such centre, CalNomCenc says NO ASIGNADO for both.
    if (row["cod_ccos"].IsNull()) return std::nullopt;
    return LookUpText(data_.QryGnCcost, "cod_empr;cod_ccos",
                      {row["cod_empr"].AsInteger(), row["cod_ccos"].AsInteger()}, "nom_ccos");
}

QString OrganisationNames::CalNomCenc() {
    return CostCentreName(row_).value_or(kNotAssigned);
}

QString OrganisationNames::CalNomCcos() {
    return CostCentreName(row_).value_or(kNoCostCentre);
}

QString OrganisationNames::CalNomCcos11() {
    return CostCentreName(catalogue_.QryNmPreno_Qvt).value_or(kNoCostCentre);
}

QString OrganisationNames::CalNomTnom() {
    // A null class is answered without a query, in the same words as an unknown one.
    if (row_["cod_tnom"].IsNull()) return kNotInDatabase;
    return LookUpText(data_.QryNmTNomi, "cod_empr;cod_tnom", {RowCompany(), row_["cod_tnom"].AsInteger()},
                      "nom_tnom")
        .value_or(kNotInDatabase);
}

}  // namespace zolmar::vexora
