/*
 * Reads one element of GROUP BY or ORDER BY token by token and later edits it in place. The base
 * settles what kind of reference it is and hands it the tokens, while the ORDER BY element first
 * looks for ASC, DESC and NULLS. CompleteParse makes sure that a window for the NULLS words
 * exists, which SetNullHandling needs.
 */
#include "sql/parser/ordering.h"

#include "platform/runtime/text.h"
#include "sql/parser/bracketed_parts.h"

namespace zolmar::vexora {

TqpSecondaryFieldReferenceType TqpSecondaryFieldReference::ReferenceType() const {
    switch (reference_ ? reference_->ExpressionType() : eptUnknown) {
        case eptFieldRef: return sfrField;
        case eptConstant: return sfrFieldNumber;
        case eptFunction: return sfrFunction;
        default: return sfrUnknown;
    }
}

// The first token picks a constant or a column, and a later bracket can turn the column into a
// function: 2 stays a number, while COUNT(id) starts as a column and is read again at the bracket.
void TqpSecondaryFieldReference::Interpret(const TokenPtr& token) {
    if (!reference_ && token->Is(stNumber))
        reference_ = Reread<TqpSQLExpressionConstant>();
    else if (!reference_)
        reference_ = Reread<TqpSQLFieldReference>();
    else if (token->Is(stLParen) && ReferenceType() == sfrField && !reference_->ParseComplete())
        reference_ = Reread<TqpSQLExpressionFunction>();
    else
        reference_->ExecuteTokenAdded(token);
}

void TqpSecondaryFieldReference::CompleteParse() {
    if (reference_) reference_->CompleteParseAtPreviousToken();
    DropTrailingFillers();
}

void TqpSQLGroupByReference::Interpret(const TokenPtr& token) {
    TqpSecondaryFieldReference::Interpret(token);
    // Unlike in ORDER BY, no further word belongs to the element, so it ends with its reference.
    if (Reference()->ParseComplete()) SetParseComplete();
}

void TqpSQLOrderByReference::Interpret(const TokenPtr& token) {
    if (AwaitsNullsPlace()) return ReadNullsPlace(token);
    // ASC, DESC and NULLS count as keywords only where the reference could end; before that they
    // are passed to it like other tokens.
    const bool mayFollow = TqpSecondaryFieldReference::IsWhole() && !nullsWords_;
    if (mayFollow && !descriptor_ && token->IsOneOf({"ASC", "DESC"})) {
        Reference()->CompleteParseAtPreviousToken();
        descriptor_ = GetBookmark();
    } else if (mayFollow && token->TokenSymbolIs("NULLS")) {
        Reference()->CompleteParseAtPreviousToken();
        OpenNullsWindow();
    } else if (!token->IsFiller() || !Reference() || !Reference()->ParseComplete()) {
        TqpSecondaryFieldReference::Interpret(token);
    }
}

void TqpSQLOrderByReference::OpenNullsWindow() {
    const Tokens tokens = Items();
    // NULLS is the last token and the reference stands before it, so there are at least two. A
    // delimiter in between joins the window, so that replacing the words takes it along.
    const TokenPtr& before = tokens[tokens.size() - 2];
    nullsWords_ = std::make_unique<TqpSQLTokenList>(this);
    nullsWords_->Take(before->Is(stDelimitier) ? before : tokens.back());
}

void TqpSQLOrderByReference::ReadNullsPlace(const TokenPtr& token) {
    if (token->IsFiller()) return;
    if (!token->IsOneOf({"FIRST", "LAST"}))
        throw EqpSQLParserException(
            R"("ORDERY BY ... NULLS [FIRST|LAST]": "NULLS" not followed by "FIRST" or "LAST")");
    nullHandling_ = token->TokenSymbolIs("FIRST") ? onhNullsFirst : onhNullLast;
    nullsWords_->Take(token);
}

void TqpSQLOrderByReference::CompleteParse() {
    TqpSecondaryFieldReference::CompleteParse();
    if (nullsWords_) return;
    nullsWords_ = std::make_unique<TqpSQLTokenList>(this);
    nullsWords_->Add(TqpSQLTokenObj::CreatePlaceHolder());
}

void TqpSQLOrderByReference::ReleaseParseData() {
    TqpSecondaryFieldReference::ReleaseParseData();
    descriptor_.reset();
    nullsWords_.reset();
    nullHandling_ = onhNotSpecified;
}

void TqpSQLOrderByReference::SetOrderDescriptorStr(const QString& descriptor) {
    const QString what = "Sort descriptor";
    // Only a parsed element without a sort word needs an insertion. It goes right after the
    // reference, so DESC added to id NULLS LAST gives id DESC NULLS LAST.
    if (descriptor_ || !Reference() || descriptor.isEmpty())
        ReplaceToken(descriptor_, descriptor, what);
    else
        descriptor_ = InsertWordAfter(*Reference(), SingleToken(descriptor, what));
}

bool TqpSQLOrderByReference::OrderedAscending() const {
    // No sort word counts as ascending, so SetOrderedAscending(true) adds no ASC to a bare column.
    return !SameText(OrderDescriptorStr(), u"DESC");
}

void TqpSQLOrderByReference::SetOrderedAscending(bool ascending) {
    if (ascending != OrderedAscending()) SetOrderDescriptorStr(ascending ? "ASC" : "DESC");
}

void TqpSQLOrderByReference::SetNullHandling(TqpOrderByNullHandling handling) {
    if (handling == nullHandling_) return;
    Require(nullsWords_ != nullptr, "The element has not been parsed");
    nullsWords_->Replace(handling == onhNotSpecified
                             ? Tokens{TqpSQLTokenObj::CreatePlaceHolder()}
                             : Tokenize(handling == onhNullsFirst ? "NULLS FIRST" : "NULLS LAST"));
    nullHandling_ = handling;
}

}  // namespace zolmar::vexora
