// Looks at the first tokens of the next part of an expression to tell what kind of part it is.
#pragma once

#include "sql/parser/expression_part.h"

namespace zolmar::vexora {

enum TqpSQLExpressionBuilderState {
    ebsNoTokensParsed,
    ebsSymbolParsed,
    ebsLParenScanned,
    ebsAfterSymbolSequence,
    ebsScanDone,
};

enum TqpSQLExpressionBuilderDecision { ebdInsufficientInfo, ebdSuggestion, ebdFinaldecision };

class TqpSQLExpressionPartBuilder : public TqpSQLExpressionBase {
public:
    using TqpSQLExpressionBase::TqpSQLExpressionBase;

    TqpSQLExpressionPartType ExpressionType() const override { return type_; }
    TqpSQLExpressionBuilderDecision Decision() const;
    // A part of the kind decided on. It has yet to be given the tokens that were looked at.
    std::unique_ptr<TqpSQLExpressionPart> CreateExpressionPart(TqpSQLTokenList& enclosing) const;

protected:
    void Interpret(const TokenPtr& token) override;
    bool IsWhole() const override { return state_ != ebsLParenScanned; }

private:
    void ScanFirst(const TqpSQLTokenObj& token);
    void Decide(TqpSQLExpressionPartType type, TqpSQLExpressionBuilderState state = ebsScanDone);

    TqpSQLExpressionPartType type_ = eptUnknown;
    TqpSQLExpressionBuilderState state_ = ebsNoTokensParsed;
};

}  // namespace zolmar::vexora
