// A doubly linked chain that tells those who stand on its nodes about every change, so that
// cursors and windows stay right while it is edited.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "sql/parser/parser_errors.h"

namespace zolmar::vexora {

// An item lives for as long as some list holds it, unless it was only Borrowed.
using ListItem = std::shared_ptr<void>;

template <typename T>
std::shared_ptr<T> Borrowed(T& item) {
    return {std::shared_ptr<void>(), &item};
}

// Windows are told in the first pass, cursors in the second.
enum TqpNotificationPass { npFirstPass, npSecondPass };
enum class ListAction { Inserted, Deleted, Cleared };
// What the notified node is to the changed one.
enum class NodeRelation { Itself, Next, Previous };

class TqpListBaseObject;

struct TdllNotifyRecord {
    TqpListBaseObject* dllRequester;
    TqpNotificationPass dllNotifyPass;

    bool operator==(const TdllNotifyRecord&) const = default;
};

struct TdllNode {
    TdllNode* dllnNext = nullptr;
    TdllNode* dllnPrev = nullptr;
    ListItem dllnData;
    std::vector<TdllNotifyRecord> dllnNotifiers;
};

// Nodes know these objects by address, so none can be copied or moved.
class TqpListBaseObject {
public:
    TqpListBaseObject() = default;
    TqpListBaseObject(const TqpListBaseObject&) = delete;
    TqpListBaseObject& operator=(const TqpListBaseObject&) = delete;
    virtual ~TqpListBaseObject() = default;

    // The list in use is going away; the object must take itself off its data users.
    virtual void DetachFromOwner() {}
    virtual void NodeChanged(TdllNode* /*changed*/, ListAction, NodeRelation) {}
    // A bound of the window in use now lies on another node.
    virtual void BoundMoved(TdllNode* /*from*/, TdllNode* /*to*/) {}

protected:
    // Points `held` at `node`, and takes this object's registration along. Either may be null.
    void Hold(TdllNode*& held, TdllNode* node, TqpNotificationPass pass);
};

// The items lie strictly between Head and Tail.
class TqpSimpleDoubleList : public TqpListBaseObject {
public:
    TqpSimpleDoubleList();
    ~TqpSimpleDoubleList() override;

    // The list that owns the nodes; null for a window that has outlived it.
    TqpSimpleDoubleList* DataOwner() const { return dataOwner_; }
    bool IsDataOwner() const { return dataOwner_ == this; }
    TdllNode* Head() const { return head_; }
    TdllNode* Tail() const { return tail_; }
    bool IsEmpty() const { return !head_ || head_->dllnNext == tail_; }
    // -1 for a window.
    int Count() const { return IsDataOwner() ? count_ : -1; }
    // Head and Tail count too.
    bool HasNode(const TdllNode* node) const;

    void AddDataUser(TqpListBaseObject& user, TqpNotificationPass pass);
    void RemoveDataUser(TqpListBaseObject& user);
    void SetNodeItem(TdllNode* node, ListItem item);
    virtual void Clear();

protected:
    // A window without bounds yet onto the nodes of `dataOwner`.
    explicit TqpSimpleDoubleList(TqpSimpleDoubleList* dataOwner) : dataOwner_(dataOwner) {}

    // Runs on the data owner when an item comes (Inserted) or goes (Cleared).
    virtual void ItemNotify(void* /*item*/, ListAction) {}
    virtual TdllNode* InsertNodeAfter(TdllNode* previous, ListItem item);
    void DeleteNode(TdllNode* node);
    TdllNode* LocateNode(const void* item) const;
    TdllNode* LocateLastNode(const void* item) const;
    // For an item that is held once: walks in from both ends, so that one near either is found at once.
    TdllNode* LocateNodeFromEnds(const void* item) const;
    void RequireHead() const;
    void ReleaseDataUsers();

    TqpSimpleDoubleList* dataOwner_;
    TdllNode* head_ = nullptr;
    TdllNode* tail_ = nullptr;
    std::unordered_map<TqpListBaseObject*, TqpNotificationPass> dataUsers_;

private:
    void NotifyItem(const ListItem& item, ListAction action);
    void FreeNodes();

    int count_ = 0;
};

}  // namespace zolmar::vexora
