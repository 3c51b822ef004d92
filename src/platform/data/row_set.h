// The rows of one answer, stored by typed column: eight bytes for a number or date, four for a
// text (each distinct text is kept once), nothing for a column that is null throughout.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/data/field_type.h"

namespace zolmar {

class Column {
public:
    // `size` is a text's width in characters, 0 when unknown.
    Column(QString name, FieldType type, int size = 0);

    const QString& Name() const { return name_; }
    FieldType Type() const { return type_; }
    int Size() const { return size_; }
    // For a column whose type shows only with its first value; all it holds so far must be null.
    void SetType(FieldType type) { type_ = type; }
    // Texts stored from now on are padded with blanks to the column's size.
    void SetFixedWidth() { fixedWidth_ = true; }

    // A row that was never set is null.
    bool IsNull(int row) const;
    Variant Value(int row) const;
    // Converts to the column's type; a column of unknown type takes the value's.
    void Set(int row, const Variant& value);

    // The drivers' fast paths. A number suits the numeric types, and dates as DateTime::Seconds().
    void SetNumber(int row, double value);
    void SetUtf8(int row, std::string_view text);

private:
    void SetText(int row, const QString& text);
    std::uint32_t Intern(const QString& text);
    std::uint32_t& SlotFor(const QString& text);
    void GrowSlots();

    QString name_;
    FieldType type_;
    int size_;
    bool fixedWidth_ = false;
    std::vector<double> numbers_;       // NaN is null
    std::vector<std::uint32_t> codes_;  // 0 is null, n is texts_[n - 1] or blobs_[n - 1]
    std::vector<QString> texts_;
    std::vector<QByteArray> blobs_;
    std::vector<std::uint32_t> slots_;  // open-addressing hash table of the codes of texts_
    std::string lastUtf8_;              // neighbouring rows mostly repeat their texts
    std::uint32_t lastCode_ = 0;
};

struct RowSet {
    std::vector<Column> columns;
    int rowCount = 0;

    // The first column of that name, ignoring case, or -1.
    int IndexOf(QStringView name) const;
};

}  // namespace zolmar
