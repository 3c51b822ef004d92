// The conditions and order of a query by example, and the statement text they become.
#pragma once

#include <QStringList>

#include "platform/data/field.h"

namespace zolmar {

enum class Comparison { Equal, Different, Less, AtMost, Greater, AtLeast, Between, List, Contains, Empty };

struct Condition {
    QString field;
    Comparison comparison = Comparison::Equal;
    VariantArray values;  // of the field's type: two for Between, none for Empty
};

struct Ordering {
    QString field;
    bool descending = false;
};

struct Criteria {
    std::vector<Condition> conditions;
    std::vector<Ordering> order;
};

// Reads what the user typed for a field; a list is parted by ";". An Error says what does not fit.
Condition ParseCondition(const FieldDef& field, Comparison comparison, const QString& text,
                         const QString& upperText = {});

// How `statement` writes one of its columns: "N.COD_CONC" for COD_CONC.
QString ColumnExpression(const QString& statement, const QString& field);

// "(N.COD_CONC = 5)", for `column` "N.COD_CONC". Values are literals, not parameters.
QString ConditionText(const QString& column, const Condition& condition);

// Adds conditions to the statement's WHERE part and, when `orderBy` is not empty, puts it before
// the statement's own order, which then settles only the rows that tie on it.
QString Narrow(const QString& statement, const QStringList& conditions, const QString& orderBy = {});

}  // namespace zolmar
