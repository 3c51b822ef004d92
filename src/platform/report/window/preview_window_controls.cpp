/*
 * Builds the two tool bars of the preview and ties their controls to the window, the engine and
 * the view. Commands go through AddAction, which gives them a name, a shortcut and a guard around
 * their work. The controls that other methods read or set, such as the page range, the zoom box
 * and the hand tool, are stored in members here, so both bars must be made before pages are shown.
 */
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "platform/report/window/controls.h"
#include "platform/report/window/preview_window.h"

namespace zolmar {

// The window owns the action. With a null `bar` it is created but placed nowhere, and the caller
// must add it to a menu or widget itself.
QAction* PreviewWindow::AddAction(QToolBar* bar, const char* name, const QString& caption,
                                  const QKeySequence& key, std::function<void()> work) {
    auto* action = Named<QAction>(name, caption, this);
    action->setShortcut(key);
    if (!key.isEmpty()) action->setToolTip(caption + " (" + key.toString(QKeySequence::NativeText) + ")");
    connect(action, &QAction::triggered, this, Guarded(prompts_, std::move(work)));
    if (bar) bar->addAction(action);
    return action;
}

QToolBar* PreviewWindow::MakeOutputBar() {
    auto* bar = new QToolBar;
    const auto exportWith = [this](const ExportFilter& filter) {
        // The page range is read when the command runs, not when the button is made. The filter is
        // held by reference, so it must stay in place as long as the window lives.
        return [this, &filter] { engine_.Export(pages_, filter, ChosenPages()); };
    };
    AddAction(bar, "ActPrint", "Imprimir", QKeySequence::Print,
              [this] { engine_.Print(pages_, ChosenPages()); });
    AddAction(bar, "ActQuickExport", "PDF", {}, exportWith(engine_.Filter(ExportFormat::Pdf)))
        ->setToolTip("Exportar a PDF");
    auto* exports = Named<QToolButton>("BtnExport");
    exports->setText("Exportar  ");
    exports->setPopupMode(QToolButton::InstantPopup);
    exports->setMenu(new QMenu(exports));
    for (const ExportFilter& filter : engine_.Filters)
        exports->menu()->addAction(
            AddAction(nullptr, qPrintable(filter.Name), filter.Description + "...", {}, exportWith(filter)));
    bar->addWidget(exports);

    range_ = Named<QLineEdit>("EdtPageRange");
    range_->setPlaceholderText("Todas, o 1,3-5");
    range_->setToolTip("Páginas que se imprimen o se exportan");
    range_->setMaximumWidth(120);
    bar->addWidget(new QLabel(" Páginas: "));
    bar->addWidget(range_);

    bar->addSeparator();
    AddAction(bar, "ActOpen", "Abrir", QKeySequence::Open, [this] { Open(); });
    AddAction(bar, "ActSave", "Guardar", QKeySequence::Save, [this] { Save(); });
    pageSetup_ = AddAction(bar, "ActPageSetup", "Configurar página", {}, [this] { SetUpPage(); });

    bar->addSeparator();
    sought_ = Named<QLineEdit>("EdtFind");
    sought_->setPlaceholderText("Texto a buscar");
    sought_->setMaximumWidth(200);
    bar->addWidget(sought_);
    QAction* find = AddAction(bar, "ActFind", "Buscar", Qt::Key_F3, [this] { FindNext(); });
    // Enter in the box triggers the same action as F3, so both run under the same guard.
    connect(sought_, &QLineEdit::returnPressed, find, &QAction::trigger);
    // A shortcut works only if its action belongs to some widget. This one is on no bar or menu,
    // so the window itself takes it.
    addAction(AddAction(nullptr, "ActTypeSought", {}, QKeySequence::Find,
                        [this] { sought_->setFocus(Qt::ShortcutFocusReason); }));

    bar->addSeparator();
    AddAction(bar, "ActClose", "Cerrar", {}, [this] { accept(); });
    return bar;
}

QToolBar* PreviewWindow::MakeViewBar() {
    auto* bar = new QToolBar;
    // The work is empty because the list follows toggled, which also fires when Show checks the
    // action from code; triggered would not.
    showOutline_ = AddAction(bar, "ActOutline", "Esquema", {}, [] {});
    showOutline_->setCheckable(true);
    connect(showOutline_, &QAction::toggled, outline_, &QWidget::setVisible);
    for (const auto add : {&PreviewWindow::AddNavigator, &PreviewWindow::AddZoom, &PreviewWindow::AddTools}) {
        bar->addSeparator();
        (this->*add)(bar);
    }
    return bar;
}

void PreviewWindow::AddNavigator(QToolBar* bar) {
    AddAction(bar, "ActFirst", "Primera", Qt::CTRL | Qt::Key_Home, [this] { view_->GoTo(0); });
    AddAction(bar, "ActPrior", "Anterior", Qt::CTRL | Qt::Key_PageUp,
              [this] { view_->GoTo(view_->CurrentPage() - 1); });
    pageNumber_ = Named<QSpinBox>("EdtPage");
    // Otherwise typing 12 would go to page 1 on the way.
    pageNumber_->setKeyboardTracking(false);
    pageNumber_->setButtonSymbols(QSpinBox::NoButtons);
    pageNumber_->setAlignment(Qt::AlignRight);
    pageNumber_->setMinimumWidth(50);
    connect(pageNumber_, &QSpinBox::valueChanged, this, [this](int number) { view_->GoTo(number - 1); });
    bar->addWidget(pageNumber_);
    bar->addWidget(pageCount_ = Named<QLabel>("LblPageCount"));
    AddAction(bar, "ActNext", "Siguiente", Qt::CTRL | Qt::Key_PageDown,
              [this] { view_->GoTo(view_->CurrentPage() + 1); });
    AddAction(bar, "ActLast", "Última", Qt::CTRL | Qt::Key_End, [this] { view_->GoTo(pages_.Count() - 1); });
}

// Each entry carries its factor as data, 1.25 for "125 %", which is what SetZoom takes and what
// ShowPosition looks up.
void PreviewWindow::AddZoom(QToolBar* bar) {
    zoom_ = Named<QComboBox>("CmbZoom");
    for (const int percent : {25, 50, 75, 100, 125, 150, 200, 400})
        zoom_->addItem(QString("%1 %").arg(percent), percent / 100.0);
    zoom_->setMinimumWidth(80);
    // Connected after the list is filled: the first entry added to an empty box becomes current,
    // and would set the zoom to 25 %.
    connect(zoom_, &QComboBox::currentIndexChanged, this,
            [this] { view_->SetZoom(zoom_->currentData().toDouble()); });
    bar->addWidget(zoom_);
    AddAction(bar, "ActFitWidth", "Al ancho", {}, [this] { view_->FitWidth(); });
    AddAction(bar, "ActFitPage", "Página entera", {}, [this] { view_->FitPage(); });
}

void PreviewWindow::AddTools(QToolBar* bar) {
    // The group is exclusive, so checking one tool unchecks the one before.
    auto* tools = new QActionGroup(this);
    const auto add = [&](const char* name, const QString& caption, const QString& hint, PageView::Tool tool) {
        QAction* action =
            tools->addAction(AddAction(bar, name, caption, {}, [this, tool] { view_->SetTool(tool); }));
        action->setToolTip(hint);
        action->setCheckable(true);
        return action;
    };
    hand_ = add("ActHand", "Mano", "Arrastre para mover la página", PageView::Tool::Hand);
    add("ActZoomTool", "Lupa", "Clic para acercar, clic derecho para alejar", PageView::Tool::Zoom);
    add("ActCopyText", "Copiar texto", "Marque los textos que desea copiar", PageView::Tool::CopyText);
    edit_ = add("ActEdit", "Editar", "Clic sobre el texto que desea cambiar", PageView::Tool::Pick);
    // Checking from code does not run the action's work; it agrees with the view, which starts
    // with the Hand tool.
    hand_->setChecked(true);
    // Allowed gives a working button and NoButton hides it; any other setting leaves it visible
    // but greyed out.
    edit_->setEnabled(report_.Definition.editing == PreviewEditing::Allowed);
    edit_->setVisible(report_.Definition.editing != PreviewEditing::NoButton);
}

}  // namespace zolmar
