/*
 * Cuts a SELECT's text into its clauses by the positions of their keywords. The select, from and
 * join texts are cut from Source(), while the WHERE, GROUP BY and ORDER BY texts come from the
 * parsed clauses.
 */
#include "sql/rewrite/clause_texts.h"

#include "platform/runtime/sql_text.h"
#include "sql/rewrite/rewriter.h"

namespace zolmar::vexora {
namespace {

constexpr qsizetype kSelectLength = 6;
constexpr qsizetype kWhereLength = 5;

// Where the first of these clauses begins, or the end of the text.
qsizetype FirstClause(const QString& text, const QStringList& keywords) {
    // Positions found in the blotted copy are applied to `text` itself, so both must have the same
    // length.
    const QString blotted = SqlFormatter::Blotted(text);
    qsizetype first = text.size();
    for (const QString& keyword : keywords)
        if (const qsizetype at = sql_text::IndexOfClause(blotted, keyword); at >= 0)
            first = std::min(first, at);
    return first;
}

// Cuts the text at the first of these clauses and gives what was cut off.
QString CutAt(QString& text, const QStringList& keywords) {
    const qsizetype at = FirstClause(text, keywords);
    // Taken before `text` is shortened. Without a match `at` is the text's size, the tail is empty
    // and the text is only trimmed.
    const QString tail = Trim(text.sliced(at));
    text = Trim(text.first(at));
    return tail;
}

template <typename Clause>
QString TextOf(const Clause* clause) {
    return clause ? clause->AsString() : QString();
}

}  // namespace

SelectPieces::SelectPieces(const QString& select) : selectFrom(select) {
    // Cut from the back, each time from what is left. "SELECT A FROM T JOIN U ON X = Y WHERE A = 1
    // ORDER BY A" gives the rest "ORDER BY A", the where "A = 1", the joins "JOIN U ON X = Y" and
    // leaves "SELECT A FROM T".
    rest = CutAt(selectFrom, {"GROUP", "HAVING", "ORDER", "UNION", "EXCEPT", "INTERSECT", "LIMIT", "OFFSET",
                              "FETCH FIRST", "FETCH NEXT", "FOR UPDATE", "FOR SHARE", "FOR NO KEY",
                              "FOR KEY SHARE", ";"});
    where = Trim(CutAt(selectFrom, {"WHERE"}).mid(kWhereLength));
    // The earliest match wins, so "LEFT JOIN" is cut at LEFT and not at JOIN.
    joins = CutAt(selectFrom, {"JOIN", "INNER JOIN", "LEFT JOIN", "RIGHT JOIN", "FULL JOIN", "LEFT OUTER",
                               "RIGHT OUTER", "FULL OUTER"});
}

QString TZSQLParserClauses::Source() const {
    const TqpSelectSQLStatement& select = owner_.Select();
    return owner_.CompleteFieldNames ? owner_.SQLParsed() : select.AsString();
}

QString TZSQLParserClauses::SelectFromString() const {
    return SelectPieces(Source()).selectFrom;
}

QString TZSQLParserClauses::SelectFieldsString() const {
    QString text = SelectFromString();
    // Drops FROM and what follows; the next cut then drops the keyword, so "SELECT A, B FROM T"
    // gives "A, B".
    CutAt(text, {"FROM"});
    return Trim(CutAt(text, {"SELECT"}).mid(kSelectLength));
}

QString TZSQLParserClauses::FromString() const {
    QString text = SelectFromString();
    return CutAt(text, {"FROM"});
}

QString TZSQLParserClauses::JoinString() const {
    return SelectPieces(Source()).joins;
}

int TZSQLParserClauses::WherePosition() const {
    // The parsed clause decides whether there is a WHERE, but the position refers to Source(). In
    // "SELECT A FROM T WHERE A = 1" the keyword is at index 16, which gives 17.
    return WhereString().isEmpty() ? -1 : static_cast<int>(FirstClause(Source(), {"WHERE"})) + 1;
}

QString TZSQLParserClauses::WhereString() const {
    return TextOf(owner_.Select().WhereClause());
}

QString TZSQLParserClauses::GroupByString() const {
    return TextOf(owner_.Select().GroupByClause());
}

QString TZSQLParserClauses::OrderByString() const {
    return TextOf(owner_.Select().OrderByClause());
}

}  // namespace zolmar::vexora
