/*
 * Writes an organisational level to the payroll row from a picker dialog or the tree, and checks a
 * level typed by hand. All three work within the tree named by the row's cod_arbo. LoadTree fills
 * the tree widget, and ShowLevel finds a level in it, which also serves as the check when the user
 * leaves the edit box.
 */
#include "query_screen/level_choice.h"

#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"
#include "platform/suite/tree_data_module.h"

namespace zolmar::vexora {
namespace {

const QString kCaption = "Definición de Contratos";

}  // namespace

LevelChoice::LevelChoice(TDtmNmPreno& data, RecordPanel& panel)
    : data_(data), row_(data.QryNmPreno), panel_(panel) {
    Prompts& prompts = data.application.prompts;
    connect(panel.ZNivel1, &QToolButton::clicked, this, Guarded(prompts, [this] { ZNivel1Click(); }));
    panel.Edit("RMT_NIVE").OnExit = [this] { DBErmt_niveExit(); };
    auto* enter = panel.VirtualStringTree1->addAction(
        QString(), Qt::Key_Return, this, Guarded(prompts, [this] { VirtualStringTree1DblClick(); }));
    // Return chooses a level only while the tree itself has the focus; elsewhere in the window it
    // keeps its usual effect.
    enter->setShortcutContext(Qt::WidgetShortcut);
}

void LevelChoice::ZNivel1Click() {
    TZNivel& picker = *panel_.ZNivel1;
    picker.DataBaseName = &data_.Screen().Connection();
    // The picker searches within one tree, so it cannot open until the row names one.
    if (row_["cod_arbo"].IsNull())
        return data_.application.prompts.ShowError("Código de Árbol no puede ser nulo!!!", kCaption);
    const int tree = row_["cod_arbo"].AsInteger();
    picker.NivelCaptura = data_.Trees().CaptureLevel(tree);
    const auto level = picker.EjecutarFrmNiveles(row_["cod_empr"].AsInteger(), tree, kPayrollTrees,
                                                 row_["rmt_nive"].AsInteger());
    if (!level) return;
    // Editing starts after a level is chosen, so cancelling the picker does not put the row into
    // editing.
    row_.Edit();
    row_["Rmt_Nive"].SetValue(*level);
}

void LevelChoice::DBErmt_niveExit() {
    DataEdit& edit = panel_.Edit("RMT_NIVE");
    // An empty box is accepted without a search. Otherwise ShowLevel both looks for the level in
    // the tree and gives the verdict.
    if (Trim(edit.text()).isEmpty() || ShowLevel(StrToInt(edit.text()))) return;
    data_.application.prompts.ShowError(
        "No existe asociación de Niveles relacionada con este Identificador!!!", kCaption);
    // The focus is still on its way out.
    QMetaObject::invokeMethod(
        &edit, [&edit] { edit.setFocus(); }, Qt::QueuedConnection);
}

void LevelChoice::VirtualStringTree1DblClick() {
    const auto level = panel_.VirtualStringTree1->FocusedLevel();
    // Unlike the picker, the tree does not start an edit: on a row that is merely being viewed, a
    // double click or Return changes nothing.
    if (level && row_.Editing()) row_["rmt_nive"].SetValue(*level);
}

void LevelChoice::LoadTree() {
    const int tree = row_["cod_arbo"].AsInteger();
    data_.Trees().CargarArbol(
        data_.Screen().Connection(), *panel_.VirtualStringTree1, data_.Company(), tree,
        [this] { VirtualStringTree1DblClick(); }, kPayrollTrees);
    // Recorded after loading, so a failure leaves the number of the tree loaded before.
    data_.gIntCod_arbo = tree;
}

bool LevelChoice::ShowLevel(int record) {
    return data_.Trees().UbicarNodo(
        data_.Screen().Connection(), *panel_.VirtualStringTree1, data_.Company(),
        row_["cod_arbo"].AsInteger(), [this] { VirtualStringTree1DblClick(); }, record, kPayrollTrees);
}

}  // namespace zolmar::vexora
