// The parts that end only at their closing bracket: sub-expressions, calls and sub-selects. Calls
// and sub-selects occur both in expressions and in FROM, so each is written once over either base.
#pragma once

#include "sql/parser/expression.h"

namespace zolmar::vexora {

class TqpSQLSubExpression : public TqpSQLExpressionPart {
public:
    using TqpSQLExpressionPart::TqpSQLExpressionPart;
    TqpSQLExpressionPartType ExpressionType() const override { return eptMultipart; }
    TqpSQLExpression* ExpressionBody() const { return body_.get(); }

protected:
    void Interpret(const TokenPtr& token) override;
    // No token inside can end it: it stays unfinished until Interpret meets the closing bracket
    // and sets the parse complete.
    bool IsWhole() const override { return false; }
    void ReleaseParseData() override { body_.reset(); }

private:
    // Null until the opening bracket has been read, which is how Interpret knows that it still
    // waits for one. The outer brackets are not passed to it.
    std::unique_ptr<TqpSQLExpression> body_;
};

// A name, and a list of arguments between brackets.
template <typename Base, typename Arguments>
class Call : public Base {
public:
    using Base::Base;

protected:
    // Called when the argument list exists but has not received a token, so an override can still
    // set how its items are read.
    virtual void ArgumentsOpened() {}

    bool IsValidFirstToken(const TqpSQLTokenObj& token) const override { return token.IsName(); }
    bool IsWhole() const override { return false; }

    void Interpret(const TokenPtr& token) override {
        if (!name_) {
            name_ = this->GetBookmark();
        } else if (arguments_) {
            // A ")" ends the call only when the arguments could end there. In "F((a), b)" the
            // first ")" belongs to the sub-expression and goes to the list; the second closes the
            // call.
            if (!token->Is(stRParen) || !arguments_->CanParseEnd())
                return arguments_->ExecuteTokenAdded(token);
            arguments_->CompleteParseAtPreviousToken();
            this->SetParseComplete();
        } else if (token->Is(stLParen)) {
            arguments_ = std::make_unique<Arguments>(this);
            ArgumentsOpened();
        } else if (!token->IsFiller()) {
            // Fillers may stand between the name and "("; another token there means that this is
            // no call.
            this->SetIsInvalid(true);
        }
    }

    // Interpret takes its state from these two pointers, so both must go before the tokens are
    // read again. With name_ left set, the name itself would be refused as a token that is not
    // "(".
    void ReleaseParseData() override {
        name_.reset();
        arguments_.reset();
    }

    // The place of the name among the tokens, not its text, so that SetFunctionName can replace it
    // there.
    TokenBookmark name_;
    std::unique_ptr<Arguments> arguments_;
};

// A SELECT between brackets.
template <typename Base>
class EnclosedSelect : public Base {
public:
    using Base::Base;
    TqpCustomSQLStatement* SelectStm() const { return select_.get(); }

protected:
    bool IsValidFirstToken(const TqpSQLTokenObj& token) const override { return token.Is(stLParen); }
    // Until SELECT has been read, fillers and that word alone are accepted, which refuses "(a +
    // b)". Afterwards everything passes, since the inner statement judges its own tokens.
    bool IsValidNextToken(const TqpSQLTokenObj& token) const override {
        return select_ || token.IsFiller() || token.TokenSymbolIs("SELECT");
    }
    bool IsWhole() const override { return false; }
    void ReleaseParseData() override { select_.reset(); }

    void Interpret(const TokenPtr& token) override {
        // The "(" and the fillers before SELECT create nothing and are dropped; SELECT creates the
        // statement and is then passed to it as its first token.
        if (!select_ && token->Is(stSymbol)) select_ = this->CheckOwnerStatement().CreateOwnedSelect(*this);
        if (!select_) return;
        // The inner statement counts its own brackets. In "(SELECT (a) FROM t)" the first ")"
        // finds one open and is passed on; the last finds none, so it ends the statement without
        // being passed to it.
        if (!token->Is(stRParen) || select_->InBrackets()) return select_->DoTokenAdded(token);
        select_->FinishSubStatement();
        this->SetParseComplete();
    }

private:
    std::unique_ptr<TqpCustomSQLStatement> select_;
};

// Its items are expressions, but for the "*" of COUNT(*), which is a field reference.
class TqpSQLFunctionParamsList : public TqpSQLExpressionList {
public:
    using TqpSQLExpressionList::TqpSQLExpressionList;

    bool AllowAsterixParam = false;
    std::vector<TqpSQLExpressionPart*> Items() const { return Members<TqpSQLExpressionPart>(); }

protected:
    std::shared_ptr<TqpSQLStatementPart> NewItemPart(const TqpSQLTokenObj& first) override;
};

class TqpSQLExpressionFunction : public Call<TqpSQLExpressionPart, TqpSQLFunctionParamsList> {
public:
    using Call::Call;
    TqpSQLExpressionPartType ExpressionType() const override { return eptFunction; }

    QString FunctionName() const { return TextAt(name_); }
    void SetFunctionName(const QString& name) { ReplaceToken(name_, name, "Function name"); }
    TqpSQLFunctionParamsList* FunctionParameters() const { return arguments_.get(); }

protected:
    // Set before the first argument arrives, because NewItemPart reads it when an item starts. In
    // "COUNT(*)" the "*" becomes a field reference; in "SUM(*)" it is left to the expression list.
    void ArgumentsOpened() override { arguments_->AllowAsterixParam = FirstItem()->TokenSymbolIs("COUNT"); }
};

class TqpSQLExpressionSubselect : public EnclosedSelect<TqpSQLExpressionPart> {
public:
    using EnclosedSelect::EnclosedSelect;
    TqpSQLExpressionPartType ExpressionType() const override { return eptSubSelect; }
};

}  // namespace zolmar::vexora
