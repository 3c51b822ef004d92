// The state machine that SELECT, INSERT, UPDATE and DELETE share: keywords move the statement from
// clause to clause, and a move that its table does not allow sets the status code.
#pragma once

#include <algorithm>
#include <map>

#include "sql/parser/statement_part.h"

namespace zolmar::vexora {

template <typename State, State kComplete>
class ClauseStatement : public TqpCustomSQLStatement {
public:
    using TqpCustomSQLStatement::TqpCustomSQLStatement;

    State StatementState() const { return state_; }

    // The move to the complete state is made even when it is not allowed.
    void SetStatementState(State next) {
        if (next == state_) return;
        if (StatusCode() == 0 && !Allows(next)) SetStatusCode(kStatusMisplacedWord);
        if (StatusCode() != 0 && next != kComplete) return;
        if (StatusCode() == 0) DoBeforeStatementStateChange(next);
        state_ = next;
        DoAfterStatementStateChange();
        if (next == kComplete && StatusCode() == 0) DoStatementComplete();
    }

protected:
    struct Grammar {
        std::map<QString, State> keywords;
        std::map<State, std::vector<State>> allowedNext;
    };

    virtual const Grammar& GetGrammar() const = 0;
    // Completes the clause that is being left.
    virtual void DoBeforeStatementStateChange(State next) = 0;
    virtual void DoAfterStatementStateChange() = 0;
    // `opening` is set for the token that caused the move to the present state.
    virtual void HandToClause(const TokenPtr& token, bool opening) = 0;

    virtual State GetNextStatementState(const TqpSQLTokenObj& token) const {
        if (IsStatementEnd(token)) return kComplete;
        const auto& keywords = GetGrammar().keywords;
        const auto keyword = keywords.find(token.TokenString().toUpper());
        return keyword != keywords.end() && MayBeKeyword(token) ? keyword->second : state_;
    }

    void ModifyStatementInNormalState(const TokenPtr& token) override {
        if (IsStatementEnd(*token) && InBrackets()) throw EqpSQLParserException("Bracket is not closed");
        const State before = state_;
        SetStatementState(GetNextStatementState(*token));
        if (StatusCode() == 0 && state_ != kComplete) HandToClause(token, state_ != before);
    }

    // Creates the clause on reaching its state, or on passing it: then it is empty and holds the
    // place where its text would go.
    template <typename Clause>
    void Provide(std::unique_ptr<Clause>& clause, State clauseState) {
        if (clause || state_ < clauseState) return;
        clause = std::make_unique<Clause>(*this);
        if (state_ > clauseState) clause->CompleteEmpty(InsertPlaceHolder());
    }

private:
    bool Allows(State next) const {
        const auto& table = GetGrammar().allowedNext;
        const auto row = table.find(state_);
        return row != table.end() && std::ranges::count(row->second, next) > 0;
    }

    State state_{};
};

}  // namespace zolmar::vexora
