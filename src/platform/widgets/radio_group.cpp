/*
 * Lays out radio buttons in a grid and lets a button group keep the choice, with item positions as
 * ids. Clicks and SetItemIndex both reach OnClick through the group's toggle signal.
 */
#include "platform/widgets/radio_group.h"

#include <QGridLayout>
#include <QRadioButton>

namespace zolmar {

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(title, parent) {
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index]);
        // Leaves exclusivity to the group alone; otherwise sibling buttons would still resist
        // being cleared by SetItemIndex.
        button->setAutoExclusive(false);
        buttons_.addButton(button, index);
        grid->addWidget(button, index / columns, index % columns);
    }
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool chosen) {
        // A change of choice toggles two buttons; the one being released is ignored.
        if (chosen && OnClick) OnClick();
    });
}

void RadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_.button(index)) return button->setChecked(true);
    // An exclusive group never lets go of its choice.
    buttons_.setExclusive(false);
    if (QAbstractButton* chosen = buttons_.checkedButton()) chosen->setChecked(false);
    buttons_.setExclusive(true);
}

}  // namespace zolmar
