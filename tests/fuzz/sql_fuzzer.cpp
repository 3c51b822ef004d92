// Any text must give a statement that prints back as it was scanned, or one of the library's errors.
// The text after a line with a lone "@" is then written over each part of the statement in turn.
#include <cstdint>
#include <cstdio>

#include "sql/rewrite/filter_words.h"
#include "sql/rewrite/rewriter.h"

namespace zolmar::vexora {
namespace {

// An Error counts as a proper refusal and gives false, while a failed assertion aborts so that the
// fuzzer keeps the input. An exception of another type passes through and ends the run as well.
template <typename Action>
bool Succeeds(Action action) {
    try {
        action();
        return true;
    } catch (const EAssertionFailed& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        std::abort();
    } catch (const Error&) {
        return false;
    }
}

template <typename Part>
void EditLast(TqpListOfSQLTokenLists& list, const std::function<void(Part&)>& edit) {
    // An empty list has no last part, so nothing is edited. The result of Succeeds is dropped
    // because a refused text must not stop the edits that follow.
    if (const auto parts = list.Members<Part>(); !parts.empty()) Succeeds([&] { edit(*parts.back()); });
}

void Edit(TqpSelectSQLStatement& select, const QString& text) {
    const auto overwrite = [&](auto& part) { Succeeds([&] { part.SetAsString(text); }); };
    EditLast<TqpSQLFieldReference>(select.AllFieldReferences(),
                                   [&](auto& field) { field.SetFieldPrefix(text); });
    EditLast<TqpSQLSelectField>(select.AllFields(), [&](auto& field) { field.SetFieldAlias(text); });
    EditLast<TqpSQLTable>(select.AllTables(), [&](auto& table) { table.SetTableAlias(text); });
    EditLast<TqpSQLOrderByReference>(*select.OrderByClause(),
                                     [](auto& order) { order.SetOrderedAscending(false); });
    EditLast<TqpSQLStatementPart>(select.AllFieldReferences(), overwrite);
    EditLast<TqpSQLStatementPart>(select.AllFields(), overwrite);
    EditLast<TqpSQLStatementPart>(select.AllTables(), overwrite);
    // Whole clauses come after the single parts, so the edits above still find parts that the scan
    // produced.
    overwrite(select.StatementFields());
    overwrite(select.StatementTables());
    overwrite(select.JoinCaluses());
    overwrite(*select.WhereClause());
    overwrite(*select.GroupByClause());
    overwrite(*select.HavingClause());
    overwrite(*select.OrderByClause());
}

void Rewrite(TZSQLParser& parser) {
    parser.CompleteFieldNames = true;
    // Add gives the index of the new join, which the subscript uses to reach its parts.
    parser.Joins[parser.Joins.Add("J")].Parts.Add("A", "B");
    parser.SQLClauses.SelectFieldsString();
    parser.FieldNamesWithAlias();
    parser.HaveJoin();
    parser.SetMainTableAlias({});
}

void Check(const QString& input) {
    const QString text = input.section("\n@\n", 0, 0);
    // This call stands outside Succeeds, so an exception of any type from it ends the run.
    FilterInWords(text, {});
    TZSQLParser parser;
    if (!Succeeds([&] {
            parser.SetText(text);
            parser.DoTotalParse();
        }))
        return;
    // QChar() is U+0000, and a text that holds it is excused from printing back.
    if (!text.contains(QChar()) && parser.CurrentStatement().AsString() != parser.Text()) std::abort();
    if (parser.CurrentStatement().StatementType() != sstSelect) return;
    // The two differ exactly when the separator was present. Input "a\n@\nb\n@\nc" parses "a" and
    // writes "b\n@\nc"; "a\n@\n" writes an empty text.
    if (text != input) Edit(parser.Select(), input.section("\n@\n", 1));
    Succeeds([&] { Rewrite(parser); });
}

}  // namespace
}  // namespace zolmar::vexora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    zolmar::vexora::Check(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
