/*
 * Runs a modal dialog around a level tree and returns the record number of the node accepted, or
 * nothing when the user cancels. The dialog and its widgets live for one call only. Every
 * acceptance goes through the OK button, whose enabled state follows the depth of the focused
 * node.
 */
#include "platform/suite/level_picker.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "platform/runtime/named.h"
#include "platform/suite/tree_data_module.h"
#include "platform/widgets/icons.h"

namespace zolmar {

TZNivel::TZNivel(Prompts& prompts, QWidget* parent) : QToolButton(parent), prompts_(prompts) {
    setIcon(IconOf(Icon::Tree));
    setToolTip("Elegir el nivel en el árbol");
    setFocusPolicy(Qt::NoFocus);
}

std::optional<int> TZNivel::EjecutarFrmNiveles(int company, int tree, const QString& kind, int current) {
    if (!DataBaseName) throw Error(objectName() + ": no hay conexión con el servidor");
    QDialog dialog(window());
    dialog.setObjectName("FrmNiveles");
    dialog.setWindowTitle("Niveles de la Organización");
    dialog.resize(440, 460);
    auto* view = Named<LevelTreeView>("TreeNiveles", prompts_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(NivelCaptura > 1
                                     ? QString("Elija un elemento del nivel %1.").arg(NivelCaptura)
                                     : "Elija un elemento de cualquier nivel."));
    layout->addWidget(view);
    layout->addWidget(buttons);

    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("BtnAceptar");
    ok->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Connected before the tree is filled, so that focusing `current` already sets the button.
    // With NivelCaptura 3, a node of depth 2 disables OK and one of depth 3 enables it; no node
    // counts as depth 0.
    connect(view, &QTreeWidget::currentItemChanged, ok,
            [=, this] { ok->setEnabled(view->FocusedDepth().value_or(0) >= NivelCaptura); });

    // The callback clicks OK instead of accepting the dialog, because a click on a disabled button
    // does nothing and so respects NivelCaptura.
    TDtmGnArbol().UbicarNodo(
        *DataBaseName, *view, company, tree, [ok] { ok->click(); }, current, kind);
    view->expandAll();
    return dialog.exec() == QDialog::Accepted ? view->FocusedLevel() : std::nullopt;
}

}  // namespace zolmar
