/*
 * Compiles the text of an expression into nested closures, which can be evaluated repeatedly
 * without parsing again. A recursive descent parser eats one view of the text from the front:
 * Binary joins operands by precedence, Operand reads signs, literals and brackets, and Reference
 * passes names to the ExpressionScope, which supplies the closures for fields, variables,
 * functions and sums. Names are thus resolved during compilation, while arithmetic, and with it
 * the error for a zero divisor, waits for evaluation. Bad syntax ends in Fail, which throws.
 */
#include "platform/report/expression.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

// Bounds the depth of parsing and of evaluation, since a design file may come from anywhere.
constexpr int kMaximumOperands = 200;

using Operation = Variant (*)(const Variant&, const Variant&);

struct Operator {
    QStringView symbol;
    int precedence;
    Operation apply;
};

// Compare gives a sign that Test holds against 0: for 2 < 5 it is negative, and less(negative, 0)
// is true.
template <typename Test>
Variant Compared(const Variant& left, const Variant& right) {
    return Test{}(Compare(left, right), 0);
}

// Works in floating point whatever the operands hold, so 7 / 2 gives 3.5.
template <typename Arithmetic>
Variant Calculated(const Variant& left, const Variant& right) {
    return Arithmetic{}(left.AsFloat(), right.AsFloat());
}

// Both operands have been evaluated by the time this runs, so "and" and "or" never skip their
// right side.
template <typename Logic>
Variant Combined(const Variant& left, const Variant& right) {
    return Logic{}(left.AsBoolean(), right.AsBoolean());
}

Variant Added(const Variant& left, const Variant& right) {
    if (left.IsText() || right.IsText()) return left.AsString() + right.AsString();
    return Calculated<std::plus<>>(left, right);
}

Variant Divided(const Variant& left, const Variant& right) {
    if (right.AsFloat() == 0) throw Error("División por cero en una expresión del reporte");
    return Calculated<std::divides<>>(left, right);
}

// A symbol stands before any other that it begins with.
constexpr Operator kOperators[] = {
    {u"or", 1, Combined<std::logical_or<>>},
    {u"and", 2, Combined<std::logical_and<>>},
    {u"<>", 3, Compared<std::not_equal_to<>>},
    {u"<=", 3, Compared<std::less_equal<>>},
    {u">=", 3, Compared<std::greater_equal<>>},
    {u"=", 3, Compared<std::equal_to<>>},
    {u"<", 3, Compared<std::less<>>},
    {u">", 3, Compared<std::greater<>>},
    {u"+", 4, Added},
    {u"-", 4, Calculated<std::minus<>>},
    {u"*", 5, Calculated<std::multiplies<>>},
    {u"/", 5, Divided},
};

Expression Constant(Variant value) {
    return [value = std::move(value)] { return value; };
}

// The # admits names such as Page#. The dot is left out, as it parts a dataset from its field.
bool IsNameCharacter(QChar character) {
    return character.isLetterOrNumber() || character == u'_' || character == u'#';
}

class Parser {
public:
    Parser(const QString& source, ExpressionScope& scope) : source_(source), rest_(source), scope_(scope) {}

    Expression Whole() {
        Expression expression = Binary();
        // Text left over after a complete expression, as in "1 2", is an error.
        if (!Peek().isNull()) Fail();
        return expression;
    }

private:
    [[noreturn]] void Fail() const { throw Error("La expresión '" + source_.left(200) + "' no es válida"); }

    // Drops leading spaces for good, and gives a null character at the end of the text.
    QChar Peek() {
        rest_ = rest_.trimmed();
        return rest_.isEmpty() ? QChar() : rest_.front();
    }

    bool Take(QStringView symbol) {
        if (Peek().isNull() || !rest_.startsWith(symbol, Qt::CaseInsensitive)) return false;
        const QStringView after = rest_.sliced(symbol.size());
        // A word must end where the symbol does, or "order" would be read as the operator "or"
        // followed by "der".
        if (symbol.front().isLetter() && !after.isEmpty() && IsNameCharacter(after.front())) return false;
        rest_ = after;
        return true;
    }

    void Expect(QStringView symbol) {
        if (!Take(symbol)) Fail();
    }

    template <typename Test>
    QString TakeWhile(Test test) {
        const QStringView taken(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), test));
        rest_ = rest_.sliced(taken.size());
        return taken.toString();
    }

    // A doubled quote stands for itself.
    QString Quoted(QChar quote) {
        // Expects rest_ to start at the opening quote. 'it''s' gives the parts "it" and "s", which
        // the quote joins again as "it's".
        QStringList parts;
        while (rest_.startsWith(quote)) {
            rest_ = rest_.sliced(1);
            parts << TakeWhile([&](QChar character) { return character != quote; });
            if (rest_.isEmpty()) Fail();
            rest_ = rest_.sliced(1);
        }
        return parts.join(quote);
    }

    QString Name() {
        const QString name = Peek() == u'"' ? Quoted(u'"') : TakeWhile(IsNameCharacter);
        if (name.isEmpty()) Fail();
        return name;
    }

    // Takes operators that bind tighter than `above`. The right side is parsed with the operator's
    // own precedence, so equals group from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3, while in 1 +
    // 2 * 3 the right side of + takes in the * and the result is 7.
    Expression Binary(int above = 0) {
        Expression left = Operand();
        while (true) {
            const auto* found = std::ranges::find_if(kOperators, [&](const Operator& candidate) {
                // The precedence is tested first because Take consumes the symbol, which would
                // then be lost to the outer call it belongs to.
                return candidate.precedence > above && Take(candidate.symbol);
            });
            if (found == std::end(kOperators)) return left;
            left = [apply = found->apply, first = std::move(left), second = Binary(found->precedence)] {
                // Functions have side effects, so the order is fixed.
                const Variant value = first();
                return apply(value, second());
            };
        }
    }

    Expression Operand() {
        // Counts the operands of the whole expression, not the current depth. Nesting and long
        // chains both need further operands, so this one count limits the recursion here and that
        // of the closures.
        if (++operands_ > kMaximumOperands) Fail();
        // A sign or "not" applies to the next operand alone, so "not a = b" means (not a) = b.
        if (Take(u"-")) return [operand = Operand()] { return Variant(-operand().AsFloat()); };
        if (Take(u"not")) return [operand = Operand()] { return Variant(!operand().AsBoolean()); };
        if (Take(u"true")) return Constant(true);
        if (Take(u"false")) return Constant(false);
        if (Take(u"(")) return Closed(Binary(), u")");
        // Here < opens a bracket, since a comparison is looked for only after an operand.
        // Reference reads no operators, so the closing > is left for Closed.
        if (Take(u"<")) return Closed(Reference(), u">");
        if (Peek() == u'\'') return Constant(Quoted(u'\''));
        return Peek().isDigit() ? Number() : Reference();
    }

    Expression Closed(Expression inner, QStringView bracket) {
        Expect(bracket);
        return inner;
    }

    Expression Number() {
        bool valid = false;
        const double number = TakeWhile([](QChar c) { return c.isDigit() || c == u'.'; }).toDouble(&valid);
        if (!valid) Fail();
        return Constant(number);
    }

    Expression Reference() {
        if (Take(u".")) return scope_.FieldValue({}, Name());
        const QString name = Name();
        if (Take(u".")) return scope_.FieldValue(name, Name());
        if (!Take(u"(")) return scope_.Variable(name);
        if (SameText(name, u"SUM")) return Sum();
        // COUNT adds up 1 for each row, so three rows give 3.
        if (SameText(name, u"COUNT")) return scope_.Sum(Constant(1), TakesHiddenRows());
        std::vector<Expression> arguments = Arguments();
        if (!SameText(name, u"IIF")) return scope_.Function(name, std::move(arguments));
        if (arguments.size() != 3) Fail();
        // Just the chosen branch is evaluated, so IIF(x = 0, 0, 1 / x) does not divide by zero.
        // Both branches are compiled all the same.
        return [arguments] { return arguments[arguments[0]().AsBoolean() ? 1 : 2](); };
    }

    std::vector<Expression> Arguments() {
        std::vector<Expression> arguments;
        while (!Take(u")")) {
            if (!arguments.empty()) Expect(u",");
            arguments.push_back(Binary());
        }
        return arguments;
    }

    Expression Sum() {
        // The term needs a statement of its own: C++ does not fix the order of a call's arguments,
        // and TakesHiddenRows must read what follows the term.
        Expression term = Binary();
        Take(u",");
        return scope_.Sum(std::move(term), TakesHiddenRows());
    }

    // Reads "band, 1)", where each of the two is optional.
    bool TakesHiddenRows() {
        if (Take(u")")) return false;
        Name();
        // Digits are name characters, so Name can read the 1. The band's name before it is read
        // and dropped.
        const bool hiddenRows = Take(u",") && Name() == "1";
        Expect(u")");
        return hiddenRows;
    }

    const QString& source_;
    QStringView rest_;
    ExpressionScope& scope_;
    int operands_ = 0;
};

}  // namespace

Expression CompileExpression(const QString& source, ExpressionScope& scope) {
    return Parser(source, scope).Whole();
}

}  // namespace zolmar
