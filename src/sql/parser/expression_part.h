// An expression is a flat row of parts in the order of the text, without precedence. Here are the
// base of those parts and the ones that are a single token.
#pragma once

#include "sql/parser/statement_part.h"

namespace zolmar::vexora {

// eptUnknown means that nothing has been decided yet; eptUnrecognized means that a token was
// looked at and fits no other kind.
enum TqpSQLExpressionPartType {
    eptUnknown,
    eptMultipart,
    eptFieldRef,
    eptConstant,
    eptFunction,
    eptOperator,
    eptSubSelect,
    eptUnrecognized,
};

class TqpSQLExpressionBase : public TqpSQLStatementPart {
public:
    using TqpSQLStatementPart::TqpSQLStatementPart;
    virtual TqpSQLExpressionPartType ExpressionType() const = 0;
};

class TqpSQLExpressionPart : public TqpSQLExpressionBase {
public:
    using TqpSQLExpressionBase::TqpSQLExpressionBase;

    // Plain pointers to the neighbours in the row, which do not own them; null until the parts are
    // linked.
    TqpSQLExpressionPart* NextExpressionPart = nullptr;
    TqpSQLExpressionPart* PreviousExpressionPart = nullptr;
};

// Completes with the first token it interprets, so a token that fits nowhere still takes up one
// part in the row.
class TqpSQLUnrecognizedExpression : public TqpSQLExpressionPart {
public:
    using TqpSQLExpressionPart::TqpSQLExpressionPart;
    TqpSQLExpressionPartType ExpressionType() const override { return eptUnrecognized; }

protected:
    void Interpret(const TokenPtr&) override { SetParseComplete(); }
};

class TqpSQLExpressionConstant : public TqpSQLExpressionPart {
public:
    using TqpSQLExpressionPart::TqpSQLExpressionPart;
    TqpSQLExpressionPartType ExpressionType() const override { return eptConstant; }
    // Static, so that TqpSQLExpressionPartBuilder can ask before a constant exists.
    // IsValidFirstToken uses the same test, which keeps the choice of part and its own check in
    // agreement.
    static bool IsConstant(const TqpSQLTokenObj& token) {
        return token.Is(stString) || token.Is(stParameter) || token.Is(stNumber);
    }

protected:
    bool IsValidFirstToken(const TqpSQLTokenObj& token) const override { return IsConstant(token); }
    void Interpret(const TokenPtr&) override { SetParseComplete(); }
};

// Adds no check of its first token, unlike the constant; the builder picks it by asking
// TqpAdvancedSQLParser::IsTokenOperator.
class TqpSQLExpressionOperator : public TqpSQLExpressionPart {
public:
    using TqpSQLExpressionPart::TqpSQLExpressionPart;
    TqpSQLExpressionPartType ExpressionType() const override { return eptOperator; }

protected:
    void Interpret(const TokenPtr&) override { SetParseComplete(); }
};

}  // namespace zolmar::vexora
