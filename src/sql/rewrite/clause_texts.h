// The clauses of a rewriter's SELECT as texts.
#pragma once

#include <QString>

namespace zolmar::vexora {

class TZSQLParser;

class TZSQLParserClauses {
public:
    explicit TZSQLParserClauses(TZSQLParser& owner) : owner_(owner) {}

    // These five are cut from SQLParsed when the owner completes field names.
    // From SELECT up to the first join or the clause after FROM.
    QString SelectFromString() const;
    QString SelectFieldsString() const;
    // With its keyword.
    QString FromString() const;
    QString JoinString() const;
    // Counted from 1; -1 without a WHERE.
    int WherePosition() const;

    // As parsed, without their keywords.
    QString WhereString() const;
    QString GroupByString() const;
    QString OrderByString() const;

private:
    QString Source() const;

    TZSQLParser& owner_;
};

// A SELECT cut at its own clauses, not at those of sub-selects. The pieces are trimmed.
struct SelectPieces {
    explicit SelectPieces(const QString& select);

    QString selectFrom;
    QString joins;
    QString where;  // without its keyword
    QString rest;   // from the first clause after WHERE on: GROUP BY, ORDER BY, UNION, LIMIT…
};

}  // namespace zolmar::vexora
