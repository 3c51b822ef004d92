#include "query_screen/selection_deletion.h"

#include "platform/runtime/scope_exit.h"
#include "platform/runtime/wait_cursor.h"

namespace zolmar::vexora {
namespace {

// The rows that the screen let go are in the table again; it reads them anew, on the row reached.
void ShowStoredRows(SClientDataSet& rows, int position) noexcept try {
    rows.Reopen();
    rows.MoveTo(position);
} catch (...) {
    // The failure that stopped the deletion is the one to tell.
}

// Each row passes the master form's delete handler, and through it the payroll row's own rule, which
// checks the row as it is stored and the periods as they are now. One transaction holds them all,
// so a row that may not go keeps the others too.
void DeleteAll(TDtmNmPreno& data) {
    SClientDataSet& rows = data.QryNmPreno;
    const WaitCursor waiting;
    int reached = 0;
    try {
        const ControlsPause frozen(rows);
        const ScopeExit reattach(
            [&rows, follow = std::exchange(rows.AfterScroll, nullptr)] { rows.AfterScroll = follow; });
        Transaction whole(*rows.RemoteServer);
        // Another user may have closed a period while the question was open.
        data.guards.HoldPeriods();
        for (rows.Last(); !rows.IsEmpty(); rows.Last()) {
            reached = rows.Position();
            rows.Delete();
        }
        whole.Commit();
    } catch (...) {
        ShowStoredRows(rows, reached);
        throw;
    }
}

}  // namespace

void VerificarPermisoMovimiento(TDtmNmPreno& data) {
    SClientDataSet& rows = data.QryNmPreno;
    if (!data.gBoPerMous || !rows.Active()) return;
    const double own = data.QryGnUsuar["cod_empl"].AsFloat();
    const Field& employee = rows["cod_empl"];
    for (int position = 0; position < rows.RecordCount(); ++position) {
        if (rows.ValueAt(position, employee).AsFloat() != own) continue;
        rows.MoveTo(position);
        throw Error("Usuario no tiene permiso para realizar este movimiento.");
    }
    rows.Last();
}

void BtnLogBorRegistro(TDtmNmPreno& data, TfrmFormaMaestro& form) {
    Application& application = data.application;
    const QString& user = application.session.gStCodiUsua;
    SClientDataSet& rows = data.QryNmPreno;
    form.FinishEditing();
    VerificarPermisoMovimiento(data);

    const ScopeExit reattach([&] { form.ZDtstLgFrm.Attach(rows, user); });
    TZDatasetLog log(application);
    log.Attach(rows, user);
    if (application.session.gpStPerBor == "N")
        return application.prompts.Warn("Usuario No Tiene Permiso De Borrado");
    const ScopeExit forget([&data] { data.guards.ForgetSelection(); });
    // All or nothing: a row that may not go keeps the others too, and nothing is asked.
    if (rows.Active()) data.guards.RequireSelectionDeletable();
    if (application.prompts.Confirm("Realmente Desea Borrar Toda La Selección?", "Consulta Nómina"))
        DeleteAll(data);
}

}  // namespace zolmar::vexora
