/*
 * Answers small questions for the payroll module by building a statement or reading open datasets.
 * NroRegistros counts through the screen's selection, BuscarDato assembles its own query, and the
 * two report handlers keep the record count and QryNmContr in step with QryReportes.
 */
#include "payroll_data/counters.h"

#include <algorithm>

#include "payroll_data/payroll_data_module.h"
#include "payroll_data/screen_selection.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"
#include "platform/suite/tree_data_module.h"

namespace zolmar::vexora {
namespace {

// The columns of NM_PARCO that name the concepts worth counting.
constexpr const char* kCountedConcepts[] = {"cod_salu", "cod_pens", "cod_fons", "cod_rete", "COD_CSCG"};

// "5" and "'A'" are plain values and get an equals sign; "> 5" and "IS NULL" go in as they are. A
// negative number counts as bringing its operator, so it is passed as "= -5".
bool BringsOperator(const QString& value) {
    const QString text = Trim(value);
    return !text.isEmpty() && text.front() != u'\'' && !text.front().isDigit();
}

}  // namespace

int Counters::NroRegistros(double employee, const QString& contract, int conceptCode, DateTime first,
                           DateTime last) {
    const auto namesIt = [&](const char* column) { return data_.QryNmParco[column].Value() == conceptCode; };
    // Concepts that NM_PARCO doesn't name in these columns are answered without a query.
    if (std::ranges::none_of(kCountedConcepts, namesIt)) return 0;
    const SelectionQuery count{
        .select = "SELECT COUNT(P.VAL_ACUM) AS CAN_REGI",
        .conditions = {"P.COD_EMPL = " + sql_text::Literal(employee),
                       "P.NRO_CONT = " + sql_text::Quote(contract),
                       "P.COD_CONC = " + QString::number(conceptCode)},
        .first = first,
        .last = last,
        .replaceAlias = true,
    };
    return OpenOverSelection(data_, count)["CAN_REGI"].AsInteger();
}

Variant Counters::BuscarDato(const QString& column, const QString& table, const QStringList& names,
                             const QStringList& values) {
    QStringList conditions;
    for (qsizetype at = 0; at < names.size(); ++at)
        conditions << names[at] + (BringsOperator(values.value(at)) ? " " : " = ") + values.value(at);
    const QString select = "SELECT " + column + " FROM " + table + " WHERE ";
    // COD_EMPR in capitals anywhere in the text counts as a company condition. Otherwise one is
    // added, which also completes the WHERE when no names are given: COD_CONC with "5" gives
    // COD_CONC = 5 AND COD_EMPR = the current company.
    if (conditions.isEmpty() ||
        !sql_text::Contains(select + conditions.join(u' '), "COD_EMPR", Qt::CaseSensitive))
        conditions << " COD_EMPR = " + QString::number(data_.Company());

    SClientDataSet& answer = data_.Screen().ScratchDataSet();
    OpenStatement(answer, select + conditions.join(" AND "));
    return answer.Fields().front()->Value();
}

int Counters::ObtMaxNivelArbol() {
    const SClientDataSet& row = data_.QryNmPreno;
    SClientDataSet& trees = data_.Trees().QryGnArbol;
    const bool found =
        trees.Locate("cod_empr;cod_arbo;ide_arbo",
                     {row["COD_EMPR"].Value(), row["COD_ARBO"].Value(), row["IDE_ARBO"].Value()});
    return found ? trees["can_nive"].AsInteger() : 0;
}

void Counters::QryReportesAfterOpen() {
    data_.gInQryRecordCount = data_.QryReportes.RecordCount();
}

void Counters::QryReportesAfterScroll() {
    const SClientDataSet& row = data_.QryReportes;
    // Reports differ in their columns; without both of these there is no contract to follow.
    if (row.FindField("cod_empl") && row.FindField("nro_cont")) RequeryForContract(data_.QryNmContr, row);
}

}  // namespace zolmar::vexora
