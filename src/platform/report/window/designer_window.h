// The designer: a report's bands and views as a tree, a picture of its page and the selection's properties.
#pragma once

#include <QDialog>

#include "platform/report/report.h"
#include "platform/report/window/layout_sketch.h"
#include "platform/runtime/prompts.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace zolmar {

class PageView;
class PropertyPanel;

// The report changes only when the user saves; closing does not ask.
class DesignerWindow final : public QDialog {
public:
    DesignerWindow(QWidget* parent, Prompts& prompts, Report& report, QString file);
    ~DesignerWindow() override;

private:
    void showEvent(QShowEvent* event) override;
    void FillTree();
    // The selection's place in the sketch's spots and in `items_`.
    std::size_t Selected() const;
    void ShowSelection();
    void ShowChange();
    void SelectAt(QPointF point);
    void Save();

    Report& report_;
    QString file_;
    ReportLayout layout_;
    LayoutSketch sketch_;
    QTreeWidget* tree_;
    std::vector<QTreeWidgetItem*> items_;
    PageView* picture_;
    PropertyPanel* properties_;
};

}  // namespace zolmar
