#include "sql/rewrite/rewriter.h"

#include <QRegularExpression>
#include <QSet>

#include "platform/runtime/sql_text.h"
#include "sql/rewrite/names.h"
#include "sql/rewrite/qualification.h"
#include "sql/rewrite/splicing.h"

namespace zolmar::vexora {
namespace {

void SetTextOf(TqpSQLTokenObj& token, const QString& text) {
    token.SetTokenInfo(text, token.TokenType(), token.TokenQuoted() && !text.isEmpty(), token.StartQuote(),
                       token.EndQuote());
}

QString FullName(const TqpSQLSelectField& field) {
    return field.FieldPrefix() + field.FieldName();
}

int IndexOfTable(const TZSQLParserTablasList& tables, const QString& name) {
    return IndexWhere(tables.Items, [&](const auto& table) { return SameName(table.TableName, name); });
}

}  // namespace

bool TZSQLParserTablasList::Contains(const QString& tableName) const {
    return IndexOfTable(*this, tableName) >= 0;
}

QString TZSQLParserTablasList::getTableNameAlias(const QString& tableName) const {
    const int index = IndexOfTable(*this, tableName);
    return index < 0 ? Trim(tableName) : Items[index].TableNameAlias;
}

void TZSQLParser::SetDiccTablas(std::shared_ptr<TZDiccTables> dictionary) {
    dictionary_ = dictionary ? std::move(dictionary) : std::make_shared<TZDiccTables>();
}

TqpSQLToken TZSQLParser::LastToken() {
    Reset();
    while (TokenType() != stEnd) NextToken();
    return TokenType();
}

TqpSelectSQLStatement& TZSQLParser::Select() {
    auto* select = dynamic_cast<TqpSelectSQLStatement*>(&CurrentStatement());
    if (!select) throw EqpSQLParserException("Statement is not a SELECT");
    return *select;
}

TqpSQLTable* TZSQLParser::MainEntry() {
    const auto entries = Select().StatementTables().Items();
    return entries.empty() ? nullptr : entries.front();
}

QString TZSQLParser::MainTable() {
    const QString alias = MainTableAlias();
    return alias.isEmpty() ? MainTableName() : alias;
}

void TZSQLParser::SetMainTable(const QString& name) {
    SetMainTableAlias(name);
    SetMainTableName(name);
}

QString TZSQLParser::MainTableName() {
    return MainEntry() ? TqpSQLTableList::TableName(*MainEntry()) : QString();
}

void TZSQLParser::SetMainTableName(const QString& name) {
    const TqpSQLTable* entry = MainEntry();
    if (!entry || entry->IsSubSelect()) return;
    if (const TokenPtr token = TqpSQLTableList::NameTokenOf(*entry)) SetTextOf(*token, CleanAndTrim(name));
}

QString TZSQLParser::MainTableAlias() {
    return MainEntry() ? MainEntry()->TableAlias() : QString();
}

void TZSQLParser::SetMainTableAlias(const QString& alias) {
    const TqpSQLTable* entry = MainEntry();
    if (!entry || !entry->TableAliasToken()) return;
    SetTextOf(*entry->TableAliasToken()->TokenObj(), CleanAndTrim(alias));
    if (!entry->TableAlias().isEmpty()) return;
    Tokens before = entry->Items();
    before.pop_back();
    std::erase_if(before, [](const TokenPtr& token) { return token->IsFiller(); });
    if (before.back()->TokenSymbolIs("AS")) SetTextOf(*before.back(), {});
}

TZSQLParserTablasList TZSQLParser::Tablas() {
    TZSQLParserTablasList tables;
    for (const auto* entry : CurrentStatement().AllTables().Members<TqpSQLTable>()) {
        if (entry->IsSubSelect()) continue;
        const QString name = TqpSQLTableList::TableName(*entry);
        const QString alias = TqpSQLTableList::TableAlias(*entry);
        tables.Items.push_back(
            {.TableName = name, .TableAlias = alias, .TableNameAlias = alias.isEmpty() ? name : alias});
    }
    return tables;
}

bool TZSQLParser::HaveJoin() {
    QString rest = Blotted(Text());
    for (const QString& word : {QString("FROM"), MainTableName(), QString("JOIN")}) {
        const int position = PosToken(rest, {word});
        if (position < 0) return false;
        rest = rest.sliced(position - 1);
    }
    return true;
}

bool TZSQLParser::HaveCrossJoin() {
    return Select().StatementTables().Count() > 1;
}

QStringList TZSQLParser::FieldNames() {
    QStringList names;
    for (const auto* field : CurrentStatement().AllFields().Members<TqpSQLSelectField>())
        if (!names.contains(FullName(*field), Qt::CaseInsensitive)) names << FullName(*field);
    return names;
}

QStringList TZSQLParser::FieldNamesWithAlias() {
    QSet<QString> keys;
    QStringList entries;
    for (const auto* field : CurrentStatement().AllFields().Members<TqpSQLSelectField>()) {
        const QString key = field->FieldAlias().isEmpty() ? field->FieldName() : field->FieldAlias();
        if (keys.contains(key.toCaseFolded())) continue;
        keys.insert(key.toCaseFolded());
        entries << key + u'=' + FullName(*field);
    }
    return entries;
}

QString TZSQLParser::GetFieldNameInSentence(const QString& fieldName, const QString&) {
    for (const auto* field : CurrentStatement().AllFields().Members<TqpSQLSelectField>())
        if (SameName(field->FieldName(), fieldName)) return FullName(*field);
    return {};
}

QString TZSQLParser::SQLParsed() {
    for (const TZSQLParserTablasItem& table : Tablas().Items) dictionary_->Add(table.TableName);
    if (!CompleteFieldNames) return Trim(CurrentStatement().AsString());
    const QString qualified = QualifiedText(Select(), *dictionary_);
    return FixSQLtext(Joins.Count() == 0 ? qualified : Splice(qualified, Joins, HaveCrossJoin()));
}

QString TZSQLParser::TableAliasReplace(const QString& sql) {
    TZSQLParser parser;
    parser.CompleteFieldNames = true;
    parser.SetText(sql);
    parser.DoTotalParse();
    const QString alias = parser.MainTableAlias();
    if (alias.isEmpty() || parser.MainEntry()->IsSubSelect()) return parser.SQLParsed();
    parser.SetMainTableAlias({});
    return sql_text::ReplaceQualifier(parser.SQLParsed(), alias + u'.', parser.MainTableName() + u'.');
}

int TZSQLParser::PosToken(const QString& text, const QStringList& words, int end, bool backward) {
    static const QRegularExpression kWord(R"([^\x00\t\n\r (),.-]+)");
    const QString range = end > 0 ? text.left(end) : text;
    int found = -1;
    for (auto matches = kWord.globalMatch(range); matches.hasNext() && (backward || found < 0);) {
        const auto word = matches.next();
        const bool unseen = backward ? word.capturedStart() == 0 : word.capturedEnd() == range.size();
        if (!unseen &&
            std::ranges::any_of(words, [&](const auto& each) { return SameName(each, word.captured()); }))
            found = static_cast<int>(word.capturedStart()) + 1;
    }
    return found;
}

}  // namespace zolmar::vexora
