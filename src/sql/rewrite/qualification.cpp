#include "sql/rewrite/qualification.h"

#include <QHash>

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

// The select fields by name and by the tokens they hold, found once for all the columns of a text.
class SelectList {
public:
    explicit SelectList(TqpSelectSQLStatement& select) {
        for (const auto* field : select.StatementFields().Members<TqpSQLSelectField>()) {
            if (!field->FieldRef()) continue;
            KeepFirst(byName_, Key(field->FieldName()), field);
            for (const TokenPtr& token : field->Items()) KeepFirst(byToken_, token.get(), field);
        }
        const auto tables = select.StatementTables().Items();
        if (!tables.empty()) firstTable_ = tables.front();
    }

    // In the filter the name of any select field counts; before it, only the field itself.
    QString PrefixFor(const TokenPtr& column, bool inFilter) const {
        const TqpSQLSelectField* field =
            inFilter ? byName_.value(Key(column->TokenAsString())) : byToken_.value(column.get());
        if (field && !inFilter && Key(field->FieldName()) != Key(column->TokenAsString())) field = nullptr;
        if (!field || !firstTable_) return {};
        return field->FieldPrefix().isEmpty() ? PrefixOf(*firstTable_) : field->FieldPrefix();
    }

private:
    static QString Key(const QString& name) { return CleanAndTrim(name).toCaseFolded(); }
    template <typename Key>
    static void KeepFirst(QHash<Key, const TqpSQLSelectField*>& map, const std::type_identity_t<Key>& key,
                          const TqpSQLSelectField* field) {
        if (!map.contains(key)) map.insert(key, field);
    }

    QHash<QString, const TqpSQLSelectField*> byName_;
    QHash<const TqpSQLTokenObj*, const TqpSQLSelectField*> byToken_;
    const TqpSQLTable* firstTable_ = nullptr;
};

}  // namespace

QString QualifiedText(TqpSelectSQLStatement& select, const TZDiccTables& dictionary) {
    const auto columns = BareColumns(select);
    const SelectList fields(select);
    QString text;
    int selects = 0;
    bool inFilter = false;
    for (const TokenPtr& token : select.CurrentSQL().Items()) {
        if (token->TokenSymbolIs("SELECT")) ++selects;
        if (token->IsOneOf({"WHERE", "ORDER"})) inFilter = true;
        if (selects == 1 && columns.contains(token)) {
            const QString prefix = PrefixFromDictionary(select, dictionary, token->TokenString());
            text += prefix.isEmpty() ? fields.PrefixFor(token, inFilter) : prefix;
        }
        text += token->TokenAsString();
    }
    return text;
}

}  // namespace zolmar::vexora
