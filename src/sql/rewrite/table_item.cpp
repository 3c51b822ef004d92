/*
 * Keeps field names in the order they were added and finds them by NameKey, so that case and outer
 * blanks never make two names of one. The spelling that came first is kept as the value.
 * Constraints sit in a map under the same kind of key, each with its own list of fields.
 */
#include "sql/rewrite/table_item.h"

#include "sql/rewrite/names.h"

namespace zolmar::vexora {

TZDiccTablePairStr::TZDiccTablePairStr(const QString& text) {
    if (!Trim(text).isEmpty()) SetPair(text);
}

void TZDiccTablePairStr::SetPair(const QString& text) {
    Key = NameKey(text);
    Value = text;
}

int TZDiccTablePairStrList::Add(const QString& fieldName) {
    // After "Cod_Empr", adding " COD_EMPR" returns -1 and the first spelling stays.
    if (Contains(fieldName)) return -1;
    pairs_.emplace_back(fieldName);
    return static_cast<int>(pairs_.size()) - 1;
}

int TZDiccTablePairStrList::IndexOf(const QString& fieldName) const {
    return IndexWhere(pairs_, [key = NameKey(fieldName)](const auto& pair) { return pair.Key == key; });
}

QString TZDiccTablePairStrList::Value(const QString& fieldName) const {
    const int index = IndexOf(fieldName);
    return index < 0 ? QString() : pairs_[index].Value;
}

QString TZDiccTableConstraintItem::AsString() const {
    QStringList names;
    for (const TZDiccTablePairStr& field : Fields.Items()) names << Trim(field.Value);
    return names.join(FieldsSeparator);
}

TZDiccTableConstraintItem& TZDiccTableConstraintList::Add(const QString& constraintName) {
    const TZDiccTableConstraintItem item{.ConstraintName = constraintName};
    // An existing constraint keeps its fields and reference table. The returned reference stays
    // good while others are added, since a std::map does not move its entries.
    return constraints_.try_emplace(NameKey(constraintName), item).first->second;
}

void TZDiccTableConstraintList::Add(const QString& constraintName, const QString& fieldName) {
    Add(constraintName).Fields.Add(Trim(fieldName));
}

bool TZDiccTableConstraintList::ContainsKeyWithField(const QString& fieldName) const {
    return std::ranges::any_of(constraints_,
                               [&](const auto& entry) { return entry.second.Fields.Contains(fieldName); });
}

}  // namespace zolmar::vexora
