// The types of columns, fields and parameters.
#pragma once

#include "platform/runtime/variant.h"

namespace zolmar {

enum class FieldType { Unknown, SmallInt, Integer, Float, Text, DateTime, Memo, Blob };

constexpr bool IsNumeric(FieldType type) {
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::Float;
}

// The value as that type holds it. A blank text is no number and no date, so it becomes null;
// a value that does not fit is a ConversionError.
Variant ConvertTo(FieldType type, const Variant& value);

}  // namespace zolmar
