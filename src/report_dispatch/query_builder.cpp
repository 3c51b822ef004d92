#include "report_dispatch/query_builder.h"

#include <QRegularExpression>

#include "payroll_data/payroll_data_module.h"
#include "payroll_data/statement_text.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

using sql_text::Contains;
using sql_text::IndexOfClause;
using sql_text::ReplaceAll;
using sql_text::ReplaceQualifier;

constexpr const char* kDateFilter = "fec_acum >= :PFECDESD and fec_acum <= :PFECHAST ";
constexpr const char* kPrototypeExclusion =
    " and not (exists (select nm_proto.cod_prot from nm_proto"
    " where (nm_proto.cod_empr = %1cod_empr) and"
    "       (nm_proto.cod_conc = %1cod_conc) and"
    "       (nm_proto.cod_prot = :PSM_COD_PROT)))";

QString TableName(char letter) {
    const auto table = std::ranges::find(kPayrollTables, letter, &PayrollTable::letter);
    return table == kPayrollTables.end() ? QString() : table->name;
}

// From one clause up to the first of `ends` that the statement has.
QString Clause(const QString& statement, const char* keyword, std::initializer_list<const char*> ends) {
    const qsizetype begin = IndexOfClause(statement, keyword);
    if (begin < 0) return {};
    for (const char* end : ends)
        if (const qsizetype at = IndexOfClause(statement, end, begin); at >= 0)
            return statement.sliced(begin, at - begin);
    return statement.sliced(begin);
}

// A JOIN binds tighter than a comma, so a table listed after the payroll would hide it from the
// report's own joins. Takes such a table out of the list and returns its join.
QString TakeAsJoin(QString& from, const QString& payroll, const QString& table, const QStringList& keys) {
    const QRegularExpression listed(R"(\s*,\s*)" + table + R"([\s+\w]*)",
                                    QRegularExpression::CaseInsensitiveOption);
    if (payroll.isEmpty() || !Contains(from, payroll) || !from.contains(listed)) return {};
    from = Trim(from).remove(listed);

    QStringList equalities;
    for (const QString& key : keys) equalities << QString("%1.%3 = %2.%3").arg(payroll, table, key);
    return "JOIN " + table + " ON\r\n" + equalities.join(" AND\r\n") + " \r\n";
}

QString Tables(const QString& source, const QString& payroll, const ReportClauses& clauses) {
    QString from = Clause(source, "FROM", {"WHERE", "ORDER BY"});
    const QString contracts = TakeAsJoin(from, payroll, "NM_CONTR", {"COD_EMPR", "COD_EMPL", "NRO_CONT"});
    const QString employees = TakeAsJoin(from, payroll, "BI_EMPLE", {"COD_EMPR", "COD_EMPL"});
    if (clauses.firstTableOnly) from = from.section(u',', 0, 0);
    return from + " " + employees + contracts + clauses.join;
}

QString Conditions(const QString& source, const QString& prefix, const ReportClauses& clauses) {
    const QString where = Clause(source, "WHERE", {"ORDER BY"});
    return (where.isEmpty() ? "where " : where + " and ") + (clauses.omitDateFilter ? "1=1 " : kDateFilter) +
           clauses.where + (clauses.excludePrototype ? QString(kPrototypeExclusion).arg(prefix) : "");
}

// Takes the alias N off the payroll table and gives its columns another qualifier.
QString Requalify(const QString& statement, const QString& payroll, const QString& table,
                  const QString& qualifier) {
    const QString aliased = payroll + " N";
    if (payroll.isEmpty() || sql_text::IndexOfWord(statement, aliased) < 0) return statement;
    return ReplaceQualifier(ReplaceAll(statement, aliased, table), "N.", qualifier);
}

}  // namespace

QString TablePrefix(char tableLetter) {
    const QString name = TableName(tableLetter);
    return name.isEmpty() ? name : name.toLower() + u'.';
}

void GenerarSqlReporte(const SClientDataSet& source, SClientDataSet& target, char tableLetter,
                       const ReportClauses& clauses) {
    const QString payroll = TableName(tableLetter);
    const QString prefix = TablePrefix(tableLetter);
    QString statement = target.CommandText() + " " + Tables(source.CommandText(), payroll, clauses) + " " +
                        Conditions(source.CommandText(), prefix, clauses);
    if (!clauses.groupBy.isEmpty()) statement += " group by " + clauses.groupBy + " ";

    target.Close();
    target.SetCommandText(Requalify(statement, payroll, payroll + " ", prefix));
    // By name, since a join may put parameters of its own ahead of the source's.
    for (const Param& param : source.Params)
        if (Param* copy = target.FindParam(param.name)) copy->value = source.Params.Find(param.name)->value;
}

void VerOrd(const QString& order, SClientDataSet& query, bool reopen) {
    const QString& statement = query.CommandText();
    query.SetCommandText(statement.left(IndexOfClause(statement, "ORDER BY")) + order);
    if (reopen) query.Reopen();
}

QString SentenciaWhere(const SClientDataSet& query, char tableLetter, bool replaceAlias,
                       const QString& alias) {
    const QString payroll = TableName(tableLetter);
    const QString statement =
        replaceAlias ? Requalify(query.CommandText(), payroll, alias.left(alias.size() - 1), alias)
                     : Requalify(query.CommandText(), payroll, " " + payroll + " ", " ");
    return Clause(statement, "WHERE", {"ORDER BY", "GROUP BY"});
}

QString PrefijoSentencia(const QString& statement, int tableIndex) {
    const QString keyword = "WHERE";
    const qsizetype where = IndexOfClause(statement, keyword);
    const QString payroll = TableOfIndex(tableIndex).name;

    QString condition = sql_text::ToUpper(statement.mid(where < 0 ? 0 : where + keyword.size()));
    condition = ReplaceAll(ReplaceQualifier(condition, payroll + ".", "P."), payroll, payroll + " P");
    CorregirSentenciaWhere(condition, "COD_EMPR");
    return ReplaceAll(condition, " COD_EMPR", " P.COD_EMPR");
}

QString ScreenConditionOf(const TDtmNmPreno& data, bool replaceAlias) {
    const char letter = data.gTablaUsadaA;
    return PrefijoSentencia(SentenciaWhere(data.QryNmPreno, letter, replaceAlias, TablePrefix(letter)),
                            data.Screen().TableIndex());
}

}  // namespace zolmar::vexora
