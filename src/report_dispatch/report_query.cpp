#include "report_dispatch/report_query.h"

#include <QRegularExpression>

#include "payroll_data/payroll_data_module.h"
#include "report_dispatch/homologation.h"
#include "report_dispatch/query_builder.h"

namespace zolmar::vexora {

QString Sum(const char* column) {
    return QString("sum(alias.%1) as %1").arg(column);
}

ReportQueries::ReportQueries(TDtmNmPreno& data, bool excludePrototype)
    : data_(data), prefix_(TablePrefix(data.gTablaUsadaA)), excludePrototype_(excludePrototype) {}

namespace {

// A row whose concept is not on file has no type of its own, and stays all the same, as it does
// where nothing is homologated.
ReportQuery WithOwnType(ReportQuery query) {
    if (!query.join.contains(kConceptJoin)) query.join += QString(" LEFT") + kConceptJoin;
    query.columns << "B.TIP_CONC AS tip_prop";
    if (!query.groupBy.isEmpty()) query.groupBy << "B.TIP_CONC";
    return query;
}

}  // namespace

void ReportQueries::Build(const ReportQuery& asked, SClientDataSet& target) const {
    const ReportQuery query = asked.homologated ? WithOwnType(asked) : asked;
    const ReportClauses clauses{.groupBy = List(query.groupBy),
                                .join = Resolve(query.join),
                                .where = Resolve(query.where),
                                .omitDateFilter = query.omitDateFilter,
                                .firstTableOnly = query.firstTableOnly,
                                .excludePrototype = excludePrototype_};
    target.Close();
    target.SetCommandText((query.distinct ? "select distinct " : "select ") + List(query.columns));
    if (query.homologated)
        TSindicatos::Homologar(data_, target, clauses);
    else
        GenerarSqlReporte(query.source ? *query.source : data_.QryNmPreno, target, data_.gTablaUsadaA,
                          clauses);

    if (excludePrototype_)
        target.ParamByName("PSM_COD_PROT").value = data_.QryPeConfi["COD_PROE"].AsInteger();
    target.ParamByName("PFECDESD").value = data_.gFecDesd;
    target.ParamByName("PFECHAST").value = data_.gfecHast;
    if (Param* company = target.FindParam("P_COD_EMPR")) company->value = data_.Company();
}

void ReportQueries::Open(const ReportQuery& query, SClientDataSet& target) const {
    Build(query, target);
    VerOrd(OrderOf(query), target, true);
}

// A NULL code orders last, on every engine, as it does on PostgreSQL: its group comes after the others.
QString ReportQueries::OrderOf(const ReportQuery& query) const {
    static const QRegularExpression kColumn(R"(\A[\w.]+\z)");
    if (query.orderBy.isEmpty()) return {};
    QStringList order;
    for (const QString& item : TotalOrder(query))
        order << List({item}) + (item.contains(kColumn) ? " NULLS LAST" : "");
    return " order by " + order.join(", ");
}

// Rows that tie on the report's own order follow their date and then their key, so that every
// engine and every run print them alike. A group's key is what it is grouped by; the rows of a
// distinct query tie only where they are equal.
QStringList ReportQueries::TotalOrder(const ReportQuery& query) {
    QStringList order = query.orderBy;
    if (query.distinct) return order;
    QStringList key = query.groupBy.isEmpty() ? QStringList{"fec_acum", "row_guid"} : query.groupBy;
    if (key.removeAll("fec_acum") > 0) key.prepend("fec_acum");
    for (const QString& column : key)
        if (!order.contains(column, Qt::CaseInsensitive)) order << column;
    return order;
}

QString ReportQueries::Resolve(const QString& text) const {
    return QString(text).replace("alias.", prefix_);
}

QString ReportQueries::List(const QStringList& items) const {
    static const QRegularExpression kBareName(R"(\A[a-z]\w*\z)");
    QStringList resolved;
    for (const QString& item : items) resolved << (item.contains(kBareName) ? prefix_ + item : Resolve(item));
    return resolved.join(", ");
}

}  // namespace zolmar::vexora
