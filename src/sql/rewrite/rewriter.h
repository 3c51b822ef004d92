// The parser with the suite's rewriting operations: it renames a SELECT's main table, qualifies its
// columns and splices further tables and conditions into it. Run DoTotalParse before anything else.
#pragma once

#include "sql/parser/parser.h"
#include "sql/parser/select_statement.h"
#include "sql/rewrite/clause_texts.h"
#include "sql/rewrite/join_list.h"
#include "sql/rewrite/table_dictionary.h"

namespace zolmar::vexora {

struct TZSQLParserTablasItem {
    QString Expresion;
    QString TableName;
    QString TableAlias;
    QString TableNameAlias;  // the alias, or the name where there is none
};

struct TZSQLParserTablasList {
    std::vector<TZSQLParserTablasItem> Items;

    bool Contains(const QString& tableName) const;
    // The name itself for a table that is not in the list.
    QString getTableNameAlias(const QString& tableName) const;
};

class TZSQLParser : public TqpAdvancedSQLParser {
public:
    // Without a dictionary it makes its own.
    explicit TZSQLParser(std::shared_ptr<TZDiccTables> dictionary = nullptr) { SetDiccTablas(dictionary); }

    // Whether SQLParsed qualifies columns and splices Joins.
    bool CompleteFieldNames = false;
    TZSQLParserJoinList Joins;
    const TZSQLParserClauses SQLClauses{*this};

    TZDiccTables& DiccTablas() const { return *dictionary_; }
    void SetDiccTablas(std::shared_ptr<TZDiccTables> dictionary);
    DatabaseCatalogue* Connection() const { return dictionary_->Connection; }
    void SetConnection(DatabaseCatalogue* connection) { dictionary_->Connection = connection; }

    void DoTotalParse() { LastToken(); }
    TqpSQLToken LastToken();
    // The current statement; an error unless it is a SELECT.
    TqpSelectSQLStatement& Select();

    // The first entry of FROM. MainTable is its alias, or its name without one; setting it sets both.
    QString MainTable();
    void SetMainTable(const QString& name);
    QString MainTableName();
    void SetMainTableName(const QString& name);
    QString MainTableAlias();
    // Changes or removes an alias, but adds none.
    void SetMainTableAlias(const QString& alias);
    // Every table of the statement, also those of joins and sub-selects.
    TZSQLParserTablasList Tablas();
    bool HaveJoin();
    // A comma follows the main table.
    bool HaveCrossJoin();

    // The select fields with their prefixes, each once; the second as "alias=field".
    QStringList FieldNames();
    QStringList FieldNamesWithAlias();
    // The first select field of that name, whatever its table.
    QString GetFieldNameInSentence(const QString& fieldName, const QString& tableName = {});

    QString SQLParsed();
    // The SELECT with its main table called by name instead of by alias.
    static QString TableAliasReplace(const QString& sql);

    // Where the first (or, backward, the last) of these words begins, counted from 1, or -1. The
    // search ends at `end`, 0 for the whole text. A word at the far end of the search is not seen.
    static int PosToken(const QString& text, const QStringList& words, int end = 0, bool backward = false);
    static QString CleanAndTrim(const QString& value) { return vexora::CleanAndTrim(value); }
    static quint8 BoolToInt(bool b, quint8 falseValue, quint8 trueValue) {
        return b ? trueValue : falseValue;
    }

private:
    TqpSQLTable* MainEntry();

    std::shared_ptr<TZDiccTables> dictionary_;
};

}  // namespace zolmar::vexora
