/*
 * A column keeps its cells in one of two vectors that the type selects: doubles in numbers_, or
 * codes in codes_ that point into texts_ or blobs_. Set converts a value and chooses the vector,
 * while SetNumber and SetUtf8 go straight to theirs; what isn't null ends in Store, which fills
 * skipped rows with null. Equal texts share a code, found through the hash table in slots_.
 */
#include "platform/data/row_set.h"

#include <QHashFunctions>
#include <cmath>
#include <limits>

#include "platform/data/name_index.h"

namespace zolmar {
namespace {

// As this marks a null, a NaN handed to SetNumber reads back as null.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kLongColumn = 1024;

template <typename T>
void Store(std::vector<T>& cells, int row, T value, T null) {
    const auto at = static_cast<std::size_t>(row);
    if (at < cells.size()) {
        cells[at] = value;
        return;
    }
    // Room that is never written costs no memory, and copying a long column is what takes time.
    if (at >= cells.capacity() && at >= kLongColumn) cells.reserve(4 * at);
    // Writing row 5 when two cells exist first makes rows 2 to 4 null.
    if (at > cells.size()) cells.resize(at, null);
    cells.push_back(value);
}

FieldType TypeOf(const Variant& value) {
    switch (value.Kind()) {
        case Variant::Type::Text: return FieldType::Text;
        case Variant::Type::DateTime: return FieldType::DateTime;
        case Variant::Type::Blob: return FieldType::Blob;
        default: return FieldType::Float;
    }
}

}  // namespace

Column::Column(QString name, FieldType type, int size) : name_(std::move(name)), type_(type), size_(size) {}

bool Column::IsNull(int row) const {
    if (row < std::ssize(numbers_)) return std::isnan(numbers_[row]);
    return row >= std::ssize(codes_) || codes_[row] == 0;
}

Variant Column::Value(int row) const {
    if (IsNull(row)) return Variant::Null();
    switch (type_) {
        case FieldType::SmallInt:
        case FieldType::Integer: return static_cast<qint64>(numbers_[row]);
        case FieldType::Float: return numbers_[row];
        case FieldType::DateTime: return DateTime::FromSeconds(static_cast<qint64>(numbers_[row]));
        case FieldType::Blob: return blobs_[codes_[row] - 1];
        default: return texts_[codes_[row] - 1];
    }
}

void Column::Set(int row, const Variant& value) {
    const Variant held = value.IsText() ? ConvertTo(type_, value) : value;
    if (held.IsNull()) {
        // Rows past the end are null already, so no cell is added for them.
        if (row < std::ssize(numbers_)) numbers_[row] = kNoNumber;
        if (row < std::ssize(codes_)) codes_[row] = 0;
        return;
    }
    if (type_ == FieldType::Unknown) type_ = TypeOf(held);
    switch (type_) {
        case FieldType::SmallInt:
        case FieldType::Integer: return SetNumber(row, static_cast<double>(held.AsInt64()));
        case FieldType::Float: return SetNumber(row, held.AsFloat());
        case FieldType::DateTime: return SetNumber(row, static_cast<double>(held.AsDateTime().Seconds()));
        case FieldType::Blob:
            // Blobs aren't compared with each other: each gets an entry and a code of its own.
            blobs_.push_back(held.AsBlob());
            return Store(codes_, row, static_cast<std::uint32_t>(blobs_.size()), 0U);
        default: return SetText(row, held.AsString());
    }
}

void Column::SetNumber(int row, double value) {
    Store(numbers_, row, value, kNoNumber);
}

void Column::SetUtf8(int row, std::string_view text) {
    // Equal bytes skip the decoding and the hashing; the code stays good because texts_ only
    // grows. A lastCode_ of 0 means that no text is remembered yet.
    if (lastCode_ != 0 && text == lastUtf8_) return Store(codes_, row, lastCode_, 0U);
    SetText(row, QString::fromUtf8(text.data(), std::ssize(text)));
    lastUtf8_ = text;
    lastCode_ = codes_[row];
}

void Column::SetText(int row, const QString& text) {
    // Padding comes before interning, so at size 4 'AB' and 'AB  ' share a code. A size of 0 never
    // pads.
    Store(codes_, row, Intern(fixedWidth_ && text.size() < size_ ? text.leftJustified(size_) : text), 0U);
}

std::uint32_t Column::Intern(const QString& text) {
    // Growing must come before SlotFor, since it would invalidate the reference into slots_. It
    // keeps at least half the slots free, so that probing ends.
    if (texts_.size() * 2 >= slots_.size()) GrowSlots();
    std::uint32_t& slot = SlotFor(text);
    if (slot == 0) {
        texts_.push_back(text);
        slot = static_cast<std::uint32_t>(texts_.size());
    }
    return slot;
}

std::uint32_t& Column::SlotFor(const QString& text) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = qHash(text) & mask;
    while (slots_[at] != 0 && texts_[slots_[at] - 1] != text) at = (at + 1) & mask;
    return slots_[at];
}

void Column::GrowSlots() {
    // Sizes run 4, 16, 64: powers of two, as SlotFor's mask needs. The codes themselves don't
    // change, so codes_ can stay as it is.
    slots_.assign(std::max<std::size_t>(4, slots_.size() * 4), 0);
    for (std::uint32_t code = 1; code <= texts_.size(); ++code) SlotFor(texts_[code - 1]) = code;
}

int RowSet::IndexOf(QStringView name) const {
    for (int at = 0; at < std::ssize(columns); ++at)
        if (SameName(columns[at].Name(), name)) return at;
    return -1;
}

}  // namespace zolmar
