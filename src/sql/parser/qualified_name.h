// The name that a part ends in, and the qualifiers before it: N.COD_EMPR, dbo.NM_PRENO.
#pragma once

#include "sql/parser/token_list.h"

namespace zolmar::vexora {

class QualifiedName {
public:
    explicit QualifiedName(TqpSQLTokenList& part) : part_(part) {}

    // The name is the part's last token.
    void Mark();
    void Forget();

    const TokenBookmark& NameToken() const { return name_; }
    // Null while there is no name.
    TqpSQLTokenList* Prefixes() const;
    // With its final point.
    QString Prefix() const { return name_ ? Prefixes()->AsString() : QString(); }
    // The point may be left out. An empty text removes the qualifiers.
    void SetPrefix(const QString& prefix);

private:
    TqpSQLTokenList& part_;
    TokenBookmark name_;
    std::unique_ptr<TqpSQLTokenList> prefixes_;
};

}  // namespace zolmar::vexora
