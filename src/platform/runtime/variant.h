// The value that fields, parameters, server calls and report expressions pass around.
#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <iosfwd>
#include <variant>
#include <vector>

#include "platform/runtime/date_time.h"

namespace zolmar {

class Variant;
using VariantArray = std::vector<Variant>;

class Variant {
public:
    // Empty is "never assigned"; Null is the database's NULL.
    enum class Type { Empty, Null, Boolean, Integer, Float, Text, DateTime, Blob, Array };

    Variant() = default;
    template <std::same_as<bool> T>
    Variant(T value) : value_(std::in_place_type<bool>, value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Variant(T value)
        : value_(std::in_place_type<qint64>, static_cast<qint64>(value)) {}
    Variant(double value) : value_(value) {}
    Variant(QString value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(QString::fromUtf8(value)) {}
    Variant(DateTime value) : value_(value) {}
    Variant(QByteArray value) : value_(std::move(value)) {}
    Variant(VariantArray value) : value_(std::move(value)) {}
    static Variant Null();

    Type Kind() const { return static_cast<Type>(value_.index()); }
    bool IsEmpty() const { return Kind() == Type::Empty; }
    // True for Empty too: there is no value.
    bool IsNull() const { return Kind() <= Type::Null; }
    bool IsNumber() const { return Kind() == Type::Integer || Kind() == Type::Float; }
    bool IsText() const { return Kind() == Type::Text; }

    // No value, and a blank text, read as false, 0, "" or date 0. Texts are written and read with
    // the format settings; one that spells something else is a ConversionError.
    bool AsBoolean() const;
    int AsInteger() const;
    qint64 AsInt64() const;
    double AsFloat() const;
    QString AsString() const;
    DateTime AsDateTime() const;
    QByteArray AsBlob() const;
    const VariantArray& AsArray() const;

    // Numbers are equal by value, whatever their type; texts exactly; a text never equals a number.
    bool operator==(const Variant& other) const;

private:
    struct NullValue {
        bool operator==(const NullValue&) const = default;
    };
    std::variant<std::monostate, NullValue, bool, qint64, double, QString, DateTime, QByteArray, VariantArray>
        value_;
};

// Orders as the database does: no value first, texts without their trailing blanks. A text
// that meets a number or a date is converted to one. Negative, zero or positive.
int Compare(const Variant& left, const Variant& right);

std::ostream& operator<<(std::ostream& out, const Variant& value);

}  // namespace zolmar
