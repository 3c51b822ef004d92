/*
 * Lays out three check boxes above an accept button that hides the dialog without destroying it,
 * so the ticks outlast the closing and can still be read until Clear removes them.
 */
#include "report_dispatch/dialogs/fixed_concepts_dialog.h"

#include "report_dispatch/dialogs/dialog_parts.h"

namespace zolmar::vexora {

TFrmComFlex::TFrmComFlex(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmComFlex");
    setWindowTitle("Selección Conceptos Fijos");
    auto* accept = Named<QPushButton>("SpBAceptar", "&Aceptar");
    connect(accept, &QPushButton::clicked, this, [this] { ReturnToOwner(*this); });

    auto* column = new QVBoxLayout(this);
    // The layout dictates the size, so the user cannot resize the window.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(InBold(new QLabel("Seleccione Conceptos Fijos que hacen parte del Salario")));
    for (QCheckBox* box : {ChkConFij1, ChkConFij2, ChkConFij3}) column->addWidget(box);
    column->addLayout(ButtonRow({accept}));
}

void TFrmComFlex::Clear() {
    for (QCheckBox* box : {ChkConFij1, ChkConFij2, ChkConFij3}) box->setChecked(false);
}

}  // namespace zolmar::vexora
