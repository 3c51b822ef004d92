#include "report_catalogue/functions/concept_names.h"

#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"
#include "platform/suite/general_utilities.h"

namespace zolmar::vexora {

QString ConceptNames::NameConcept(const SClientDataSet& row) {
    SClientDataSet& found = data_.QryNmConce;
    ReConsultarQry(found, {row["cod_empr"].AsInteger(), row["cod_conc"].AsInteger()});
    catalogue_.gStTipConc = found["tip_conc"].AsString();
    return catalogue_.gStNomConc = found["nom_conc"].AsString();
}

QString ConceptNames::CalNomConc(const SClientDataSet& row, bool withEntity) {
    NameConcept(row);
    catalogue_.gStRestSaldo = data_.QryNmConce["res_sald"].AsString();
    if (withEntity) NameEntities(row);
    return catalogue_.gStNomConc;
}

QString ConceptNames::CalNomConcTerc(const SClientDataSet& row, bool withEntity) {
    CalNomConc(row, false);
    catalogue_.gStNomConc += ThirdPartySuffix(row);
    if (withEntity) NameEntities(row);
    return catalogue_.gStNomConc;
}

QString ConceptNames::ThirdPartySuffix(const SClientDataSet& row) {
    if (!catalogue_.gBlNomTer) return {};
    const bool hasOne =
        data_.gStDigfDian == u'S' ? catalogue_.gStTipConc == u'E' : row["COD_TERC"].AsFloat() > 0;
    if (!hasOne) return {};
    ReConsultarQry(data_.QryTercero, {Company(), row["COD_TERC"].AsFloat()});
    const QString name = data_.QryTercero["NOM_TERC"].AsString();
    return data_.QryTercero.IsEmpty() || Trim(name) == u"VACANTE" ? QString() : " - " + name.left(40);
}

void ConceptNames::NameEntities(const SClientDataSet& row) {
    // Asked for every row of a slip: the look-ups are asked again only for another contract.
    data_.paySlip.AbrirQuerysDesprendible(false);
    const VariantArray key{row["cod_empr"].AsInteger(), row["cod_conc"].AsInteger()};
    if (data_.QryNmParco.Locate("cod_empr;cod_pens", key)) NameEntity("AFP", data_.gfecHast);
    // Health contributions pay for the following month.
    if (data_.QryNmParco.Locate("cod_empr;cod_salu", key))
        NameEntity("EPS", TDtmGnLibre::UltimoDiaDelMes(data_.gfecHast.Date().addMonths(1)));
}

void ConceptNames::NameEntity(const char* kind, DateTime inForceBy) {
    SClientDataSet& account = data_.QryNmCuent2;
    if (!account.Locate("cod_empr;cod_empl;nro_cont;tip_enti", {RowCompany(), Employee(), Contract(), kind}))
        return;
    const QString previous = Trim(account["ANT_ENTI"].AsString());
    const bool tooNew = account["FEC_INIC"].AsDateTime() > inForceBy && !previous.isEmpty();
    const int entity = tooNew ? StrToInt(previous) : account["cod_enti"].AsInteger();
    if (const auto name = FindText(data_.QryNmEntid2, "cod_empr;cod_enti;tip_enti",
                                   {RowCompany(), entity, kind}, "NOM_ENTI"))
        catalogue_.gStNomConc = data_.QryNmConce["nom_conc"].AsString() + u' ' + *name;
}

QString ConceptNames::CalNomCon1() {
    return NameConcept(row_);
}

QString ConceptNames::CalNomCPre() {
    return CalNomConc(row_, false);
}

QString ConceptNames::CalNomCo26() {
    catalogue_.Options().ShowPaper("Horizontal", "Carta");
    return CalNomCPre();
}

QString ConceptNames::CalNomco06() {
    data_.QryForPago.Reopen(ContractKey());
    catalogue_.gStForpago = data_.QryForPago["for_pago"].AsString();
    return NameConcept(row_);
}

}  // namespace zolmar::vexora
