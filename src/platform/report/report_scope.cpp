/*
 * Compiles the names in expressions into closures that read the current row or the report's
 * callbacks each time they are called. The closures keep references to this scope, its totals and
 * the datasets, so these must outlive them. Sums are the exception to reading on demand:
 * AddRowToSums feeds them row by row, and their closures just return what has gathered.
 */
#include "platform/report/report_scope.h"

#include "platform/data/client_dataset.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace zolmar {

SClientDataSet& ReportScope::DataSet(QAnyStringView userName) const {
    return userName.isEmpty() && master_ ? *master_ : report_.DataSetNamed(userName);
}

// Without a callback, or if it leaves the value alone, the result is an empty Variant.
Variant ReportScope::Ask(const QString& variable) const {
    Variant value;
    if (report_.OnGetValue) report_.OnGetValue(variable, value);
    return value;
}

Variant ReportScope::Call(const QString& function, const VariantArray& arguments) const {
    if (!report_.Declares(function))
        throw Error("La función '" + function + "' no está declarada en el reporte " + report_.Name);
    return report_.OnUserFunction ? report_.OnUserFunction(function, arguments) : Variant();
}

void ReportScope::Define(const QString& variable, Expression value) {
    // Variable folds case in the same way; the two must agree.
    variables_[variable.toUpper()] = std::move(value);
}

void ReportScope::AddRowToSums(bool visible) {
    for (Total& total : totals_)
        if (visible || total.withHiddenRows) total.sum += total.term().AsFloat();
}

void ReportScope::ResetSums(int group) {
    // Resetting group 1 leaves the totals of group 0 and of the report (-1) running.
    for (Total& total : totals_)
        if (total.group == group) total.sum = 0;
}

// The field is looked up when first read, as a view that stays hidden may name one that this query
// lacks, and again only when the dataset's fields are made anew.
Expression ReportScope::FieldValue(const QString& dataSet, const QString& field) {
    return [&rows = DataSet(dataSet), field, found = static_cast<const Field*>(nullptr),
            made = -1]() mutable -> Variant {
        if (made != rows.FieldsMade()) {
            found = &rows.FieldByName(field);
            // Set after the lookup, so a lookup that throws is tried again at the next read.
            made = rows.FieldsMade();
        }
        Variant value = found->Value();
        if (value.IsText()) return TrimRight(value.AsString());
        return value;
    };
}

Expression ReportScope::Variable(const QString& name) {
    // The definition is copied at compile time, so a later Define does not reach expressions
    // already compiled. It comes before a declared function, and that before the report's
    // callback.
    if (Expression defined = variables_.value(name.toUpper())) return defined;
    if (report_.Declares(name)) return Function(name, {});
    return [this, name] { return Ask(name); };
}

Expression ReportScope::Function(const QString& name, std::vector<Expression> arguments) {
    return [this, name, arguments = std::move(arguments)] {
        VariantArray values;
        for (const Expression& argument : arguments) values.push_back(argument());
        return Call(name, values);
    };
}

Expression ReportScope::Sum(Expression term, bool withHiddenRows) {
    totals_.push_back({std::move(term), withHiddenRows, group_});
    // The reference stays good because a deque does not move its elements on push_back; a vector
    // would.
    return [&total = totals_.back()] { return Variant(static_cast<double>(total.sum)); };
}

}  // namespace zolmar
