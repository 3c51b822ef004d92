/*
 * Creates the widgets and actions of a master window and puts them in its menus, tool bars, body
 * and status bar. The initialiser list makes them all before the Build methods run, so these can
 * place them in any order. The same QAction stands in a menu and, for some, on the tool bar, which
 * keeps text, shortcut and enabled state alike in both. No action gets a handler here; that is
 * left to the derived form.
 */
#include "platform/suite/master_controls.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QStatusBar>

#include "platform/runtime/named.h"
#include "platform/widgets/icons.h"

namespace zolmar {

MasterControls::MasterControls(Prompts& prompts)
    : DBGFrm(Named<DataGrid>("DBGFrm", prompts)),
      DBNFrm(Named<Navigator>("DBNFrm", prompts)),
      DBQbe1(Named<TZSDBQbe>("DBQbe1", prompts)),
      cmbEmpresa(Named<TZsCmbCodigo>("cmbEmpresa")),
      LblRegistros(Named<QLabel>("LblRegistros", "0")),
      LblFiltro(Named<QLabel>("LblFiltro")),
      LblAviso(Named<QLabel>("LblAviso")),
      Imprimir1(Command("Imprimir1", "&Imprimir reportes...", "Ctrl+P", IconOf(Icon::Print))),
      Imprimir3(Command("Imprimir3", "&Vista previa de reportes...", "Ctrl+R", IconOf(Icon::Preview))),
      Exportar1(Command("Exportar1", "&Exportar la selección...", "Ctrl+Shift+E", IconOf(Icon::Export))),
      Salir1(Command("Salir1", "&Salir", "Ctrl+Q")),
      Filtrar1(Command("Filtrar1", "&Filtrar...", "Ctrl+F", IconOf(Icon::Filter))),
      QuitarFiltro1(Command("QuitarFiltro1", "&Quitar el filtro", "Ctrl+Shift+F")),
      BorrarSeleccion1(Command("BorrarSeleccion1", "&Borrar toda la selección...")),
      LogGeneral1(Command("LogGeneral1", "Log &general...", "", IconOf(Icon::Log))),
      LogGeneral2(Command("LogGeneral2", "Log de registros &borrados...")),
      LogRegistro2(Command("LogRegistro2", "Log del &registro actual...", "Ctrl+L")),
      tools_(Named<QToolBar>("TlbFrm", "Herramientas")) {
    // Without this, a right click would offer Qt's own menu, from which the tool bars can be
    // hidden.
    setContextMenuPolicy(Qt::NoContextMenu);
    BuildMenus();
    BuildToolBar();
    BuildBody();
}

void MasterControls::AddSelector(const QString& caption, QWidget* selector) {
    auto* label = new QLabel(caption);
    // The buddy makes the caption's mnemonic work: Alt+E on "&Empresa" moves the focus to the
    // selector.
    label->setBuddy(selector);
    label->setContentsMargins(12, 0, 4, 0);
    tools_->addWidget(label);
    tools_->addWidget(selector);
    // An added selector comes right after the company in the tab order.
    if (selector != cmbEmpresa) setTabOrder(cmbEmpresa, selector);
}

void MasterControls::SetRecordPanel(QWidget* panel) {
    // The panel goes below the grid, which alone has a stretch factor and so takes the spare
    // height.
    centralWidget()->layout()->addWidget(panel);
}

QAction* MasterControls::Command(const char* name, const QString& text, const char* shortcut,
                                 const QIcon& icon) {
    // The window owns the action, since menus and tool bars show actions without owning them.
    auto* action = Named<QAction>(name, icon, text, this);
    action->setShortcut(QKeySequence(shortcut));
    // iconText() drops the mnemonic and the dots, so "&Filtrar..." with Ctrl+F gives "Filtrar
    // (Ctrl+F)". With no shortcut, Qt's default tool tip stays.
    if (*shortcut)
        action->setToolTip(action->iconText() + " (" + action->shortcut().toString(QKeySequence::NativeText) +
                           ")");
    return action;
}

void MasterControls::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&Archivo");
    file->addActions({Imprimir3, Imprimir1, Exportar1});
    file->addSeparator();
    file->addAction(Salir1);
    menuBar()->addMenu("&Registro")->addActions(DBNFrm->actions());
    QMenu* selection = menuBar()->addMenu("&Selección");
    selection->addActions({Filtrar1, QuitarFiltro1});
    selection->addSeparator();
    selection->addAction(BorrarSeleccion1);
    menuBar()->addMenu("A&uditoría")->addActions({LogRegistro2, LogGeneral1, LogGeneral2});
}

void MasterControls::BuildToolBar() {
    addToolBar(DBNFrm);
    addToolBar(tools_);
    tools_->setMovable(false);
    tools_->setIconSize(DBNFrm->iconSize());
    tools_->addSeparator();
    DBQbe1->setText("Filtrar");
    DBQbe1->setToolTip(Filtrar1->toolTip());
    DBQbe1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    DBQbe1->setIconSize(tools_->iconSize());
    DBQbe1->setAutoRaise(true);
    DBQbe1->setFocusPolicy(Qt::NoFocus);
    tools_->addWidget(DBQbe1);
    tools_->addSeparator();
    tools_->addActions({Imprimir3, Imprimir1, Exportar1});
    // A tool button exists only once its action is on the bar, so the names are set after
    // addActions.
    tools_->widgetForAction(Imprimir3)->setObjectName("spbPreview");
    tools_->widgetForAction(Imprimir1)->setObjectName("spbReporte");
    tools_->addSeparator();
    // Fixes the width at about 36 characters, so that a long company name does not widen the tool
    // bar.
    cmbEmpresa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbEmpresa->setMinimumContentsLength(36);
    AddSelector("&Empresa", cmbEmpresa);
}

void MasterControls::BuildBody() {
    LblAviso->setStyleSheet("background: #FFF4CE; border: 1px solid #E0C060; padding: 6px");
    // Starts hidden; the form shows it when it withholds rows.
    LblAviso->hide();
    // Must come before the layout, because centralWidget() is null until then.
    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins(6, 4, 6, 0);
    layout->addWidget(LblAviso);
    layout->addWidget(DBGFrm, 1);
    DBGFrm->horizontalHeader()->setSectionsMovable(true);

    LblFiltro->setIndent(6);
    LblRegistros->setContentsMargins(0, 0, 6, 0);
    statusBar()->setSizeGripEnabled(false);
    // The stretch keeps the filter text at the left and pushes the count to the right. Permanent
    // widgets also stay visible while a temporary status message is shown.
    statusBar()->addWidget(LblFiltro, 1);
    statusBar()->addPermanentWidget(new QLabel("Registros:"));
    statusBar()->addPermanentWidget(LblRegistros);
}

}  // namespace zolmar
