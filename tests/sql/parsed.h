// A parser that has read a whole text, and ways to compare what it found.
#pragma once

#include "sql/rewrite/rewriter.h"
#include "support/matchers.h"

namespace zolmar::vexora {

struct Parsed : TZSQLParser {
    explicit Parsed(const QString& sql) {
        SetText(sql);
        DoTotalParse();
    }

    template <typename Statement>
    Statement& As() {
        return dynamic_cast<Statement&>(CurrentStatement());
    }
    QString OnOneLine() { return CurrentStatement().AsString().simplified(); }
};

// The texts of a list's items, parted by "|".
inline QString Texts(const TqpListOfSQLTokenLists& list) {
    QStringList texts;
    for (const auto* item : list.Members<TqpSQLTokenList>()) texts << item->AsString().simplified();
    return texts.join(u'|');
}

}  // namespace zolmar::vexora
