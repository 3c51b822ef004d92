/*
 * Converts values between types; null is answered first, so neither the switch nor WholeNumber
 * ever meets one.
 */
#include "platform/data/field_type.h"

#include <cmath>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

Variant WholeNumber(FieldType type, const Variant& value) {
    // Only text is checked for a fraction, so "2.5" is refused; a float goes straight to
    // AsInteger.
    if (value.IsText() && value.AsFloat() != std::trunc(value.AsFloat()))
        throw ConversionError("'" + value.AsString() + "' no es un número entero válido");
    const int whole = value.AsInteger();
    // 40000 passes as Integer but is refused as SmallInt, which ends at 32767.
    if (type == FieldType::SmallInt && !std::in_range<qint16>(whole))
        throw ConversionError(QString("%1 está fuera de rango").arg(whole));
    return whole;
}

}  // namespace

Variant ConvertTo(FieldType type, const Variant& value) {
    if (value.IsNull()) return Variant::Null();
    if ((IsNumeric(type) || type == FieldType::DateTime) && value.IsText() &&
        value.AsString().trimmed().isEmpty())
        return Variant::Null();
    switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer: return WholeNumber(type, value);
        case FieldType::Float: return value.AsFloat();
        case FieldType::Text:
        case FieldType::Memo: return value.AsString();
        case FieldType::DateTime: return value.AsDateTime();
        case FieldType::Blob: return value.AsBlob();
        // An undeclared type sets no rule, so the value is returned unchanged.
        case FieldType::Unknown: break;
    }
    return value;
}

}  // namespace zolmar
