/*
 * Joins the text of a list's members and finds the select field that a token names, by comparing
 * cleaned names.
 */
#include "sql/parser/list_of_token_lists.h"

#include <algorithm>

#include "platform/runtime/text.h"
#include "sql/parser/select_field.h"

namespace zolmar::vexora {

QString TqpListOfSQLTokenLists::AsString() const {
    QString text;
    for (const auto* member : Members<TqpSQLTokenList>()) text += member->AsString();
    return text;
}

TqpSQLTokenList* TqpListOfSQLTokenLists::getToken(const TokenPtr& token, bool sameToken) const {
    const QString name = CleanAndTrim(token->TokenAsString());
    // Members of other classes and fields without a FieldRef are passed over.
    for (auto* field : Members<TqpSQLSelectField>())
        if (field->FieldRef() && SameText(CleanAndTrim(field->FieldName()), name) &&
            (!sameToken || std::ranges::count(field->Items(), token) > 0))
            return field;
    return nullptr;
}

int TqpListOfSQLTokenLists::IndexOf(const TokenPtr& token, bool sameToken) const {
    const auto members = Members<TqpSQLTokenList>();
    // A miss in getToken gives null, which Members leaves out, so the search runs to the end and
    // yields -1.
    const auto found = std::ranges::find(members, getToken(token, sameToken));
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

}  // namespace zolmar::vexora
