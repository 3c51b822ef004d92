// A list whose items are token lists: the items of a clause, or one of a statement's registries.
#pragma once

#include "sql/parser/token_list.h"

namespace zolmar::vexora {

class TqpListOfSQLTokenListsBookmark : public TqpDoubleListBookmark {
public:
    using TqpDoubleListBookmark::TqpDoubleListBookmark;

    TqpSQLTokenList* TokenList() const { return static_cast<TqpSQLTokenList*>(Item().get()); }
};

class TqpListOfSQLTokenLists : public TqpSharedDoubleList {
public:
    void Add(std::shared_ptr<TqpSQLTokenList> member) { TqpDoubleList::Add(std::move(member)); }
    // A member is listed once. Those that leave while a text is parsed are mostly the newest, and
    // those that leave as a statement is freed the oldest.
    void Remove(const TqpSQLTokenList& member) { TqpDoubleList::RemoveOnlyNode(&member); }
    TqpSQLTokenList& CurrentItem() const { return Typed(TqpDoubleList::CurrentItem()); }
    TqpSQLTokenList& LastItem() const { return Typed(TqpDoubleList::LastItem()); }
    auto GetBookmark() { return TqpDoubleList::GetBookmark<TqpListOfSQLTokenListsBookmark>(); }

    // The members that are of this class, in order.
    template <typename Part>
    std::vector<Part*> Members() const {
        std::vector<Part*> members;
        for (const auto& member : ItemsAs<TqpSQLTokenList>())
            if (auto* part = dynamic_cast<Part*>(member.get())) members.push_back(part);
        return members;
    }

    virtual QString AsString() const;
    // The first select field that the token names, or its position (-1 for none). With `sameToken`
    // the field must also hold this very token.
    TqpSQLTokenList* getToken(const TokenPtr& token, bool sameToken) const;
    int IndexOf(const TokenPtr& token, bool sameToken) const;

private:
    static TqpSQLTokenList& Typed(const ListItem& item) { return *static_cast<TqpSQLTokenList*>(item.get()); }
};

}  // namespace zolmar::vexora
