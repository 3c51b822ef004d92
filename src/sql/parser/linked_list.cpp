/*
 * Keeps a chain of nodes between two empty end nodes and tells everyone affected by an edit.
 * Objects registered on a node hear of changes to it and its neighbours, while data users of the
 * list hear of a full clear and of the list's end. Inserting or deleting a node first puts links
 * and count right, then tells those on the nodes, and last reports the item to the data owner. A
 * window edits the same nodes, but the count stays with the owner.
 */
#include "sql/parser/linked_list.h"

#include <algorithm>
#include <utility>

namespace zolmar::vexora {
namespace {

void Tell(const TdllNode& notified, TdllNode* changed, ListAction action, NodeRelation relation) {
    // Those who are told move to other nodes, so the walk goes over a copy, and each must check
    // that it still stands here.
    const std::vector<TdllNotifyRecord> records = notified.dllnNotifiers;
    for (const TqpNotificationPass pass : {npFirstPass, npSecondPass})
        for (const TdllNotifyRecord& record : records)
            if (record.dllNotifyPass == pass) record.dllRequester->NodeChanged(changed, action, relation);
}

void NotifyChange(TdllNode* node, ListAction action) {
    Tell(*node, node, action, NodeRelation::Itself);
    // The neighbours are found through the node's own links, so these must still be set, even on a
    // node just taken out.
    Tell(*node->dllnNext, node, action, NodeRelation::Next);
    Tell(*node->dllnPrev, node, action, NodeRelation::Previous);
}

void Link(TdllNode* left, TdllNode* right) {
    left->dllnNext = right;
    right->dllnPrev = left;
}

}  // namespace

void TqpListBaseObject::Hold(TdllNode*& held, TdllNode* node, TqpNotificationPass pass) {
    if (held == node) return;
    const TdllNotifyRecord record{this, pass};
    // The new record goes in before the old one comes out, so a push_back that throws leaves
    // `held` and its registration as they were.
    if (node) node->dllnNotifiers.push_back(record);
    if (held) held->dllnNotifiers.erase(std::ranges::find(held->dllnNotifiers, record));
    held = node;
}

TqpSimpleDoubleList::TqpSimpleDoubleList() : dataOwner_(this), head_(new TdllNode), tail_(new TdllNode) {
    Link(head_, tail_);
}

TqpSimpleDoubleList::~TqpSimpleDoubleList() {
    if (!IsDataOwner()) return;
    // Users let go of their nodes before these are freed. Derived parts are already gone here, so
    // FreeNodes reaches this class's empty ItemNotify and no override.
    ReleaseDataUsers();
    FreeNodes();
    delete head_;
    delete tail_;
}

bool TqpSimpleDoubleList::HasNode(const TdllNode* node) const {
    for (const TdllNode* at = head_; at; at = at == tail_ ? nullptr : at->dllnNext)
        if (at == node) return true;
    return false;
}

void TqpSimpleDoubleList::AddDataUser(TqpListBaseObject& user, TqpNotificationPass pass) {
    if (&user == dataOwner_) throw EqpLinkListError("Can't add master list to the data users list");
    Require(&user != this, "A list can't use its own data");
    // A user of a window is entered with the owner too, which tells it of a clear. On the owner
    // itself both lines write the same entry.
    dataUsers_[&user] = pass;
    if (dataOwner_) dataOwner_->dataUsers_[&user] = pass;
}

void TqpSimpleDoubleList::RemoveDataUser(TqpListBaseObject& user) {
    dataUsers_.erase(&user);
    if (dataOwner_) dataOwner_->dataUsers_.erase(&user);
}

void TqpSimpleDoubleList::ReleaseDataUsers() {
    while (!dataUsers_.empty()) {
        TqpListBaseObject* user = dataUsers_.begin()->first;
        RemoveDataUser(*user);
        user->DetachFromOwner();
    }
}

void TqpSimpleDoubleList::SetNodeItem(TdllNode* node, ListItem item) {
    Require(node != head_ && node != tail_, "Head and Tail hold no item");
    if (node->dllnData == item) return;
    NotifyItem(std::exchange(node->dllnData, std::move(item)), ListAction::Cleared);
    NotifyItem(node->dllnData, ListAction::Inserted);
}

void TqpSimpleDoubleList::Clear() {
    if (!IsDataOwner()) {
        while (!IsEmpty()) DeleteNode(head_->dllnNext);
        return;
    }
    // Users are told once with a null node, not once per node. The map is walked without a copy,
    // so NodeChanged must not add or remove data users here.
    for (const TqpNotificationPass pass : {npFirstPass, npSecondPass})
        for (const auto& [user, userPass] : dataUsers_)
            if (userPass == pass) user->NodeChanged(nullptr, ListAction::Cleared, NodeRelation::Itself);
    FreeNodes();
}

// Those registered on the nodes are not told, so callers must have moved them off first.
void TqpSimpleDoubleList::FreeNodes() {
    while (!IsEmpty()) {
        const std::unique_ptr<TdllNode> node(head_->dllnNext);
        Link(head_, node->dllnNext);
        --count_;
        NotifyItem(node->dllnData, ListAction::Cleared);
    }
}

TdllNode* TqpSimpleDoubleList::InsertNodeAfter(TdllNode* previous, ListItem item) {
    RequireHead();
    if (previous == tail_) previous = tail_->dllnPrev;
    auto* node = new TdllNode{.dllnData = std::move(item)};
    // The right side comes first, as the next call overwrites previous->dllnNext: putting B after
    // A in A, C links B to C, then A to B.
    Link(node, previous->dllnNext);
    Link(previous, node);
    ++dataOwner_->count_;
    NotifyChange(node, ListAction::Inserted);
    NotifyItem(node->dllnData, ListAction::Inserted);
    return node;
}

void TqpSimpleDoubleList::DeleteNode(TdllNode* node) {
    if (node == head_ || node == tail_) throw EqpLinkListError("Can't delete Head or Tail node");
    const std::unique_ptr<TdllNode> leaving(node);
    // The node keeps its own two links, which NotifyChange and a cursor moving on still follow. It
    // is freed on return, so nobody may stay registered on it.
    Link(node->dllnPrev, node->dllnNext);
    --dataOwner_->count_;
    NotifyChange(node, ListAction::Deleted);
    NotifyItem(node->dllnData, ListAction::Cleared);
}

TdllNode* TqpSimpleDoubleList::LocateNode(const void* item) const {
    RequireHead();
    for (TdllNode* node = head_->dllnNext; node != tail_; node = node->dllnNext)
        if (node->dllnData.get() == item) return node;
    return nullptr;
}

TdllNode* TqpSimpleDoubleList::LocateLastNode(const void* item) const {
    RequireHead();
    for (TdllNode* node = tail_->dllnPrev; node != head_; node = node->dllnPrev)
        if (node->dllnData.get() == item) return node;
    return nullptr;
}

TdllNode* TqpSimpleDoubleList::LocateNodeFromEnds(const void* item) const {
    RequireHead();
    for (TdllNode *front = head_->dllnNext, *back = tail_->dllnPrev; front != tail_;
         front = front->dllnNext, back = back->dllnPrev) {
        if (front->dllnData.get() == item) return front;
        if (back->dllnData.get() == item) return back;
        // Stops where the two walks meet or would cross: five items are compared as 1 and 5, 2 and
        // 4, 3 and 3; four as 1 and 4, 2 and 3.
        if (front == back || front->dllnNext == back) break;
    }
    return nullptr;
}

void TqpSimpleDoubleList::RequireHead() const {
    if (!head_) throw EqpLinkListError("Invalid link list - no head node");
}

void TqpSimpleDoubleList::NotifyItem(const ListItem& item, ListAction action) {
    if (item) dataOwner_->ItemNotify(item.get(), action);
}

}  // namespace zolmar::vexora
