/*
 * Feeds tokens into a statement and keeps track of which clause parsers are open. A top-level
 * statement is driven by DoTokenParsed, which appends the token to its lists and hands it to
 * DoTokenAdded; that grows the text window, runs the hook for the current status and then updates
 * the bracket level. A sub-statement skips the first step: its text lies in its owner's, so it
 * starts at DoTokenAdded and is closed by FinishSubStatement.
 */
#include "sql/parser/statement.h"

#include <algorithm>

#include "sql/parser/parser.h"
#include "sql/parser/statement_part.h"

namespace zolmar::vexora {

TqpCustomSQLStatement::TqpCustomSQLStatement(const StatementOrigin& origin) : ownerParser_(origin.parser) {
    if (origin.enclosing) {
        ownerStm_ = origin.enclosing->OwnerStatement();
        currentSQL_ = std::make_unique<TqpSQLTokenHolderList>(origin.enclosing);
    } else if (origin.predecessor) {
        // The move leaves the predecessor without lists, so its text may no longer be asked for.
        // The SetOwner calls below then make this statement the lists' owner.
        currentSQL_ = std::move(origin.predecessor->currentSQL_);
        originalSQL_ = std::move(origin.predecessor->originalSQL_);
    } else {
        currentSQL_ = std::make_unique<TqpSQLTokenHolderList>();
        originalSQL_ = std::make_unique<TqpSQLTokenHolderList>();
    }
    currentSQL_->SetOwner(*this);
    if (originalSQL_) originalSQL_->SetOwner(*this);
}

void TqpCustomSQLStatement::Clear() {
    currentSQL_->Clear();
    if (originalSQL_) originalSQL_->Clear();
    for (TqpListOfSQLTokenLists& registry : registries_) registry.Clear();
}

void TqpCustomSQLStatement::Register(Registry registry, TqpSQLTokenList& part) {
    // Walks from this statement out to the outermost, so a table in a nested SELECT is listed in
    // each statement around it. Deregister has to walk the same chain.
    for (auto* statement = this; statement; statement = statement->ownerStm_)
        statement->Of(registry).Add(Borrowed(part));
}

void TqpCustomSQLStatement::Deregister(Registry registry, const TqpSQLTokenList& part) {
    for (auto* statement = this; statement; statement = statement->ownerStm_)
        statement->Of(registry).Remove(part);
}

void TqpCustomSQLStatement::DoTokenParsed() {
    Require(!ownerStm_, "A sub-statement gets its tokens from its owner");
    originalSQL_->NewToken()->AssignTokenInfo(ownerParser_);
    const TokenPtr token = currentSQL_->NewToken();
    token->AssignTokenInfo(ownerParser_);
    DoTokenAdded(token);
}

void TqpCustomSQLStatement::DoTokenAdded(const TokenPtr& token) {
    if (!currentSQL_->GrowTo(token)) throw Error("Token added not found from CurrentSQL");
    currentToken_ = token;
    // The status is read once, before the hook runs: a code that the hook sets for this token
    // takes effect with the next one.
    if (statusCode_ == 0)
        ModifyStatementInNormalState(token);
    else
        ModifyStatementInErrorState(token);
    // Comes after the hook, which therefore sees the level as it was before this token. While "("
    // itself is handled, InBrackets does not yet count it.
    level_.Pass(*token);
}

std::unique_ptr<TqpCustomSQLStatement> TqpCustomSQLStatement::CreateOwnedSelect(
    TqpSQLTokenList& enclosing) const {
    return ownerParser_.GetStatementClassForToken("SELECT")(
        {.parser = ownerParser_, .enclosing = &enclosing});
}

void TqpCustomSQLStatement::FinishSubStatement() {
    Require(ownerStm_ != nullptr, "Only a sub-statement can be finished");
    const TokenPtr end = TqpSQLTokenObj::CreateSubStatementEnd();
    currentSQL_->AddToken(end);
    DoTokenAdded(end);
}

bool TqpCustomSQLStatement::CanParseEnd() const {
    // Every open part must be whole, the innermost being asked first. With no part open the answer
    // is true.
    return std::all_of(partStack_.rbegin(), partStack_.rend(),
                       std::mem_fn(&TqpSQLStatementPart::CanParseEnd));
}

void TqpCustomSQLStatement::PopStatementPart(const TqpSQLStatementPart& part) {
    // Only the innermost part may be popped, so inner parts must complete before outer ones. Any
    // other order throws with a listing of the stack, outermost part first.
    if (TopStatementPart() == &part) return partStack_.pop_back();
    const auto describe = [](const TqpSQLStatementPart& each) {
        return ClassName(typeid(each)) + ": " + each.AsString();
    };
    QStringList listing{"RemovedPart", describe(part), "StmStackList"};
    for (size_t i = 0; i < partStack_.size(); ++i)
        listing << QString::number(i) + " -> " + describe(*partStack_[i]);
    throw EAssertionFailed((listing << OriginalSQL().AsString()).join(u'\n'));
}

void TqpCustomSQLStatement::DoStatementComplete() {
    ownerParser_.DoStatementComplete();
}

bool TqpCustomSQLStatement::IsStatementEnd(const TqpSQLTokenObj& token) {
    return token.IsSign(';') || token.Is(stSubStatementEnd) || token.Is(stEnd);
}

bool TqpCustomSQLStatement::MayBeKeyword(const TqpSQLTokenObj& token) const {
    return level_.MayBeKeyword(token, CanParseEnd());
}

TokenPtr TqpCustomSQLStatement::InsertPlaceHolder() {
    const TokenPtr placeHolder = TqpSQLTokenObj::CreatePlaceHolder();
    currentSQL_->ExecuteTokenAdded(currentToken_);
    currentSQL_->Previous();
    currentSQL_->InsertAfterCurrent(placeHolder, true);
    currentSQL_->Next();
    return placeHolder;
}

}  // namespace zolmar::vexora
