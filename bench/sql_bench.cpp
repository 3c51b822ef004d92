// Reading long SQL texts: a megabyte of each shape, beside a quarter of it.
#include "measures.h"
#include "sql/long_texts.h"
#include "sql/rewrite/rewriter.h"

namespace zolmar::bench {
namespace {

// Re-formats, scans and parses the text, has the rewriter cut out its select list, and frees it all.
Cost Read(const vexora::LongText& text) {
    return BestOf(2, [&] {
        return Measure([&] {
            vexora::TZSQLParser parser;
            parser.SetText(text.text);
            parser.DoTotalParse();
            parser.CompleteFieldNames = true;
            if (!text.fields.isEmpty() && parser.SQLClauses.SelectFieldsString() != text.fields)
                throw Error("The rewriter lost select fields");
        });
    });
}

}  // namespace

void RegisterSql(qsizetype length) {
    const auto whole = vexora::LongTexts(length);
    // Less than this would fit in the processor's caches, and be quicker for each character.
    const auto quarter = vexora::LongTexts(length / 4);
    for (std::size_t at = 0; at < whole.size(); ++at)
        Register(std::string("sql/") + whole[at].shape,
                 [megabyte = whole[at], part = quarter[at]](auto& state) {
                     // In linear time four times the text takes four times as long, in quadratic time
                     // sixteen.
                     Compare(state, Read(megabyte), Read(part), 6);
                 });
}

}  // namespace zolmar::bench
