// What the small dialogs of the reports have in common.
#pragma once

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zolmar::vexora {

inline QLabel* InBold(QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Against the right edge.
inline QLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

// Hides a dialog that was shown beside a form, and brings that form to the front again.
inline void ReturnToOwner(QWidget& dialog) {
    dialog.hide();
    if (QWidget* owner = dialog.parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

}  // namespace zolmar::vexora
