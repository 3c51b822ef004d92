// The linked list with a cursor of its own, and the list that can also be a window ("mirror") onto
// a stretch of another: an edit through a window is an edit of the list it looks at.
#pragma once

#include "sql/parser/list_bookmark.h"

namespace zolmar::vexora {

class TqpDoubleList : public TqpSimpleDoubleList {
public:
    TqpDoubleList() : cursor_(*this, head_) {}

    void First() { cursor_.First(); }
    void Last() { cursor_.Last(); }
    void Next() { cursor_.Next(); }
    void Previous() { cursor_.Previous(); }
    bool Bof() const { return cursor_.Bof(); }
    bool Eof() const { return cursor_.Eof(); }
    template <typename Bookmark = TqpDoubleListBookmark>
    std::unique_ptr<Bookmark> GetBookmark() {
        return std::make_unique<Bookmark>(*this, cursor_.Node());
    }
    void GotoBookmark(const TqpDoubleListBookmark& bookmark) { cursor_.Syncronize(bookmark); }
    // Move the cursor to the first, or the last, node that holds the item.
    bool Locate(const void* item) { return MoveCursor(LocateNode(item)); }
    bool LocateLast(const void* item) { return MoveCursor(LocateLastNode(item)); }

    ListItem CurrentItem() const { return CurrentNode()->dllnData; }
    ListItem FirstItem() const { return FirstNode()->dllnData; }
    ListItem LastItem() const { return LastNode()->dllnData; }
    void SetCurrentItem(ListItem item) { cursor_.SetItem(std::move(item)); }
    void SetFirstItem(ListItem item) { SetNodeItem(FirstNode(), std::move(item)); }
    void SetLastItem(ListItem item) { SetNodeItem(LastNode(), std::move(item)); }
    // All items, in order; the cursor stays where it is.
    template <typename T>
    std::vector<std::shared_ptr<T>> ItemsAs() const {
        std::vector<std::shared_ptr<T>> items;
        for (const TdllNode* node = IsEmpty() ? tail_ : head_->dllnNext; node != tail_; node = node->dllnNext)
            items.push_back(std::static_pointer_cast<T>(node->dllnData));
        return items;
    }

    void Add(ListItem item) { InsertNodeAfter(tail_, std::move(item)); }
    void InsertAfterCurrent(ListItem item, bool moveCursor);
    void DeleteCurrent() { DeleteNode(CurrentNode()); }
    void Remove(const void* item);
    // Of an item that is held once, in time that grows with its distance from the nearer end.
    void RemoveOnlyNode(const void* item);
    // Deletes the nodes that hold no item.
    void Pack();
    void CopyListContest(const TqpDoubleList& source);

protected:
    explicit TqpDoubleList(TqpSimpleDoubleList* dataOwner)
        : TqpSimpleDoubleList(dataOwner), cursor_(*this, nullptr) {}

    static TdllNode* CursorOf(const TqpDoubleList& list) { return list.cursor_.Node(); }
    // False, and no move, for no node.
    bool MoveCursor(TdllNode* node);

private:
    TdllNode* CurrentNode() const;
    TdllNode* FirstNode() const;
    TdllNode* LastNode() const;
    void RequireItems() const;

    TqpDoubleListBookmark cursor_;
};

class TqpSharedDoubleList : public TqpDoubleList {
public:
    struct MirrorOf {
        TqpDoubleList& source;
    };

    TqpSharedDoubleList() = default;
    // Starts with the bounds and the cursor of the source.
    explicit TqpSharedDoubleList(MirrorOf mirror);
    ~TqpSharedDoubleList() override { TqpSharedDoubleList::DetachFromOwner(); }

    // Make the source's current item the first, or the last, of the window. What others insert at
    // a strict bound stays outside; at an open bound it comes in.
    void SetStartPos(const TqpDoubleList& source, bool strict);
    void SetEndPos(const TqpDoubleList& source, bool strict);
    bool StrictStartPos() const { return strictStart_; }
    bool StrictEndPos() const { return strictEnd_; }

    void DetachFromOwner() override;
    void NodeChanged(TdllNode* changed, ListAction action, NodeRelation relation) override;

protected:
    TdllNode* InsertNodeAfter(TdllNode* previous, ListItem item) override;
    // Both bounds become strict, and the cursor goes to the last item.
    void SetBounds(TdllNode* head, TdllNode* tail);

    // The window that this one lies in. It takes in whatever is inserted through this one, also at
    // a bound that the two share.
    TqpSharedDoubleList* enclosing_ = nullptr;

private:
    void MoveBound(TdllNode*& bound, TdllNode* node);
    void CheckBoundSource(const TqpDoubleList& source) const;
    void KeepCursorInside();
    void KeepOut(TdllNode* inserted, NodeRelation relation);

    bool changeInThisList_ = false;
    bool strictStart_ = false;
    bool strictEnd_ = false;
};

}  // namespace zolmar::vexora
