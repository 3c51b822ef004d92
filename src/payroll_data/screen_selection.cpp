/*
 * Builds one SELECT from the caller's texts, the table chosen on the screen, the company, the date
 * range and the screen's filter, and opens it in QryTemporal. The text is set before the values
 * because setting it makes the parameters anew. The result is that shared dataset itself, so it
 * must be read before QryTemporal is used again.
 */
#include "payroll_data/screen_selection.h"

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

// The screen's filter may name the tables that its statement joins.
QString Tables(const TDtmNmPreno& data) {
    QString tables = QString(TableOfIndex(data.Screen().TableIndex()).name) + " P";
    // A table is added only when the row's own statement mentions it, and under its full name,
    // without an alias.
    for (const char* joined : {"NM_CONTR", "BI_EMPLE"})
        if (sql_text::Contains(data.QryNmPreno.CommandText(), joined)) tables += QString(", ") + joined;
    return tables;
}

QString Conditions(const TDtmNmPreno& data, const SelectionQuery& query) {
    QStringList conditions{"P.COD_EMPR = " + QString::number(data.Company())};
    conditions << query.conditions << "P.FEC_ACUM >= :PFECINIC"
               << "P.FEC_ACUM <= :PFECFINA";
    if (const QString filter = Trim(data.Screen().ScreenCondition(query.replaceAlias)); !filter.isEmpty())
        conditions << filter;
    return conditions.join(" AND ");
}

}  // namespace

SClientDataSet& OpenOverSelection(TDtmNmPreno& data, const SelectionQuery& query) {
    SClientDataSet& answer = data.QryTemporal;
    answer.Close();
    answer.ClearSQL();
    answer.SetCommandText(query.select + " FROM " + Tables(data) + " WHERE " + Conditions(data, query));
    // These parameters exist only when the select, a condition or the filter names them, hence the
    // null tests. The hour bounds repeat the values that QryNmPreno holds.
    if (Param* company = answer.FindParam("P_COD_EMPR")) company->value = data.Company();
    for (const char* name : {"PDT_ACT_HORA_INIC", "PDT_ACT_HORA_FINA"})
        if (Param* bound = answer.FindParam(name)) bound->value = data.QryNmPreno.ParamByName(name).value;
    OpenWith(answer, {{"PFECINIC", query.first}, {"PFECFINA", query.last}});
    return answer;
}

}  // namespace zolmar::vexora
