// The expressions of a report: what stands in [square brackets] in a text, and a group's condition.
//
//     QryNmPreno."cod_empl"   a field; .cod_empl is one of the data band's dataset
//     gStNomEmpl              a script variable, else Page#, Date, Time or Line (the row's number in its
//                             innermost group; Line# in the report), else a declared function, else
//                             whatever the report's value handler says. Either may stand in <angles>
//     CalNomEmpl(True)        a declared function
//     12.5  'text'  True      + - * /  = <> < <= > >=  and or not  IIF(condition, then, else)
//     SUM(x)  COUNT(band)     over the rows whose data band was visible; SUM(x, band, 1) and COUNT(band, 1)
//                             take in the hidden ones too. In a group footer and its children they
//                             cover the group, anywhere else the report so far
#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/variant.h"

namespace zolmar {

using Expression = std::function<Variant()>;

// Gives names their meaning, once, while an expression is compiled.
class ExpressionScope {
public:
    virtual ~ExpressionScope() = default;

    // No dataset is the data band's.
    virtual Expression FieldValue(const QString& dataSet, const QString& field) = 0;
    virtual Expression Variable(const QString& name) = 0;
    virtual Expression Function(const QString& name, std::vector<Expression> arguments) = 0;
    virtual Expression Sum(Expression term, bool withHiddenRows) = 0;
};

Expression CompileExpression(const QString& source, ExpressionScope& scope);

struct ShownText {
    QString text;
    // The number or date, when the text shows one and nothing else but a currency symbol.
    Variant value;
};

// A text with expressions.
class TextTemplate {
public:
    TextTemplate() = default;
    TextTemplate(const QString& source, ExpressionScope& scope);

    ShownText Evaluate(const QString& format) const;

private:
    struct Piece {
        QString literal;
        Expression expression;  // follows the literal; the last piece may have none
    };
    std::vector<Piece> pieces_;
};

// A value in a view's display format; a format that is not for its type is ignored.
QString FormatValue(const Variant& value, const QString& format);

}  // namespace zolmar
