#include "sql/rewrite/join_parts.h"

#include "sql/rewrite/names.h"

namespace zolmar::vexora {
namespace {

using Part = TZSQLParserJoinItemPartItem;

bool SameCondition(const Part& left, const Part& right) {
    return left.PartType == right.PartType && SameName(left.SQLExpresion, right.SQLExpresion) &&
           SameName(left.FieldNameOrigin, right.FieldNameOrigin) &&
           SameName(left.FieldNameJoin, right.FieldNameJoin) &&
           (left.PartType != zspJFTParam || left.SubGroupId == right.SubGroupId);
}

void AppendValue(Variant& values, const Variant& value) {
    VariantArray all = values.Kind() == Variant::Type::Array ? values.AsArray() : VariantArray(1, values);
    all.push_back(value);
    values = std::move(all);
}

}  // namespace

int TZSQLParserJoinItemPartGroupList::Add(int groupId, EZspOperatorCondition condition, int subGroupId) {
    if (!Contains(groupId)) groups_.push_back({.GroupId = groupId, .OperatorCondition = condition});
    const int index = IndexOf(groupId);
    std::vector<int>& subGroups = groups_[index].SubGroups;
    if (subGroupId >= 0 && std::ranges::count(subGroups, subGroupId) == 0) subGroups.push_back(subGroupId);
    return index;
}

int TZSQLParserJoinItemPartGroupList::IndexOf(int groupId) const {
    return IndexWhere(groups_, [&](const auto& group) { return group.GroupId == groupId; });
}

const TZSQLParserJoinItemPartGroup* TZSQLParserJoinItemPartGroupList::Extract(int groupId) const {
    return Contains(groupId) ? &groups_[IndexOf(groupId)] : nullptr;
}

int TZSQLParserJoinItemPartGroupList::SubGroupsCount() const {
    size_t count = 0;
    for (const auto& group : groups_) count += group.SubGroups.size();
    return static_cast<int>(count);
}

int TZSQLParserJoinItemPartList::Add(const QString& expression) {
    return Keep({.PartType = zspJFTExpresion, .SQLExpresion = Trim(expression)});
}

int TZSQLParserJoinItemPartList::Add(const QString& fieldNameOrigin, const QString& fieldNameJoin) {
    return Keep({.PartType = zspJFTColumns,
                 .FieldNameOrigin = Trim(fieldNameOrigin),
                 .FieldNameJoin = Trim(fieldNameJoin)});
}

int TZSQLParserJoinItemPartList::Add(const QString& fieldNameJoin, FieldType type, const Variant& value,
                                     int groupId, int subGroupId, EZspOperatorCondition condition,
                                     EZspOperatorFieldEval comparison) {
    groups_.Add(groupId, condition, subGroupId);
    return Keep({.PartType = zspJFTParam,
                 .GroupId = groupId,
                 .OperatorGroupCondition = condition,
                 .SubGroupId = subGroupId,
                 .FieldNameJoin = Trim(fieldNameJoin),
                 .ParamType = type,
                 .ParamValue = value,
                 .OperatorFieldEval = comparison});
}

int TZSQLParserJoinItemPartList::Keep(const Part& part) {
    const int index = IndexWhere(parts_, [&](const Part& other) { return SameCondition(part, other); });
    if (index < 0) {
        parts_.push_back(part);
        return static_cast<int>(parts_.size()) - 1;
    }
    if (part.PartType == zspJFTParam) AppendValue(parts_[index].ParamValue, part.ParamValue);
    return index;
}

void TZSQLParserJoinItemPartList::RecreateGroups() {
    groups_.Clear();
    for (const Part& part : parts_) groups_.Add(part.GroupId, part.OperatorGroupCondition, part.SubGroupId);
}

}  // namespace zolmar::vexora
