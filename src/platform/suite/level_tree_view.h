// The view of one organisation tree. The tree data module fills and positions it.
#pragma once

#include <QHash>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/prompts.h"

namespace zolmar {

struct LevelNode {
    int record = 0;  // the level's record number
    int parent = 0;  // that of the level above
    int depth = 0;   // 1 to 7
    int code = 0;
    QString name;
};

struct TreeId {
    int company = 0;
    int code = 0;
    QString kind;

    bool operator==(const TreeId&) const = default;
};

class LevelTreeView : public QTreeWidget {
public:
    explicit LevelTreeView(Prompts& prompts, QWidget* parent = nullptr);

    // Runs, guarded, when a node is double-clicked.
    std::function<void()> OnDblClick;

    // `nodes` come upper levels first; one whose parent is not among them stands at the top.
    void ShowTree(const TreeId& tree, const std::vector<LevelNode>& nodes);
    void Empty();
    bool Shows(const TreeId& tree) const { return tree_ == tree; }

    // Leaves no node focused when the tree lacks that one.
    bool FocusLevel(int record);
    // The record number and the depth of the focused node.
    std::optional<int> FocusedLevel() const;
    std::optional<int> FocusedDepth() const;

private:
    std::optional<int> FocusedValue(int role) const;

    std::optional<TreeId> tree_;
    QHash<int, QTreeWidgetItem*> items_;
};

}  // namespace zolmar
