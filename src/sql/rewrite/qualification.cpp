#include "sql/rewrite/qualification.h"

#include <unordered_set>

namespace zolmar::vexora {
namespace {

QString PrefixOf(const TqpSQLTable& table) {
    if (!table.TableAlias().isEmpty()) return table.TableAlias() + u'.';
    return table.IsSubSelect() ? QString() : TqpSQLTableList::TableName(table) + u'.';
}

// The words that stand alone where a column may stand.
std::unordered_set<TokenPtr> BareColumns(TqpSelectSQLStatement& select) {
    std::unordered_set<TokenPtr> columns;
    for (const auto* reference : select.AllFieldReferences().Members<TqpSQLFieldReference>()) {
        if (!reference->FieldNameToken() || !reference->FieldPrefix().isEmpty()) continue;
        const TokenPtr name = reference->FieldNameToken()->TokenObj();
        if (name->Is(stSymbol) &&
            !name->IsOneOf({"NULL", "ROWNUM", "SYSDATE", "CURRENT_DATE", "CURRENT_TIMESTAMP"}))
            columns.insert(name);
    }
    return columns;
}

QString PrefixFromDictionary(TqpSelectSQLStatement& select, const TZDiccTables& dictionary,
                             const QString& column) {
    for (const auto* table : select.AllTables().Members<TqpSQLTable>())
        if (table->OwnerStatement() == &select && dictionary.ContainsKeyValue(table->TableName(), column))
            return PrefixOf(*table);
    return {};
}

// In the filter the name of any select field counts; before it, only the field itself.
QString PrefixFromSelectList(TqpSelectSQLStatement& select, const TokenPtr& column, bool inFilter) {
    const auto* field =
        static_cast<const TqpSQLSelectField*>(select.StatementFields().getToken(column, !inFilter));
    const auto tables = select.StatementTables().Items();
    if (!field || tables.empty()) return {};
    return field->FieldPrefix().isEmpty() ? PrefixOf(*tables.front()) : field->FieldPrefix();
}

}  // namespace

QString QualifiedText(TqpSelectSQLStatement& select, const TZDiccTables& dictionary) {
    const auto columns = BareColumns(select);
    QString text;
    int selects = 0;
    bool inFilter = false;
    for (const TokenPtr& token : select.CurrentSQL().Items()) {
        if (token->TokenSymbolIs("SELECT")) ++selects;
        if (token->IsOneOf({"WHERE", "ORDER"})) inFilter = true;
        if (selects == 1 && columns.contains(token)) {
            const QString prefix = PrefixFromDictionary(select, dictionary, token->TokenString());
            text += prefix.isEmpty() ? PrefixFromSelectList(select, token, inFilter) : prefix;
        }
        text += token->TokenAsString();
    }
    return text;
}

}  // namespace zolmar::vexora
