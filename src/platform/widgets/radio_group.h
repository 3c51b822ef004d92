// A titled group of radio buttons, known by the index of the chosen one.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <functional>

namespace zolmar {

class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns = 1,
               QWidget* parent = nullptr);

    // -1 is none.
    int ItemIndex() const { return buttons_.checkedId(); }
    void SetItemIndex(int index);
    // Empty while none is chosen.
    QString ItemText() const { return ItemIndex() < 0 ? QString() : buttons_.checkedButton()->text(); }

    // Raised when an item is chosen, by the user or from code. It must not throw.
    std::function<void()> OnClick;

private:
    QButtonGroup buttons_;
};

}  // namespace zolmar
