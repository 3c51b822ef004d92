// The preview of a prepared report, with printing, export, search and the rest of its tool bar.
#pragma once

#include <QDialog>

#include "platform/report/report_engine.h"
#include "platform/report/window/page_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QToolBar;

namespace zolmar {

// Owns the pages it shows and passes them to the engine for printing and export. Its slots work on
// the controls that the two bar makers create.
class PreviewWindow final : public QDialog {
public:
    // `engine` and `report` are kept by reference and must outlive the window; `pages` is taken
    // over.
    PreviewWindow(QWidget* parent, ReportEngine& engine, const Report& report, PreparedPages pages);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // preview_window_controls.cpp
    QAction* AddAction(QToolBar* bar, const char* name, const QString& caption, const QKeySequence& key,
                       std::function<void()> work);
    QToolBar* MakeOutputBar();
    QToolBar* MakeViewBar();
    void AddTools(QToolBar* bar);
    void AddZoom(QToolBar* bar);
    void AddNavigator(QToolBar* bar);

    // preview_window.cpp
    void Show(PreparedPages pages);
    void ShowPosition();
    // Indexes from 0, empty if no range is typed; throws Error on a range that is malformed or
    // beyond the last page.
    std::vector<int> ChosenPages() const;
    void Open();
    void Save();
    void SetUpPage();
    void FindNext();
    void EditTextAt(int page, QPointF point);

    ReportEngine& engine_;
    Prompts& prompts_;
    const Report& report_;
    // Declared before view_, which is constructed with a reference to it.
    PreparedPages pages_;
    PageView* view_;
    QListWidget* outline_;
    // These controls stay null until MakeOutputBar and MakeViewBar have run in the constructor.
    QLineEdit* range_ = nullptr;
    QLineEdit* sought_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QSpinBox* pageNumber_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QAction* showOutline_ = nullptr;
    QAction* pageSetup_ = nullptr;
    QAction* hand_ = nullptr;
    QAction* edit_ = nullptr;
    bool opened_ = false;
    // Page and item of the last match; page -1 means there is none to go on from.
    int foundPage_ = -1;
    int foundItem_ = -1;
};

}  // namespace zolmar
