// The buttons that move through a dataset and change its rows.
#pragma once

#include <QPointer>
#include <QToolBar>

#include "platform/data/client_dataset.h"
#include "platform/runtime/prompts.h"

namespace zolmar {

enum class NavigatorButton { First, Prior, Next, Last, Insert, Edit, Post, Cancel, Delete, Refresh };

// Its actions are named "nbFirst" to "nbRefresh" and carry shortcuts, so a menu can show them too.
class Navigator : public QToolBar {
public:
    // With no buttons named it has all ten.
    explicit Navigator(Prompts& prompts, std::vector<NavigatorButton> buttons = {},
                       QWidget* parent = nullptr);

    void SetDataSet(SClientDataSet* dataSet);
    // Null for a button that it lacks.
    QAction* Action(NavigatorButton button) const;

    // Raised before the rows are read again; an exception stops that.
    std::function<void()> BeforeRefresh;
    // Raised before the user is asked whether to delete the current row; an exception refuses it.
    std::function<void()> BeforeDelete;

private:
    void Press(NavigatorButton button);
    bool Allows(NavigatorButton button) const;
    void UpdateButtons();

    Prompts& prompts_;
    QPointer<SClientDataSet> dataSet_;
    QObject* subscription_ = nullptr;
    std::map<NavigatorButton, QAction*> actions_;
    bool wasOpen_ = false;
};

}  // namespace zolmar
