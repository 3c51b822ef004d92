/*
 * Keeps the panel, the level tree and the correction marks in step with the current payroll row. A
 * changed field copies its dependent values only while the row is being edited, but reloads or
 * shows levels in any state; a null field means another row and goes to RowChange. State changes
 * arrive separately and decide whether the employee can be typed and how those fields are
 * coloured.
 */
#include "query_screen/row_events.h"

#include "platform/suite/tree_data_module.h"

namespace zolmar::vexora {

void RowEvents::DataChange(const Field* field) {
    if (!row_.Active()) return;
    if (!field) return RowChange();
    const QString& name = field->FieldName();
    if (name == "VAL_ACUM" && row_.Editing()) row_["val_real"].SetValue(field->Value());
    if (name == "COD_CONC" && row_.Editing()) TakeAccumulator(field->Value());
    if (name == "COD_ARBO") levels_.LoadTree();
    if (name == "RMT_NIVE" && !field->IsNull()) levels_.ShowLevel(field->AsInteger());
}

void RowEvents::RowChange() {
    // No scroll is raised when the last row goes, so what the previous one showed would stay.
    if (row_.IsEmpty()) {
        panel_.ChkRegManual->setChecked(false);
        data_.Trees().LimpiarArbol(*panel_.VirtualStringTree1);
    }
    marks_.SetupControlLog();
}

// A concept that is not found leaves cod_acum as it was.
void RowEvents::TakeAccumulator(const Variant& conceptCode) {
    SClientDataSet& concepts = data_.QryNmConce;
    ReConsultarQry(concepts, {data_.Company(), conceptCode});
    if (concepts.Locate("cod_conc", {conceptCode})) row_["cod_acum"].SetValue(concepts["cod_acum"].Value());
}

void RowEvents::StateChange() {
    const DataSetState state = row_.State();
    panel_.Edit("COD_EMPL").setReadOnly(state != DataSetState::Insert);
    if (state == DataSetState::Edit) return DBgfrmColumnsDes();
    // Only an insert on table index 0 keeps the colours as they were; Edit has already returned.
    if (state != DataSetState::Insert || data_.Screen().TableIndex() != 0) DBgfrmColumnsHab();
    if (state == DataSetState::Insert) data_.Trees().LimpiarArbol(*panel_.VirtualStringTree1);
}

void RowEvents::PaintEmployee(const QColor& background) {
    for (const char* field : {"COD_EMPL", "NRO_CONT", "DtfApeEmpl", "DtfNomEmpl", "DtfCodInte"})
        Paint(panel_.Edit(field), background);
}

}  // namespace zolmar::vexora
