/*
 * Labels a field, formats its values and passes reads and writes to the owning dataset, since the
 * field holds no value itself.
 */
#include "platform/data/field.h"

#include "platform/data/client_dataset.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"

namespace zolmar {

QString Field::DisplayLabel() const {
    const QString label = Trim(def_.label);
    return label.isEmpty() ? def_.name : label;
}

void Field::SetVisible(bool visible) {
    // Only the Hidden bit changes: flags 18, Required and Hidden, become 2 when shown.
    def_.flags = visible ? def_.flags & ~FieldDef::Hidden : def_.flags | FieldDef::Hidden;
}

Variant Field::OldValue() const {
    if (dataSet_.IsEmpty() || dataSet_.State() == DataSetState::Insert) return Variant::Null();
    return dataSet_.Stored(dataSet_.CurrentRow(), *this);
}

Variant Field::Value() const {
    return dataSet_.Read(*this);
}

QString Field::DisplayText(const Variant& value) const {
    if (value.IsNull()) return {};
    if (Type() == FieldType::Blob) return "(datos)";
    // A mask is used before the Money flag is looked at, so it replaces the currency format.
    if (!DisplayFormat.isEmpty()) return FormatFloat(DisplayFormat, value.AsFloat());
    return Is(FieldDef::Money) ? FormatMoney(value.AsFloat()) : TrimRight(value.AsString());
}

void Field::SetValue(const Variant& value) {
    dataSet_.Write(*this, value);
}

}  // namespace zolmar
