// The conditions of a table that is to be joined: column pairs, comparisons with values and free
// expressions. A group of conditions is a choice among its sub-groups.
#pragma once

#include <vector>

#include "platform/data/field_type.h"

namespace zolmar::vexora {

enum EZspJoinFieldTypes { zspJFTNone, zspJFTColumns, zspJFTParam, zspJFTExpresion };
enum EZspOperatorCondition { zspOCNone, zspOCOr, zspOCAnd };
enum EZspOperatorFieldEval { zspOFEEqual, zspOFEDiferent };

struct TZSQLParserJoinItemPartItem {
    EZspJoinFieldTypes PartType = zspJFTNone;
    int GroupId = 0;                                         // 0 is a plain condition
    EZspOperatorCondition OperatorGroupCondition = zspOCOr;  // links the group to what comes before it
    int SubGroupId = 0;
    QString FieldNameOrigin;
    QString FieldNameJoin;
    QString ParamName;
    FieldType ParamType = FieldType::Unknown;
    Variant ParamValue = Variant::Null();  // one value, or an array of them
    EZspOperatorFieldEval OperatorFieldEval = zspOFEEqual;
    QString SQLExpresion;
};

struct TZSQLParserJoinItemPartGroup {
    int GroupId = 0;
    EZspOperatorCondition OperatorCondition = zspOCAnd;
    std::vector<int> SubGroups;
};

class TZSQLParserJoinItemPartGroupList {
public:
    // Gives the group's index. A group that exists keeps its condition.
    int Add(int groupId, EZspOperatorCondition condition, int subGroupId);
    int IndexOf(int groupId) const;
    bool Contains(int groupId) const { return IndexOf(groupId) >= 0; }
    // The group stays in the list.
    const TZSQLParserJoinItemPartGroup* Extract(int groupId) const;
    void Clear() { groups_.clear(); }
    int SubGroupsCount() const;
    const std::vector<TZSQLParserJoinItemPartGroup>& Items() const { return groups_; }

private:
    std::vector<TZSQLParserJoinItemPartGroup> groups_;
};

class TZSQLParserJoinItemPartList {
public:
    // Each gives the index of the part, or of the equal one that was there. A further value for
    // the same column and sub-group joins that part's values.
    int Add(const QString& expression);
    int Add(const QString& fieldNameOrigin, const QString& fieldNameJoin);
    int Add(const QString& fieldNameJoin, FieldType type, const Variant& value, int groupId = 0,
            int subGroupId = 0, EZspOperatorCondition condition = zspOCOr,
            EZspOperatorFieldEval comparison = zspOFEEqual);
    void Clear() { *this = {}; }
    // For after parts have been changed in place.
    void RecreateGroups();

    TZSQLParserJoinItemPartItem& operator[](int index) { return parts_.at(index); }
    const std::vector<TZSQLParserJoinItemPartItem>& Items() const { return parts_; }
    const TZSQLParserJoinItemPartGroupList& Groups() const { return groups_; }

private:
    int Keep(const TZSQLParserJoinItemPartItem& part);

    std::vector<TZSQLParserJoinItemPartItem> parts_;
    TZSQLParserJoinItemPartGroupList groups_;
};

}  // namespace zolmar::vexora
