/*
 * Converts, compares and prints the values a Variant can hold. Most numeric readings end in
 * AsFloat, which parses texts and counts dates in days, while AsString is the base for text and
 * for the bytes of other kinds. A conversion that has no meaning throws ConversionError through
 * FailConversion. Equality is strict about kinds, whereas Compare converts one side to suit the
 * other, so the two can disagree.
 */
#include "platform/runtime/variant.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

[[noreturn]] void FailConversion(const QString& target) {
    throw ConversionError("No se puede convertir el valor a " + target);
}

bool IsBlank(const QString& text) {
    return QStringView(text).trimmed().isEmpty();
}

// Needs nothing but operator<, and gives -1, 0 or 1.
template <typename T>
int Order(const T& left, const T& right) {
    return left < right ? -1 : right < left;
}

QStringView Unpadded(QStringView text) {
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

}  // namespace

Variant Variant::Null() {
    Variant value;
    value.value_ = NullValue{};
    return value;
}

// A text other than True or False, in whatever case, is read as a number: "2" is true and a blank
// one false.
bool Variant::AsBoolean() const {
    if (const auto* text = std::get_if<QString>(&value_)) {
        if (SameText(*text, u"True")) return true;
        if (SameText(*text, u"False")) return false;
    }
    return AsFloat() != 0;
}

int Variant::AsInteger() const {
    const qint64 value = AsInt64();
    if (!std::in_range<int>(value)) throw ConversionError(QString("%1 está fuera de rango").arg(value));
    return static_cast<int>(value);
}

qint64 Variant::AsInt64() const {
    // Returned directly, since a double would lose digits of large whole numbers.
    if (const auto* whole = std::get_if<qint64>(&value_)) return *whole;
    const double value = AsFloat();
    // Written as a negation so that NaN fails too; the limit keeps llround within 64 bits. Halves
    // round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!(std::abs(value) < 9e18)) FailConversion("número entero");
    return std::llround(value);
}

double Variant::AsFloat() const {
    switch (Kind()) {
        case Type::Empty:
        case Type::Null: return 0;
        case Type::Boolean: return std::get<bool>(value_);
        case Type::Integer: return static_cast<double>(std::get<qint64>(value_));
        case Type::Float: return std::get<double>(value_);
        case Type::Text:
            return IsBlank(std::get<QString>(value_)) ? 0 : StrToFloat(std::get<QString>(value_));
        case Type::DateTime:
            // Days since date 0 with the time as fraction: 36 hours after it is 1.5.
            return static_cast<double>(std::get<DateTime>(value_).Seconds()) / DateTime::kSecondsPerDay;
        default: FailConversion("número");
    }
}

QString Variant::AsString() const {
    switch (Kind()) {
        case Type::Empty:
        case Type::Null: return {};
        case Type::Boolean: return std::get<bool>(value_) ? "True" : "False";
        case Type::Integer: return QString::number(std::get<qint64>(value_));
        case Type::Float: return FloatToStr(std::get<double>(value_));
        case Type::Text: return std::get<QString>(value_);
        case Type::DateTime: return DateTimeToStr(std::get<DateTime>(value_));
        case Type::Blob: return DecodeText(std::get<QByteArray>(value_));
        default: FailConversion("texto");
    }
}

DateTime Variant::AsDateTime() const {
    if (const auto* date = std::get_if<DateTime>(&value_)) return *date;
    if (const auto* text = std::get_if<QString>(&value_))
        return IsBlank(*text) ? DateTime() : StrToDateTime(*text);
    // A number counts days since date 0.
    const double days = AsFloat();
    // NaN fails here too. What passes is rounded to the nearest second.
    if (!(std::abs(days) < 3e6)) FailConversion("fecha");
    return DateTime::FromSeconds(std::llround(days * DateTime::kSecondsPerDay));
}

QByteArray Variant::AsBlob() const {
    const auto* bytes = std::get_if<QByteArray>(&value_);
    return bytes ? *bytes : AsString().toUtf8();
}

// Converts nothing, so even Null fails. The reference points into this value and must not outlive
// it or a change to it.
const VariantArray& Variant::AsArray() const {
    const auto* array = std::get_if<VariantArray>(&value_);
    if (!array) FailConversion("lista");
    return *array;
}

bool Variant::operator==(const Variant& other) const {
    // An Integer and a Float meet as doubles; two Integers are compared below, exactly. Empty and
    // Null differ there, though Compare gives 0 for them.
    if (IsNumber() && other.IsNumber() && Kind() != other.Kind()) return AsFloat() == other.AsFloat();
    return value_ == other.value_;
}

int Compare(const Variant& left, const Variant& right) {
    // False sorts before true, so the side without a value comes first.
    if (left.IsNull() || right.IsNull()) return Order(!left.IsNull(), !right.IsNull());
    const auto either = [&](Variant::Type type) { return left.Kind() == type || right.Kind() == type; };
    if (either(Variant::Type::DateTime)) return Order(left.AsDateTime(), right.AsDateTime());
    if (either(Variant::Type::Blob)) return Order(left.AsBlob(), right.AsBlob());
    // The views point into temporary strings that last until the end of this statement, so they
    // can't be moved to variables of their own.
    if (left.IsText() && right.IsText()) return Unpadded(left.AsString()).compare(Unpadded(right.AsString()));
    // The text "10" against the number 9 gives 1, whereas the texts "10" and "9" give a negative
    // result above. An array that gets this far throws.
    return Order(left.AsFloat(), right.AsFloat());
}

std::ostream& operator<<(std::ostream& out, const Variant& value) {
    if (value.IsNull()) return out << (value.IsEmpty() ? "(empty)" : "NULL");
    // The quotes tell the text "1" from the number 1.
    if (value.IsText()) return out << '"' << value.AsString().toStdString() << '"';
    if (value.Kind() != Variant::Type::Array) return out << value.AsString().toStdString();
    out << '[';
    for (const Variant& item : value.AsArray()) out << item << ';';
    return out << ']';
}

}  // namespace zolmar
