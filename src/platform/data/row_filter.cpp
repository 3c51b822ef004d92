/*
 * Recursive descent turns the expression's tokens into nested closures, so testing a row needs no
 * parsing. Whole enters at the loosest level, Either, which calls Both, then Single, then
 * Predicate, and each takes its tokens off the front of tokens_. Value gives closures that fetch
 * an operand, Relate and Like make tests of them, and Join and Negate combine the tests in
 * three-valued logic. A nullopt travels up as unknown, and Accepts turns it into a rejection.
 */
#include "platform/data/row_filter.h"

#include <QRegularExpression>

#include "platform/data/client_dataset.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

using Row = RowFilter::Row;
using Test = RowFilter::Test;
using Truth = std::optional<bool>;
using Operand = std::function<Variant(const Row&)>;

struct Relation {
    const char* sign;
    bool less, equal, greater;
};
constexpr Relation kRelations[] = {
    {"=", false, true, false}, {"<>", true, false, true}, {"!=", true, false, true},
    {"<", true, false, false}, {"<=", true, true, false}, {">", false, false, true},
    {">=", false, true, true},
};

Test Relate(Operand left, Relation relation, Operand right) {
    return [=](const Row& row) -> Truth {
        const Variant a = left(row), b = right(row);
        if (a.IsNull() || b.IsNull()) return std::nullopt;
        const int order = Compare(a, b);
        return order < 0 ? relation.less : order == 0 ? relation.equal : relation.greater;
    };
}

// OR when `deciding` is true, AND when it is false.
Test Join(Test left, Test right, bool deciding) {
    return [=](const Row& row) -> Truth {
        const Truth a = left(row);
        if (a == deciding) return deciding;
        const Truth b = right(row);
        // A known left side that did not decide leaves the answer to the right one. Beside an
        // unknown left only a deciding right counts: for OR, null with true is true, but null with
        // false stays null.
        return b == deciding || a ? b : std::nullopt;
    };
}

Test Negate(Test test, bool negated = true) {
    if (!negated) return test;
    return [=](const Row& row) -> Truth {
        // Unknown stays unknown, so NOT (a = 1) rejects a row whose a is null, just as a = 1 does.
        const Truth truth = test(row);
        return truth ? Truth(!*truth) : std::nullopt;
    };
}

Test Like(Operand operand, const QString& pattern) {
    QString expression;
    for (const QChar c : pattern)
        expression += c == u'%' ? ".*" : c == u'_' ? "." : QRegularExpression::escape(QString(c));
    // The blanks allowed at the end let the pattern 'AB' match a text padded to 'AB  '; otherwise
    // the whole value must fit, not a part of it.
    const QRegularExpression compiled(QRegularExpression::anchoredPattern(expression + " *"));
    return [=](const Row& row) -> Truth {
        const Variant value = operand(row);
        return value.IsNull() ? std::nullopt : Truth(compiled.match(value.AsString()).hasMatch());
    };
}

class Parser {
public:
    Parser(const QString& expression, const SClientDataSet& dataSet)
        : expression_(expression), dataSet_(dataSet) {
        // Alternatives are tried in order, so the two-character signs must precede the single
        // character, or <= would split into < and =. A literal keeps its quotes, which sets 'AND'
        // apart from the keyword.
        static const QRegularExpression kToken(R"('(?:[^']|'')*'|-?\d+(?:\.\d+)?|\w+|<>|<=|>=|!=|\S)");
        for (const auto& match : kToken.globalMatch(expression)) tokens_ << match.captured();
    }

    Test Whole() {
        Test test = Either();
        // Tokens left over, as in a = 1 2, are an error and not ignored.
        if (!tokens_.isEmpty()) Fail();
        return test;
    }

private:
    Test Either() {
        Test test = Both();
        while (Take(u"OR")) test = Join(test, Both(), true);
        return test;
    }

    Test Both() {
        Test test = Single();
        while (Take(u"AND")) test = Join(test, Single(), false);
        return test;
    }

    Test Single() {
        // NOT binds tighter than AND: NOT a = 1 AND b = 2 negates just the first comparison.
        if (Take(u"NOT")) return Negate(Single());
        if (!Take(u"(")) return Predicate(Value());
        Test test = Either();
        Expect(u")");
        return test;
    }

    Test Predicate(const Operand& left) {
        for (const Relation& relation : kRelations)
            if (Take(QString(relation.sign))) return Relate(left, relation, Value());
        const bool nullTest = Take(u"IS");
        const bool negated = Take(u"NOT");
        if (nullTest) {
            Expect(u"NULL");
            return Negate([=](const Row& row) -> Truth { return left(row).IsNull(); }, negated);
        }
        if (Take(u"LIKE")) return Negate(Like(left, Text(Next())), negated);
        Expect(u"IN");
        return Negate(OneOf(left), negated);
    }

    Test OneOf(const Operand& left) {
        Expect(u"(");
        // The first relation must stay "=", as a IN (1, 2) is built as a = 1 OR a = 2.
        Test test = Relate(left, kRelations[0], Value());
        while (Take(u",")) test = Join(test, Relate(left, kRelations[0], Value()), true);
        Expect(u")");
        return test;
    }

    Operand Value() {
        const QString token = Next();
        // The field is looked up once, here, and the closure keeps its address, so the fields must
        // outlive the filter.
        if (token[0].isLetter())
            return [field = &dataSet_.FieldByName(token)](const Row& row) { return row(*field); };
        bool isNumber = false;
        const double number = token.toDouble(&isNumber);
        return [value = isNumber ? Variant(number) : Variant(Text(token))](const Row&) { return value; };
    }

    QString Text(const QString& token) const {
        // The lone quote that an unclosed literal such as 'ab yields is caught by its size.
        if (token.size() < 2 || token[0] != u'\'') Fail();
        return token.sliced(1, token.size() - 2).replace("''", "'");
    }

    QString Next() {
        if (tokens_.isEmpty()) Fail();
        return tokens_.takeFirst();
    }

    bool Take(QStringView token) {
        const bool found = !tokens_.isEmpty() && SameText(tokens_.first(), token);
        if (found) tokens_.removeFirst();
        return found;
    }

    void Expect(QStringView token) {
        if (!Take(token)) Fail();
    }

    [[noreturn]] void Fail() const { throw Error("La expresión de filtro no es válida: " + expression_); }

    // References suffice because the Parser lives only while the RowFilter constructor runs; the
    // closures copy what they need and don't refer to it.
    const QString& expression_;
    const SClientDataSet& dataSet_;
    QStringList tokens_;
};

}  // namespace

RowFilter::RowFilter(const QString& expression, const SClientDataSet& dataSet)
    : test_(Parser(expression, dataSet).Whole()) {}

}  // namespace zolmar
