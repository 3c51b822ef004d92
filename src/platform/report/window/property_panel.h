// The designer's form for the selected band or view. An edit changes just its own property, at once.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/report/layout.h"

class QDoubleSpinBox;
class QFormLayout;

namespace zolmar {

class PropertyPanel final : public QWidget {
public:
    explicit PropertyPanel(std::function<void()> onChanged);

    // With no view, the band itself is edited. Both must outlive their selection.
    void Select(Band& band, View* view);

private:
    // `property` leads from a view to the value that `editor` shows.
    template <typename Editor, typename Property>
    void Add(const QString& label, Editor* editor, Property property);

    std::function<void()> onChanged_;
    QWidget* viewEditors_;
    QFormLayout* form_;
    QDoubleSpinBox* bandHeight_;
    std::vector<std::function<void()>> loaders_;
    Band* band_ = nullptr;
    View* view_ = nullptr;
};

}  // namespace zolmar
