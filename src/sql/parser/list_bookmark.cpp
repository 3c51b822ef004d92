/*
 * Keeps a cursor on one node of a list and moves it when that node goes. The bookmark is
 * registered twice: with the list, to hear of a clear or the list's end, and through Place with
 * the node under it, to hear of its deletion.
 */
#include "sql/parser/list_bookmark.h"

namespace zolmar::vexora {

TqpDoubleListBookmark::TqpDoubleListBookmark(TqpSimpleDoubleList& list, TdllNode* node) : list_(&list) {
    list.AddDataUser(*this, npSecondPass);
    Place(node);
}

TqpSimpleDoubleList& TqpDoubleListBookmark::List() const {
    Require(IsValid(), "The bookmark is not valid");
    return *list_;
}

ListItem TqpDoubleListBookmark::Item() const {
    if (!IsValid()) throw EqpListBookmarkError("Invalid bookmark: Can't get the item");
    return Bof() || Eof() ? nullptr : cursor_->dllnData;
}

void TqpDoubleListBookmark::SetItem(ListItem item) {
    if (!IsValid()) throw EqpListBookmarkError("Invalid bookmark: Can't set the item");
    list_->SetNodeItem(cursor_, std::move(item));
}

void TqpDoubleListBookmark::Next() {
    if (!Eof()) Place(cursor_->dllnNext);
}

void TqpDoubleListBookmark::Previous() {
    if (!Bof()) Place(cursor_->dllnPrev);
}

void TqpDoubleListBookmark::MoveTo(TdllNode* node) {
    if (!list_ || !list_->HasNode(node)) throw EqpLinkListError("New cursor is not part of the list");
    Place(node);
}

void TqpDoubleListBookmark::Syncronize(const TqpDoubleListBookmark& other) {
    if (!list_ || !other.BelongsToList(*list_))
        throw EqpLinkListError("Invalid bookmark: It belongs to another list");
    Place(other.cursor_);
}

bool TqpDoubleListBookmark::BelongsToList(const TqpSimpleDoubleList& list) const {
    return IsValid() && (&list == list_ || list.HasNode(cursor_));
}

void TqpDoubleListBookmark::DetachFromOwner() {
    // Takes the record off the node while the node still exists. With list_ null, a second call
    // does nothing.
    Place(nullptr);
    if (list_) list_->RemoveDataUser(*this);
    list_ = nullptr;
}

void TqpDoubleListBookmark::NodeChanged(TdllNode* changed, ListAction action, NodeRelation) {
    // A clear leaves the cursor on Head, so Next reaches the first item added later. In A, B, C,
    // deleting B moves it from B to C, and deleting C then moves it to Tail, where Eof holds.
    if (action == ListAction::Cleared)
        Place(list_->Head());
    else if (action == ListAction::Deleted && changed == cursor_)
        Place(changed->dllnNext);
}

void TqpDoubleListBookmark::BoundMoved(TdllNode* from, TdllNode* to) {
    if (cursor_ == from) Place(to);
}

}  // namespace zolmar::vexora
