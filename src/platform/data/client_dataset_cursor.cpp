// Moving through a dataset, and which rows it shows in which order.
#include <algorithm>

#include "platform/data/client_dataset.h"
#include "platform/data/row_filter.h"
#include "platform/data/row_index.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

// Below this many rows, reading them is cheaper than building an index.
constexpr int kRowsWorthIndexing = 16;

// Texts go through Compare like every other value unless an option is set, so case and partial
// matching apply only when both sides are text.
bool Matches(const Variant& held, const Variant& wanted, LocateOptions options) {
    if (!held.IsText() || !wanted.IsText() || !(options.caseInsensitive || options.partialKey))
        return Compare(held, wanted) == 0;
    const auto sensitivity = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options.partialKey) return held.AsString().startsWith(wanted.AsString(), sensitivity);
    return TrimRight(held.AsString()).compare(TrimRight(wanted.AsString()), sensitivity) == 0;
}

// Nothing when a value is not of its field's kind, for then no row can hold it.
std::optional<VariantArray> KeyFor(const std::vector<const Field*>& fields, VariantArray values) try {
    // The values must be as many as the fields, which Search checks first. Numeric keys all become
    // Float, so a search for 2.5 in a whole-number field is compared as 2.5.
    for (std::size_t at = 0; at < fields.size(); ++at)
        values[at] =
            ConvertTo(IsNumeric(fields[at]->Type()) ? FieldType::Float : fields[at]->Type(), values[at]);
    return values;
} catch (const ConversionError&) {
    return std::nullopt;
}

}  // namespace

void SClientDataSet::First() {
    FinishEditing();
    Scroll(0, true, view_.empty());
}

void SClientDataSet::Last() {
    FinishEditing();
    Scroll(RecordCount() - 1, view_.empty(), true);
}

void SClientDataSet::Next() {
    // The pending edit must be finished first: posting can move the row within the view or change
    // the count, and the test below reads both.
    FinishEditing();
    // Reaching the last row doesn't set Eof; the call after it does. With 3 rows, two calls go
    // from 0 to 2 and the third sets Eof without a scroll event, so a loop until Eof sees the last
    // row too.
    if (position_ + 1 < RecordCount()) return Scroll(position_ + 1, false, false);
    eof_ = true;
}

void SClientDataSet::Prior() {
    FinishEditing();
    if (position_ > 0) return Scroll(position_ - 1, false, false);
    bof_ = true;
}

void SClientDataSet::MoveTo(int position) {
    FinishEditing();
    Scroll(position, view_.empty(), view_.empty());
}

void SClientDataSet::FinishEditing() {
    RequireActive();
    // Editors hand in their text here, and assigning it is what sets modified_. Testing modified_
    // any earlier would cancel an edit whose only change is still in an editor.
    Notify(DataEvent::UpdateRecord);
    if (!Editing()) return;
    modified_ ? Post() : Cancel();
}

void SClientDataSet::Land(int position, bool bof, bool eof) {
    // With 5 rows, 9 becomes 4 and -1 becomes 0. An empty view also gives 0, which is then no
    // valid index.
    position_ = std::clamp(position, 0, std::max(0, RecordCount() - 1));
    bof_ = bof;
    eof_ = eof;
    // The current row is always computed afresh: its handler also positions the look-ups.
    if (!view_.empty() && !calculated_.empty()) calculated_.erase(CurrentRow());
}

void SClientDataSet::Scroll(int position, bool bof, bool eof) {
    Land(position, bof, eof);
    Notify(DataEvent::Scrolled);
    CalculateCurrent();
    if (!view_.empty()) Raise(AfterScroll);
}

int SClientDataSet::CurrentRow() const {
    // The view must not be empty; callers test that first.
    return view_[position_];
}

bool SClientDataSet::Locate(const QString& keyFields, const VariantArray& values, LocateOptions options) {
    // A pending edit is posted even when the search then finds nothing, so the search sees the
    // values just typed.
    FinishEditing();
    const int position = Search(keyFields, values, options);
    if (position >= 0) Scroll(position, false, false);
    return position >= 0;
}

int SClientDataSet::Search(const QString& keyFields, const VariantArray& values, LocateOptions options) {
    const auto fields = FieldList(keyFields);
    if (fields.size() != values.size())
        throw Error(objectName() + ": faltan o sobran valores para buscar por " + keyFields);
    const auto key = KeyFor(fields, values);
    if (!key) return -1;

    const bool exact = !options.caseInsensitive && !options.partialKey;
    // The index answers with positions in the view, not row numbers, so it is good only until the
    // view or one of its key fields changes; RowsChanged and StoreEdit drop it then.
    if (exact && RecordCount() >= kRowsWorthIndexing) {
        auto& index = locateIndexes_[keyFields];
        if (!index)
            index = std::make_unique<RowIndex>(RecordCount(), [this, fields](int position) {
                VariantArray held;
                held.reserve(fields.size());
                for (const Field* field : fields) held.push_back(Stored(view_[position], *field));
                return held;
            });
        return index->Find(*key);
    }
    // Scans in view order, so the first match shown wins. Calculated fields count as null here, as
    // Stored gives nothing for them.
    const auto found = std::ranges::find_if(view_, [&](int row) {
        return std::ranges::equal(fields, *key, [&](const Field* field, const Variant& wanted) {
            return Matches(Stored(row, *field), wanted, options);
        });
    });
    return found == view_.end() ? -1 : static_cast<int>(found - view_.begin());
}

void SClientDataSet::SetFilter(const QString& expression) {
    if (expression == filterText_) return;
    // While the filter is off its text is only kept, so an expression that can't be compiled shows
    // up when the filter is switched on.
    filtered_ ? ChangeArrangement(filterText_, expression) : void(filterText_ = expression);
}

void SClientDataSet::SetFiltered(bool on) {
    if (on != filtered_) ChangeArrangement(filtered_, on);
}

void SClientDataSet::SetIndexFieldNames(const QString& names) {
    if (names != indexFieldNames_) ChangeArrangement(indexFieldNames_, names);
}

// A setting that can't be applied is taken back, and the rows stay as they were.
template <typename Setting>
void SClientDataSet::ChangeArrangement(Setting& setting, const Setting& value) {
    if (!Active()) {
        setting = value;
        return;
    }
    // Finished before the setting changes, so that the posted row is placed under the arrangement
    // the view still has.
    FinishEditing();
    const Setting previous = std::exchange(setting, value);
    try {
        RebuildView();
    } catch (...) {
        setting = previous;
        // The failed attempt may already have replaced the filter or emptied the view, so
        // restoring the setting alone is not enough.
        RebuildView();
        throw;
    }
    ShowRows(0);
}

void SClientDataSet::ShowRows(int position) {
    Land(position, position == 0 || view_.empty(), view_.empty());
    Notify(DataEvent::Reset);
    CalculateCurrent();
}

void SClientDataSet::RebuildView() {
    filter_ = filtered_ && !filterText_.trimmed().isEmpty() ? std::make_unique<RowFilter>(filterText_, *this)
                                                            : nullptr;
    indexFields_ = FieldList(indexFieldNames_);
    // Cached positions and calculated rows go before the view is refilled. The filter and index
    // fields are set by now, since Accepts and Precedes use them.
    RowsChanged();
    view_.clear();
    view_.reserve(rows_->rowCount);
    for (int row = 0; row < rows_->rowCount; ++row)
        if (Accepts(row)) view_.push_back(row);
    if (!indexFields_.empty())
        std::ranges::sort(view_, [this](int left, int right) { return Precedes(left, right); });
}

bool SClientDataSet::Accepts(int row) const {
    // deleted_ grows only when a row is deleted, so it may be shorter than the rows: with 5
    // entries, row 7 was added later and is not deleted.
    if (row < std::ssize(deleted_) && deleted_[row]) return false;
    return !filter_ || filter_->Accepts([&](const Field& field) { return Stored(row, field); });
}

bool SClientDataSet::Precedes(int leftRow, int rightRow) const {
    for (const Field* field : indexFields_)
        if (const int order = Compare(Stored(leftRow, *field), Stored(rightRow, *field))) return order < 0;
    // Equal keys fall back to the row number. That makes the order total, so the plain sort gives
    // one result and Place finds one spot.
    return leftRow < rightRow;
}

// Puts a row that is not in the view where it belongs, and makes it current.
void SClientDataSet::Place(int row) {
    if (!Accepts(row)) return;
    // The row's new values must already be stored, as Precedes reads them. Without index fields,
    // placing row 8 in the view 4, 7, 9 gives position 2 and 4, 7, 8, 9.
    const auto place =
        std::ranges::lower_bound(view_, row, [this](int left, int right) { return Precedes(left, right); });
    position_ = static_cast<int>(place - view_.begin());
    view_.insert(place, row);
}

void SClientDataSet::RowsChanged() {
    locateIndexes_.clear();
    if (!calculated_.empty()) calculated_.clear();
}

}  // namespace zolmar
