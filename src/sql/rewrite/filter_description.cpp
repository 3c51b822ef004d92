/*
 * Checks a company's flag, cuts the filter out of a dataset's statement, strips its table prefixes
 * and has FilterInWords translate the rest. The flag query and the parser are members that each
 * call loads anew.
 */
#include "sql/rewrite/filter_description.h"

#include "platform/runtime/sql_text.h"
#include "sql/rewrite/filter_words.h"

namespace zolmar::vexora {
namespace {

// A row with PAI_VARI 0 fits any country and one with EMP_VARI 0 any company. Otherwise PAI_VARI
// must be the given country, and EMP_VARI must equal COD_DIFL for the company's GN_EMPRE row.
constexpr auto kFlagStatement =
    "SELECT VAL_VARI, TIP_DATO\r\n"
    "FROM GN_DIGIF\r\n"
    "WHERE (COD_VARI = :PCODVARI)\r\n"
    "  AND (PAI_VARI = :PCODPAIS OR PAI_VARI = 0)\r\n"
    "  AND (\r\n"
    "    EXISTS (\r\n"
    "      SELECT DISTINCT 1 FROM GN_EMPRE\r\n"
    "      WHERE COD_EMPR = :PCODEMPR\r\n"
    "        AND EMP_VARI = COD_DIFL\r\n"
    "    ) OR\r\n"
    "    (EMP_VARI = 0)\r\n"
    "  )\r\n";

QString FilterOf(const QString& statement, const QString& keyword) {
    const QString upper = sql_text::ToUpper(statement);
    // The search is case-sensitive on an upper-cased copy, which is why the keyword must come in
    // capitals. The filter is cut from that copy too.
    const qsizetype start = sql_text::IndexOfClause(upper, keyword, 0, Qt::CaseSensitive);
    if (start < 0) return {};
    QString filter = upper.sliced(start + keyword.size());
    if (const qsizetype order = sql_text::IndexOfClause(filter, "ORDER BY"); order >= 0)
        filter.truncate(order);
    filter = Trim(filter);
    // A condition left over from a longer chain loses its leading link: "AND A = 1" becomes "A =
    // 1".
    return sql_text::IndexOfWord(filter, "AND") == 0 ? Trim(filter.sliced(3)) : filter;
}

}  // namespace

TZAnFiltro::TZAnFiltro()
    : qryGnDigif_({.name = "QryGnDigif",
                   .provider = "DtsPTemporal",
                   .statement = kFlagStatement,
                   .params = {{"PCODVARI", FieldType::Text},
                              {"PCODPAIS", FieldType::SmallInt},
                              {"PCODEMPR", FieldType::SmallInt}}}) {}

QString TZAnFiltro::AnalizarFiltro(SDCOMConnection* remoteServer, const SClientDataSet& query, int company,
                                   int country, const QString& keyword) {
    if (!IsSwitchedOn(remoteServer, company, country)) return {};
    const QString& statement = query.CommandText();
    ColumnLabels labels;
    for (const auto& field : query.Fields()) labels.emplace_back(field->FieldName(), field->DisplayLabel());
    return FilterInWords(WithoutTablePrefixes(FilterOf(statement, keyword), statement), labels);
}

bool TZAnFiltro::IsSwitchedOn(SDCOMConnection* remoteServer, int company, int country) {
    qryGnDigif_.RemoteServer = remoteServer;
    // The values go by position, in the order of the declared parameters: country before company,
    // the reverse of this method's own arguments.
    qryGnDigif_.Reopen({"Z0000241", country, company});
    // Trailing blanks are trimmed, so a padded "N  " still switches off; any other value switches
    // on.
    return !qryGnDigif_.IsEmpty() && TrimRight(qryGnDigif_["VAL_VARI"].AsString()) != u"N";
}

QString TZAnFiltro::WithoutTablePrefixes(QString filter, const QString& statement) {
    parser_.SetText(statement);
    parser_.DoTotalParse();
    // With a table EMP under the alias E, both "E.COD" and "EMP.COD" become "COD". An empty name
    // is skipped because it would leave only "." to search for.
    for (const auto* table : parser_.CurrentStatement().AllTables().Members<TqpSQLTable>())
        for (const QString& name : {table->TableAlias(), table->TableName()})
            if (!name.isEmpty()) filter = sql_text::ReplaceQualifier(filter, name + u'.', {});
    return filter;
}

}  // namespace zolmar::vexora
