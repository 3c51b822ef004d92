/*
 * Edits a linked list through a cursor, and lets a window show a stretch of another list's nodes
 * without copying them. The head_ and tail_ of a window are the nodes just outside its items, so
 * moving these two pointers changes what it shows. Windows register with the list that owns the
 * data and learn of changes through NodeChanged, where they move their bounds if needed. An
 * insertion first marks the window it goes through, so that NodeChanged can tell it from one made
 * elsewhere.
 */
#include "sql/parser/double_list.h"

#include "platform/runtime/scope_exit.h"

namespace zolmar::vexora {
namespace {

// Walks forward from left, in time that grows with the distance. Equal nodes give false, as does a
// right that lies before left, because the walk then runs off the end.
bool Precedes(const TdllNode* left, const TdllNode* right) {
    while (left && left->dllnNext != right) left = left->dllnNext;
    return left != nullptr;
}

TqpSimpleDoubleList* OwnerOf(const TqpDoubleList& list) {
    if (!list.DataOwner()) throw EqpLinkListError("Invalid link list - no head node");
    return list.DataOwner();
}

}  // namespace

void TqpDoubleList::InsertAfterCurrent(ListItem item, bool moveCursor) {
    TdllNode* node = InsertNodeAfter(cursor_.Node(), std::move(item));
    if (moveCursor) MoveCursor(node);
}

void TqpDoubleList::Remove(const void* item) {
    if (TdllNode* node = LocateNode(item)) DeleteNode(node);
}

void TqpDoubleList::RemoveOnlyNode(const void* item) {
    if (TdllNode* node = LocateNodeFromEnds(item)) DeleteNode(node);
}

void TqpDoubleList::Pack() {
    while (TdllNode* node = LocateNode(nullptr)) DeleteNode(node);
}

void TqpDoubleList::CopyListContest(const TqpDoubleList& source) {
    // The items are taken out before Clear, so that a source which is this list, or shares its
    // data, still yields them.
    const auto items = source.ItemsAs<void>();
    Clear();
    for (const ListItem& item : items) Add(item);
}

bool TqpDoubleList::MoveCursor(TdllNode* node) {
    if (node) cursor_.Place(node);
    return node != nullptr;
}

TdllNode* TqpDoubleList::CurrentNode() const {
    if (IsEmpty() || Bof() || Eof())
        throw EqpLinkListError("Either Bof or Eof is true - no current item for the operation");
    return cursor_.Node();
}

TdllNode* TqpDoubleList::FirstNode() const {
    RequireItems();
    return head_->dllnNext;
}

TdllNode* TqpDoubleList::LastNode() const {
    RequireItems();
    return tail_->dllnPrev;
}

void TqpDoubleList::RequireItems() const {
    if (IsEmpty()) throw EqpLinkListError("There is no items in the list");
}

// A window made from another window is registered with the list that owns the data, and takes over
// which bounds are strict. Made from a plain list, it starts with both bounds open.
TqpSharedDoubleList::TqpSharedDoubleList(MirrorOf mirror) : TqpDoubleList(OwnerOf(mirror.source)) {
    if (const auto* shared = dynamic_cast<const TqpSharedDoubleList*>(&mirror.source)) {
        strictStart_ = shared->strictStart_;
        strictEnd_ = shared->strictEnd_;
    }
    dataOwner_->AddDataUser(*this, npFirstPass);
    Hold(head_, mirror.source.Head(), npFirstPass);
    Hold(tail_, mirror.source.Tail(), npFirstPass);
    MoveCursor(CursorOf(mirror.source));
}

void TqpSharedDoubleList::SetStartPos(const TqpDoubleList& source, bool strict) {
    CheckBoundSource(source);
    // The bound is the node before the current one: in A B C with the source at B, head_ becomes A
    // and B is the first item. At Bof the cursor already stands on a head, which serves as the
    // bound itself.
    MoveBound(head_, source.Bof() ? CursorOf(source) : CursorOf(source)->dllnPrev);
    strictStart_ = strict;
    // A start at or behind the old end would turn the window inside out, so the end follows. In A
    // B C D with a window on A B, tail_ is C; a start at D makes head_ C as well, and SetEndPos
    // then moves tail_ past D, which leaves D alone in the window.
    if (!Precedes(head_, tail_)) SetEndPos(source, strictEnd_);
    KeepCursorInside();
}

void TqpSharedDoubleList::SetEndPos(const TqpDoubleList& source, bool strict) {
    CheckBoundSource(source);
    MoveBound(tail_, source.Eof() ? CursorOf(source) : CursorOf(source)->dllnNext);
    strictEnd_ = strict;
    if (!Precedes(head_, tail_)) MoveBound(head_, tail_->dllnPrev);
    KeepCursorInside();
}

void TqpSharedDoubleList::CheckBoundSource(const TqpDoubleList& source) const {
    const QString action = "Can't set the start or end postions";
    if (IsDataOwner()) throw EqpLinkListError("List is not a mirroring list: " + action);
    // A bound taken from a list with another owner would be a node outside this window's chain.
    if (OwnerOf(source) != dataOwner_) throw EqpLinkListError("Lists do not share data: " + action);
}

void TqpSharedDoubleList::KeepCursorInside() {
    // A cursor left outside the new bounds goes to head_, before the first item.
    if (!HasNode(CursorOf(*this))) MoveCursor(head_);
}

void TqpSharedDoubleList::SetBounds(TdllNode* head, TdllNode* tail) {
    Require(!IsDataOwner(),
            head == head_ ? "Changing Tail node not allowed" : "Changing Head node not allowed");
    MoveBound(tail_, tail);
    MoveBound(head_, head);
    strictStart_ = strictEnd_ = true;
    Last();
}

void TqpSharedDoubleList::MoveBound(TdllNode*& bound, TdllNode* node) {
    // Hold changes bound through the reference, so the old node is kept for the users of this
    // list, who are told both where the bound was and where it went.
    TdllNode* from = bound;
    if (from == node) return;
    Hold(bound, node, npFirstPass);
    for (const auto& [user, pass] : dataUsers_) user->BoundMoved(from, node);
}

TdllNode* TqpSharedDoubleList::InsertNodeAfter(TdllNode* previous, ListItem item) {
    RequireHead();
    const auto mark = [this](bool changing) {
        for (auto* list = this; list; list = list->enclosing_) list->changeInThisList_ = changing;
    };
    // The windows around this one are marked too, so that they take the new node in even at a
    // strict bound. The marks are cleared also when the insertion throws.
    mark(true);
    const ScopeExit unmark([&] { mark(false); });
    return TqpDoubleList::InsertNodeAfter(previous, std::move(item));
}

void TqpSharedDoubleList::DetachFromOwner() {
    // A data owner has nothing to detach from, and a second call finds no owner, so the destructor
    // can follow an explicit detach.
    if (IsDataOwner() || !dataOwner_) return;
    ReleaseDataUsers();
    Hold(tail_, nullptr, npFirstPass);
    Hold(head_, nullptr, npFirstPass);
    strictStart_ = strictEnd_ = false;
    dataOwner_->RemoveDataUser(*this);
    dataOwner_ = nullptr;
}

void TqpSharedDoubleList::NodeChanged(TdllNode* changed, ListAction action, NodeRelation relation) {
    if (action == ListAction::Cleared) {
        // A clear empties the stretch between the owner's ends, so the window falls back on those
        // ends and spans the whole list.
        MoveBound(head_, dataOwner_->Head());
        MoveBound(tail_, dataOwner_->Tail());
    } else if (action == ListAction::Inserted) {
        if (!changeInThisList_) KeepOut(changed, relation);
    } else if (changed == head_) {
        // A deleted bound hands over to its neighbour farther out, so its links must still stand
        // at this point. In A B C D with a window on C, deleting B makes A the head, and C stays
        // the first item.
        MoveBound(head_, changed->dllnPrev);
    } else if (changed == tail_) {
        MoveBound(tail_, changed->dllnNext);
    }
}

void TqpSharedDoubleList::KeepOut(TdllNode* inserted, NodeRelation relation) {
    // In an empty window a new node touches both bounds at once; the start then lets it pass, and
    // the end alone may shut it out.
    const bool wasEmpty = inserted == tail_ || inserted->dllnNext == tail_;
    // With C D in the window and B as head_, an X put between B and C becomes the new head_, and
    // the window still shows C D.
    if (strictStart_ && relation == NodeRelation::Previous && inserted->dllnPrev == head_ && !wasEmpty)
        MoveBound(head_, inserted);
    else if (strictEnd_ && relation == NodeRelation::Next && inserted->dllnNext == tail_)
        MoveBound(tail_, inserted);
}

}  // namespace zolmar::vexora
