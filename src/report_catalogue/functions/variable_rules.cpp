/*
 * Answers report variables at the moment they are asked for, from the catalogue's state, the
 * current row and lookups in shared datasets. Several methods reopen a dataset for the contract or
 * cost centre at hand, which moves it for whoever reads it next. The salary captions read
 * QryNmContr where it stands, so it must already be on the right contract. EtiquetaSueldo also
 * depends on gDtFecFina, the end of the range.
 */
#include "report_catalogue/functions/variable_rules.h"

#include "platform/runtime/text.h"
#include "sql/rewrite/filter_description.h"

namespace zolmar::vexora {
namespace {

constexpr const char* kPlainSalary = "Sueldo Básico";
constexpr const char* kBasicSalary = "Salario Básico";
constexpr const char* kIntegralSalary = "Salario Integral";
constexpr const char* kApprenticeSupport = "Apoyo de Sostenimiento";

QString Trimmed(const Field& field) {
    return Trim(field.AsString());
}

}  // namespace

// gStRelEmpl replaces the row's own code when three things hold: gStTipDocu is 'V', the text is
// not blank, and the screen does not ask for stored codes.
QString VariableRules::EmployeeCode() {
    const bool foreign = catalogue_.gStTipDocu == u'V' && !Trim(catalogue_.gStRelEmpl).isEmpty();
    return foreign && !catalogue_.Screen().ShowsStoredEmployeeCode() ? catalogue_.gStRelEmpl
                                                                     : row_["COD_EMPL"].AsString();
}

QString VariableRules::ContractDate(const char* column) {
    data_.QryConContr.Reopen(ContractKey());
    return data_.QryConContr[column].AsString();
}

// Searches QryNmCuent2 without opening it; a contract with no "EPS" row gives an empty text.
QString VariableRules::AffiliationNumber() {
    return FindText(data_.QryNmCuent2, "cod_empr;cod_empl;nro_cont;tip_enti",
                    {RowCompany(), Employee(), Contract(), "EPS"}, "NRO_CUEN")
        .value_or(QString());
}

QString VariableRules::TaxNumber() {
    if (!data_.gBoDigiMarvosta) return catalogue_.gStNroNit;
    SClientDataSet& section = data_.QryGnInfsc;
    section.Reopen({Company(), catalogue_.gStCodCcos});
    return section.IsEmpty() ? catalogue_.gStNroNit : section["NIT_SECC"].AsString();
}

// Type 'I' is settled before the contract type is read, so 'I' with tip_cont 'S' is still "Salario
// Integral", while 'F' with 'S' is "Apoyo de Sostenimiento".
Variant VariableRules::SalaryColumnCaption() {
    if (!catalogue_.Screen().DetailsSalaryCaptions()) return kPlainSalary;
    const QString salaryType = data_.QryNmContr["tip_sala"].AsString();
    if (salaryType == u'I') return kIntegralSalary;
    if (salaryType != u'F' && salaryType != u'V') return {};
    return data_.QryNmContr["tip_cont"].AsString() == u'S' ? kApprenticeSupport : kPlainSalary;
}

// The empty value passes through untouched; otherwise an unknown type would print " Total" alone.
Variant VariableRules::SalaryTotalCaption() {
    const Variant caption = SalaryColumnCaption();
    return caption.IsEmpty() ? caption : Variant(caption.AsString() + " Total");
}

QString VariableRules::EtiquetaSueldo() {
    if (!catalogue_.Screen().DetailsSalaryCaptions()) return kPlainSalary;
    const SClientDataSet& contract = data_.QryNmContr;
    const VariantArray atRangeEnd{Company(), contract["cod_empl"].AsFloat(), Trimmed(contract["nro_cont"]),
                                  catalogue_.gDtFecFina};

    SClientDataSet& change = data_.QryBiHvint2;
    change.Reopen(atRangeEnd);
    // A null TIP_SALA means no change of terms to apply, so the contract's own are read.
    const SClientDataSet& terms = change["TIP_SALA"].IsNull() ? contract : change;
    if (Trimmed(terms["tip_remu"]) == u'H') return "Salario por Horas";
    // A change may carry a salary type but no contract type; that one column then falls back to
    // the contract.
    const QString contractType = Trimmed((terms["tip_cont"].IsNull() ? contract : terms)["tip_cont"]);

    data_.QryNmHgpro.Reopen(atRangeEnd);
    const QString salaryType = Trimmed(data_.QryNmHgpro["TIP_SALA"]);
    // This return must come before front(), which needs a text that is not empty.
    if (salaryType.isEmpty() || contractType.isEmpty()) return kBasicSalary;
    if (salaryType == u'I') return kIntegralSalary;
    return QStringView(u"ASU").contains(contractType.front()) ? kApprenticeSupport : kBasicSalary;
}

QString VariableRules::FilterDescription() {
    // Each parameter, and what the description makes of its name.
    static constexpr std::pair<const char*, const char*> kParameters[] = {
        {"P_COD_EMPR", ":P_Código Empresa"},
        {"PDT_ACT_HORA_INIC", ":PDT_Fecha_INIC"},
        {"PDT_ACT_HORA_FINA", ":PDT_Fecha_FINA"},
    };
    SClientDataSet& query = catalogue_.data.QryNmPreno;
    const SClientDataSet& company = catalogue_.data.QryEmpresa;
    QString words = TZAnFiltro().AnalizarFiltro(query.RemoteServer, query, company["COD_EMPR"].AsInteger(),
                                                company["PAI_EMPR"].AsInteger(), "WHERE");
    // A parameter the query lacks leaves its placeholder as it is. With P_COD_EMPR at 12,
    // ":P_Código Empresa" becomes "12".
    for (const auto& [name, placeholder] : kParameters)
        if (const Param* parameter = query.FindParam(name))
            words.replace(placeholder, parameter->value.AsString(), Qt::CaseInsensitive);
    return words;
}

}  // namespace zolmar::vexora
