/*
 * Turns a flat list of levels into tree items and finds them again by record number. ShowTree
 * stores the record and depth on each item and indexes the items in items_, which FocusLevel
 * searches; FocusedLevel and FocusedDepth read back what the current item stores.
 */
#include "platform/suite/level_tree_view.h"

#include <QHeaderView>

namespace zolmar {
namespace {

constexpr int kRecordRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentation = 14;

}  // namespace

LevelTreeView::LevelTreeView(Prompts& prompts, QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(kIndentation);
    // A deep name scrolls instead of being cut.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemDoubleClicked, this, Guarded(prompts, [this] {
                // A copy, because the handler may position the tree, which assigns it anew.
                if (const auto handler = OnDblClick) handler();
            }));
}

void LevelTreeView::ShowTree(const TreeId& tree, const std::vector<LevelNode>& nodes) {
    Empty();
    for (const LevelNode& node : nodes) {
        // The lookup finds only nodes already added, so a child listed before its parent would
        // stay at the top.
        auto* item = new QTreeWidgetItem(items_.value(node.parent, invisibleRootItem()),
                                         {QString::number(node.code) + " - " + node.name});
        item->setData(0, kRecordRole, node.record);
        item->setData(0, kDepthRole, node.depth);
        items_.insert(node.record, item);
    }
    expandToDepth(0);
    // Set last, so Shows() is true only for a tree that is completely built.
    tree_ = tree;
}

void LevelTreeView::Empty() {
    tree_.reset();
    // clear() deletes the items, so the index must not keep their pointers.
    items_.clear();
    clear();
}

bool LevelTreeView::FocusLevel(int record) {
    QTreeWidgetItem* item = items_.value(record);
    // A null item, for a record not in the tree, clears the current node.
    setCurrentItem(item);
    if (item) scrollToItem(item);
    return item != nullptr;
}

std::optional<int> LevelTreeView::FocusedLevel() const {
    return FocusedValue(kRecordRole);
}

std::optional<int> LevelTreeView::FocusedDepth() const {
    return FocusedValue(kDepthRole);
}

std::optional<int> LevelTreeView::FocusedValue(int role) const {
    if (!currentItem()) return std::nullopt;
    return currentItem()->data(0, role).toInt();
}

}  // namespace zolmar
