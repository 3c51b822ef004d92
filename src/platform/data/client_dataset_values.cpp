// Reading and assigning a dataset's values, stored and calculated.
#include "platform/data/client_dataset.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"

namespace zolmar {
namespace {

// Some screens' worth of rows; beyond it they are computed again.
constexpr std::size_t kMostCalculatedRows = 256;

// With size 5, "abcdefg" becomes "abcde", and a fixed-width field pads "ab" to five characters but
// leaves an empty text empty. A failed conversion is thrown again with the field's label in front.
Variant Fit(const Field& field, const Variant& value) try {
    Variant converted = ConvertTo(field.Type(), value);
    const int size = field.Def().size;
    if (field.Type() != FieldType::Text || size == 0 || converted.IsNull()) return converted;
    const QString text = converted.AsString().left(size);
    return field.Is(FieldDef::FixedWidth) && !text.isEmpty() ? text.leftJustified(size) : text;
} catch (const ConversionError& error) {
    throw ConversionError(field.DisplayLabel() + ": " + error.Message());
}

}  // namespace

Variant SClientDataSet::Stored(int row, const Field& field) const {
    if (field.Is(FieldDef::Calculated)) return Variant::Null();
    const Column& column = rows_->columns[field.column_];
    if (column.Type() == field.Type()) return column.Value(row);
    // A declared width never refuses what the table holds.
    return ConvertTo(field.Type() == FieldType::SmallInt ? FieldType::Integer : field.Type(),
                     column.Value(row));
}

VariantArray SClientDataSet::RowValues(int row) const {
    VariantArray values;
    values.reserve(fields_.size());
    for (const auto& field : fields_) values.push_back(Stored(row, *field));
    return values;
}

Variant SClientDataSet::Read(const Field& field) {
    // While OnCalcFields runs, each read goes to the row being computed, which need not be the
    // current one.
    return calculating_ ? (*calculating_)[field.index_] : ValueAt(Position(), field);
}

Variant SClientDataSet::ValueAt(int position, const Field& field) {
    // Tested before the range, since an appended row stands at RecordCount(): with 3 rows that is
    // position 3, which the next line would answer with null.
    if (Editing() && position == Position()) return edit_[field.index_];
    if (position < 0 || position >= RecordCount()) return Variant::Null();
    const int row = view_[position];
    return field.Is(FieldDef::Calculated) ? CalculatedValue(row, field) : Stored(row, field);
}

Variant SClientDataSet::CalculatedValue(int row, const Field& field) {
    auto known = calculated_.find(row);
    if (known == calculated_.end()) {
        // This null is not cached, so the row is computed once calculation is allowed again.
        if (!CanCalculate()) return Variant::Null();
        VariantArray values = RowValues(row);
        RunCalcFields(values);
        // Cleared before the insertion, so that the new entry and the iterator to it survive.
        if (calculated_.size() >= kMostCalculatedRows) calculated_.clear();
        known = calculated_.emplace(row, std::move(values)).first;
    }
    return known->second[field.index_];
}

// Not while a field is validated either: its question lets the grid repaint, and computing a
// row then would move the look-ups that the rule is reading.
bool SClientDataSet::CanCalculate() const {
    return hasCalculatedFields_ && OnCalcFields && !ControlsDisabled() && !calculating_ && validating_ == 0;
}

void SClientDataSet::RunCalcFields(VariantArray& row) {
    // Starts from null, so a field that the handler leaves unassigned doesn't keep an earlier
    // result.
    for (const auto& field : fields_)
        if (field->Is(FieldDef::Calculated)) row[field->index_] = Variant::Null();
    calculating_ = &row;
    // Also runs when the handler throws; otherwise calculating_ would point at a row that no
    // longer exists.
    const ScopeExit done([this] { calculating_ = nullptr; });
    Raise(OnCalcFields);
}

void SClientDataSet::CalculateCurrent() {
    // Any field would do here: one call computes and caches the whole row.
    if (CanCalculate() && !view_.empty() && !Editing()) CalculatedValue(CurrentRow(), *fields_.front());
}

void SClientDataSet::RecalculateEdit() {
    if (!CanCalculate()) return;
    // Works on a copy, so a handler that throws leaves the edit as it was.
    VariantArray values = edit_;
    RunCalcFields(values);
    edit_ = std::move(values);
}

void SClientDataSet::Write(Field& field, const Variant& value) {
    const bool calculated = field.Is(FieldDef::Calculated);
    if (calculating_ && calculated) {
        (*calculating_)[field.index_] = Fit(field, value);
        return;
    }
    if (!Editing() || calculating_) throw Error(objectName() + ": el registro no está en edición");
    Validate(field, Fit(field, value));
    // The field's rule may have cancelled or posted the edit, and then there is nothing left to
    // mark or recalculate.
    if (!Editing()) return;
    modified_ |= !calculated;
    if (AutoCalcFields && !calculated) RecalculateEdit();
    Notify(DataEvent::RecordChanged, &field);
}

void SClientDataSet::Validate(Field& field, Variant value) {
    if (!field.OnValidate) {
        edit_[field.index_] = std::move(value);
        return;
    }
    // The whole row is kept, not just this field, because a rule may assign other fields before it
    // refuses the value.
    VariantArray before = edit_;
    const int edit = edits_;
    // Stored before the rule runs, so that the rule reads the new value from the field.
    edit_[field.index_] = std::move(value);
    try {
        // A counter, not a flag: a rule that assigns another field can start that field's rule
        // inside its own.
        ++validating_;
        const ScopeExit done([this] { --validating_; });
        // Called through a copy, so the rule may replace the field's handler while it runs.
        std::function{field.OnValidate}(field);
    } catch (...) {
        // The rule may have cancelled the edit.
        if (Editing() && edits_ == edit) edit_ = std::move(before);
        Notify(DataEvent::RecordChanged);
        throw;
    }
}

}  // namespace zolmar
