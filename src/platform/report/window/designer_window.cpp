/*
 * Lets the user edit a copy of the report's layout and puts it into the report on saving. SketchOf
 * turns the copy into a picture and a list of spots; the tree's items stand in the same order, so
 * one index links tree, picture and properties. Choosing an item or clicking the picture leads to
 * ShowSelection, while an edit in the panel leads to ShowChange, which draws the sketch afresh.
 */
#include "platform/report/window/designer_window.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>

#include "platform/report/layout_file.h"
#include "platform/report/window/controls.h"
#include "platform/report/window/page_view.h"
#include "platform/report/window/property_panel.h"
#include "platform/runtime/files.h"

namespace zolmar {

// Members are initialised in the order the class declares them: the sketch needs the copied
// layout, and the picture needs the sketch's pages.
DesignerWindow::DesignerWindow(QWidget* parent, Prompts& prompts, Report& report, QString file)
    : QDialog(parent, Qt::Window),
      report_(report),
      file_(std::move(file)),
      layout_(report.Definition.layout),
      sketch_(SketchOf(layout_)),
      tree_(Named<QTreeWidget>("TreeObjects")),
      picture_(new PageView(sketch_.pages)),
      properties_(new PropertyPanel(Guarded(prompts, [this] { ShowChange(); }))) {
    setObjectName("frxDesigner1");
    // Qt shows its modified mark at [*] while setWindowModified is on.
    setWindowTitle("Diseñador - " + report.Name + "[*]");
    resize(QSize(1280, 720).boundedTo(screen()->availableSize()));

    auto* splitter = new QSplitter;
    for (QWidget* pane : std::initializer_list<QWidget*>{tree_, picture_, properties_})
        splitter->addWidget(pane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 750, 280});
    auto* buttons = new QDialogButtonBox;
    auto* save = Named<QPushButton>("BtnSave", "&Guardar");
    save->setShortcut(QKeySequence::Save);
    // The apply role does not close the dialog, so work can go on after saving.
    buttons->addButton(save, QDialogButtonBox::ApplyRole);
    buttons->addButton(Named<QPushButton>("BtnClose", "&Cerrar"), QDialogButtonBox::RejectRole);
    // Enter in an editor must neither save nor close.
    for (QPushButton* button : buttons->findChildren<QPushButton*>()) button->setAutoDefault(false);
    auto* column = new QVBoxLayout(this);
    column->addWidget(splitter, 1);
    column->addWidget(buttons);

    connect(save, &QPushButton::clicked, this, Guarded(prompts, [this] { Save(); }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { ShowSelection(); });
    picture_->SetTool(PageView::Tool::Pick);
    // The page number is dropped because a sketch has just one page.
    picture_->OnPick = [this](int, QPointF point) { SelectAt(point); };
    // Comes last: choosing the first item already runs ShowSelection, which needs the connection,
    // the picture and the panel.
    FillTree();
}

// The tree outlives the members, and changes its selection as it goes.
DesignerWindow::~DesignerWindow() {
    tree_->disconnect(this);
}

// The width can be fitted only once the layout has given the picture its real size.
void DesignerWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    picture_->FitWidth();
    picture_->GoTo(0);
}

// Must walk bands and views exactly as SketchOf does, each band before its views; otherwise an
// item would lead to another one's spot.
void DesignerWindow::FillTree() {
    tree_->setHeaderHidden(true);
    for (const Band& band : layout_.bands) {
        QTreeWidgetItem* bandItem = items_.emplace_back(new QTreeWidgetItem(tree_, {CaptionOf(band)}));
        for (const View& view : band.views)
            items_.push_back(new QTreeWidgetItem(bandItem, {CaptionOf(view)}));
    }
    tree_->expandAll();
    tree_->setCurrentItem(tree_->topLevelItem(0));
}

// Without a current item this is items_.size(), one past the last spot, so callers need a
// selection.
std::size_t DesignerWindow::Selected() const {
    return std::ranges::find(items_, tree_->currentItem()) - items_.begin();
}

void DesignerWindow::ShowSelection() {
    if (!tree_->currentItem()) return;
    // A view of -1 stands for the band itself. The panel is given the objects in `layout_`, not
    // copies, so its edits land there.
    const LayoutSketch::Spot& spot = sketch_.spots[Selected()];
    Band& band = layout_.bands[spot.band];
    properties_->Select(band, spot.view < 0 ? nullptr : &band.views[spot.view]);
    picture_->Highlight(0, spot.box);
}

void DesignerWindow::ShowChange() {
    setWindowModified(true);
    // Rebuilt before the spot is read, as the edit may have moved or resized the selection.
    sketch_ = SketchOf(layout_);
    const LayoutSketch::Spot& spot = sketch_.spots.at(Selected());
    // A view without a name is listed by its text, which may be what has just changed.
    if (spot.view >= 0)
        tree_->currentItem()->setText(0, CaptionOf(layout_.bands[spot.band].views[spot.view]));
    picture_->Reload();
    picture_->Highlight(0, spot.box);
}

// The smallest, since frames and bands lie under other views.
void DesignerWindow::SelectAt(QPointF point) {
    double smallest = std::numeric_limits<double>::max();
    for (std::size_t index = 0; index < items_.size(); ++index) {
        // The 0.3 mm on every side lets a click hit a line: 50 x 0 mm becomes 50.6 x 0.6.
        const QRectF box = sketch_.spots[index].box.adjusted(-0.3, -0.3, 0.3, 0.3);
        if (!box.contains(point) || box.width() * box.height() >= smallest) continue;
        smallest = box.width() * box.height();
        // Each smaller hit replaces the one before, and of equal boxes the first stays. A click
        // that hits nothing leaves the selection alone.
        tree_->setCurrentItem(items_[index]);
    }
}

// The report is changed only after the check and the writing have returned. An exception from
// either leaves it as it was, with the window still marked as modified.
void DesignerWindow::Save() {
    CheckLayout(layout_, report_.Definition.layout);
    WriteFile(file_, WriteLayout(layout_));
    report_.Definition.layout = layout_;
    setWindowModified(false);
}

}  // namespace zolmar
