// Where a text holds what re-formatting must never touch: literals, quoted names, comments and
// named parameters, as PostgreSQL and SQLite each read them. The two differ ($$ … $$ and E'…' are
// strings only to one, [ … ] and `…` names only to the other, only one nests comments), and a
// statement may go to either, so a place that either engine reads as the inside of one is kept.
#pragma once

#include <QStringView>
#include <vector>

namespace zolmar::vexora {

struct KeptSpan {
    qsizetype begin = 0;
    qsizetype end = 0;         // exclusive
    bool lineComment = false;  // ends in a comment that only a line break closes
};

// In order, neither overlapping nor touching. From a NUL on, the whole rest is kept, as the
// tokenizer reads no further.
std::vector<KeptSpan> KeptSpans(QStringView text);

}  // namespace zolmar::vexora
