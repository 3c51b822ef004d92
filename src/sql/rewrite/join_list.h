// The tables that the rewriter is to splice into a statement, and their text as FROM entries, JOIN
// clauses and conditions. `origin` qualifies the statement's side of a column pair and may be empty.
#pragma once

#include <deque>

#include "platform/runtime/text.h"
#include "sql/rewrite/join_parts.h"

namespace zolmar::vexora {

enum EZspJoinTypes { zspJTInner, zspJTLeftOuter, zspJTRightOuter, zspJTFullOuter };

// In brackets where an OR would otherwise reach beyond the conditions.
QString AsOneCondition(const QString& conditions);

class TZSQLParserJoinItem {
public:
    EZspJoinTypes JoinType = zspJTInner;
    TZSQLParserJoinItemPartList Parts;

    const QString& TableName() const { return tableName_; }
    void SetTableName(const QString& name) { tableName_ = Trim(name); }
    const QString& TableAlias() const { return tableAlias_; }
    void SetTableAlias(const QString& alias) { tableAlias_ = Trim(alias); }
    const QString& Name() const { return tableAlias_.isEmpty() ? tableName_ : tableAlias_; }

    QString SQLStringFrom() const { return Trim(QString(tableName_ + u' ' + tableAlias_)); }
    QString SQLStringJoin(const QString& origin) const;
    QString SQLStringWhere(const QString& origin) const;
    // The conditions of one group and sub-group; a negative number selects all.
    QString SQLStringParts(const QString& origin, int groupId, int subGroupId) const;

private:
    QString tableName_;
    QString tableAlias_;
};

class TZSQLParserJoinList {
public:
    // For the aliases that are not given: "J" or "J%d" make J1, J2...
    QString AliasTemplate;
    // Names the marker comments around what is spliced in; without it there are none.
    QString SQLLabel;

    // Gives the index of the item, or of the one that has that name already.
    int Add(const QString& tableName, const QString& tableAlias = {}, EZspJoinTypes joinType = zspJTInner);
    int Count() const { return static_cast<int>(items_.size()); }
    TZSQLParserJoinItem& operator[](int index) { return items_.at(index); }
    TZSQLParserJoinItem* GetItemByName(const QString& name);
    void Clear() { items_.clear(); }

    QString SQLStringFrom() const;
    QString SQLStringJoin(const QString& origin) const;
    QString SQLStringWhere(const QString& origin) const;

private:
    QString AliasFor(const QString& given) const;
    int IndexOf(const QString& name) const;

    std::deque<TZSQLParserJoinItem> items_;  // adding one moves no other
};

}  // namespace zolmar::vexora
