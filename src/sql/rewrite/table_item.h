// What the dictionary knows of one table: its columns and its keys.
#pragma once

#include <QString>
#include <map>
#include <vector>

namespace zolmar::vexora {

struct TZDiccTablePairStr {
    explicit TZDiccTablePairStr(const QString& text);
    void SetPair(const QString& text);

    QString Key;    // trimmed, in capitals
    QString Value;  // as given
};

class TZDiccTablePairStrList {
public:
    // The new index, or -1 when the name is there already.
    int Add(const QString& fieldName);
    int IndexOf(const QString& fieldName) const;
    bool Contains(const QString& fieldName) const { return IndexOf(fieldName) >= 0; }
    QString Value(const QString& fieldName) const;
    const std::vector<TZDiccTablePairStr>& Items() const { return pairs_; }

private:
    std::vector<TZDiccTablePairStr> pairs_;
};

struct TZDiccTableConstraintItem {
    QString ConstraintName;
    TZDiccTablePairStrList Fields;
    QString ReferenceTable;
    QChar FieldsSeparator = u';';

    QString AsString() const;
};

class TZDiccTableConstraintList {
public:
    // Both make the constraint when it is missing.
    TZDiccTableConstraintItem& Add(const QString& constraintName);
    void Add(const QString& constraintName, const QString& fieldName);
    bool ContainsKeyWithField(const QString& fieldName) const;
    const std::map<QString, TZDiccTableConstraintItem>& Items() const { return constraints_; }

private:
    std::map<QString, TZDiccTableConstraintItem> constraints_;
};

struct TZDiccTableItem {
    QString TableName;    // trimmed, in capitals
    QString TableNameDB;  // as the database spells it, once that is known
    TZDiccTablePairStrList TableFieldNames;
    TZDiccTableConstraintItem TablePK;
    TZDiccTableConstraintList TableFKList;
    QString TableFieldRMT;  // the key column whose name begins with RMT_

    bool isValid() const { return !TableFieldNames.Items().empty(); }
    bool ContainsFieldName(const QString& fieldName) const { return TableFieldNames.Contains(fieldName); }
};

}  // namespace zolmar::vexora
