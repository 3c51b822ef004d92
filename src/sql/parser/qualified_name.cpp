/*
 * Keeps a bookmark on a name and a window over the qualifiers before it, fitted again from the
 * bookmark whenever the prefix is asked for.
 */
#include "sql/parser/qualified_name.h"

namespace zolmar::vexora {

void QualifiedName::Mark() {
    part_.Last();
    name_ = part_.GetBookmark();
    prefixes_ = std::make_unique<TqpSQLTokenList>(&part_);
}

void QualifiedName::Forget() {
    name_.reset();
    prefixes_.reset();
}

TqpSQLTokenList* QualifiedName::Prefixes() const {
    // An empty window can't tell on which side of a neighbour's insertion it belongs.
    if (name_) prefixes_->CoverUpTo(part_, *name_);
    return prefixes_.get();
}

void QualifiedName::SetPrefix(const QString& prefix) {
    if (!name_) throw EqpListBookmarkError("Invalid bookmark: Can't set the item");
    Tokens tokens = Tokenize(prefix);
    // Both dbo and dbo. give the name and one point; an empty text gets no point, so only the
    // clearing remains.
    if (!tokens.empty() && !tokens.back()->Is(stPeriod))
        tokens.push_back(std::make_shared<TqpSQLTokenObj>(stPeriod, "."));
    TqpSQLTokenList& window = *Prefixes();
    window.Clear();
    for (const TokenPtr& token : tokens) window.Add(token);
}

}  // namespace zolmar::vexora
