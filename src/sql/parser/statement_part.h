// The base of every clause parser: a window onto its statement's text that grows with each token it
// is given. Its text is therefore always that of the statement, and setting it edits the statement.
#pragma once

#include <optional>

#include "sql/parser/statement.h"

namespace zolmar::vexora {

[[noreturn]] void ThrowParseFinished(const std::type_info& parser);
[[noreturn]] void ThrowUnfinished(const QString& text);

class TqpSQLStatementPart : public TqpSQLTokenList {
public:
    explicit TqpSQLStatementPart(TqpCustomSQLStatement& owner) : TqpSQLStatementPart(&owner.CurrentSQL()) {}
    explicit TqpSQLStatementPart(TqpSQLTokenList* enclosing);
    ~TqpSQLStatementPart() override { Withdraw(); }

    void ExecuteTokenAdded(const TokenPtr& token) final;
    // Parses the text in the place of the present one. A text that is refused changes nothing.
    void SetAsString(const QString& text) override;
    // Takes the part's tokens out of the statement and forgets what was parsed.
    void RestartParse();

    bool IsTokenValid(const TqpSQLTokenObj& token) const;
    void CheckTokenValid(const TokenPtr& token) const;
    bool IsInvalid() const { return isInvalid_; }
    void SetIsInvalid(bool invalid) { isInvalid_ = invalid; }
    bool ParseStarted() const { return parseStarted_; }
    bool ParseComplete() const { return parseComplete_; }
    // Whether what it has read so far is whole.
    bool CanParseEnd() const { return parseComplete_ || IsWhole(); }

    // Ends the part as it stands.
    void SetParseComplete();
    // Ends the part because the token at hand is no longer its own; an error unless it is whole.
    void CompleteParseAtPreviousToken();
    // Makes this the part of a clause that is not written, standing at the placeholder.
    void CompleteEmpty(const TokenPtr& placeHolder);

protected:
    // A token that is neither checked nor interpreted.
    virtual bool PassesOver(const TqpSQLTokenObj& token) { return !parseStarted_ && token.IsFiller(); }
    virtual bool IsValidFirstToken(const TqpSQLTokenObj&) const { return true; }
    virtual bool IsValidNextToken(const TqpSQLTokenObj&) const { return true; }
    // "%1" stands for the token.
    virtual QString GetInvalidTokenMessage() const;
    // Runs with the first token in the window, before it is interpreted.
    virtual void StartParse() {}
    // The token is the window's last and current one.
    virtual void Interpret(const TokenPtr& token) = 0;
    virtual bool IsWhole() const { return true; }
    // Completes the inner parts and settles where the window ends.
    virtual void CompleteParse() { DropTrailingFillers(); }
    // Goes back to the state before the first token.
    virtual void ReleaseParseData() {}

    TqpCustomSQLStatement& CheckOwnerStatement() const;
    void RegisterIn(Registry registry);
    void DropTrailingFillers() { ShrinkWhile(&TqpSQLTokenObj::IsFiller); }
    [[noreturn]] void Refuse(const TokenPtr& token) const;

    // A new inner part that has been given all the tokens read so far.
    template <typename Part>
    std::unique_ptr<Part> Reread() {
        auto part = std::make_unique<Part>(this);
        for (const TokenPtr& token : Items()) part->ExecuteTokenAdded(token);
        return part;
    }

private:
    void Forget();
    void Withdraw();

    bool isInvalid_ = false;
    bool parseStarted_ = false;
    bool parseComplete_ = false;
    std::optional<Registry> registry_;
};

// The text with the clause's keywords in front, unless it is blank or has them already.
QString WithKeywords(const QString& text, const QString& keywords);
// The text of a clause's tokens after its first `count` words.
QString WithoutKeywords(const Tokens& tokens, int count);

}  // namespace zolmar::vexora
