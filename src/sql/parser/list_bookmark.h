// A cursor over a linked list. It stays on its item whatever is inserted, and moves on when the
// item is deleted.
#pragma once

#include "sql/parser/linked_list.h"

namespace zolmar::vexora {

class TqpDoubleListBookmark : public TqpListBaseObject {
public:
    TqpDoubleListBookmark(TqpSimpleDoubleList& list, TdllNode* node);
    ~TqpDoubleListBookmark() override { TqpDoubleListBookmark::DetachFromOwner(); }

    // False once the list is gone.
    bool IsValid() const { return cursor_ != nullptr; }
    TdllNode* Node() const { return cursor_; }
    // Empty before the first item and after the last.
    ListItem Item() const;
    void SetItem(ListItem item);

    bool Bof() const { return cursor_ == List().Head(); }
    bool Eof() const { return cursor_ == List().Tail(); }
    void First() { Place(List().Head()->dllnNext); }
    void Last() { Place(List().Tail()->dllnPrev); }
    void Next();
    void Previous();
    void Reset() { Place(List().Head()); }
    void MoveTo(TdllNode* node);
    void Syncronize(const TqpDoubleListBookmark& other);
    bool BelongsToList(const TqpSimpleDoubleList& list) const;

    void DetachFromOwner() override;
    void NodeChanged(TdllNode* changed, ListAction action, NodeRelation relation) override;
    void BoundMoved(TdllNode* from, TdllNode* to) override;

private:
    friend class TqpDoubleList;

    TqpSimpleDoubleList& List() const;
    // For a node known to be in the list; MoveTo would walk the list to make sure.
    void Place(TdllNode* node) { Hold(cursor_, node, npSecondPass); }

    TqpSimpleDoubleList* list_;
    TdllNode* cursor_ = nullptr;
};

}  // namespace zolmar::vexora
