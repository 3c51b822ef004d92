#include "payroll_data/row_guards.h"

#include "payroll_data/datasets/definitions.h"
#include "payroll_data/payroll_data_module.h"
#include "payroll_data/payroll_periods.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/text.h"
#include "platform/suite/tree_data_module.h"

namespace zolmar::vexora {
namespace {

const QString kNotPermitted = "Usuario no tiene permiso para realizar este movimiento";
const QString kApproved = "Registro Aprobado, Debe Reversar Su Aprobación Antes de Borrarlo!!!";

bool IsApproval(const Variant& mark) {
    return Trim(mark.AsString()) == "S";
}

bool IsApproved(const SClientDataSet& row) {
    return IsApproval(row["IND_PR12"].Value());
}

// Rows of one place share its period.
QString Key(const PeriodPlace& place) {
    return (place.parent ? QString::number(*place.parent) : QString()) + u'/' + place.date.ToIso() +
           (place.ofRow ? "/registro" : "");
}

void FillIfEmpty(Field& field, const Field& source) {
    if (field.IsNull()) field.SetValue(source.AsFloat());
}

}  // namespace

void RowGuards::QryNmPrenoBeforeOpen() {
    AttachHandlers();
}

void RowGuards::QryNmPrenoNewRecord() {
    AttachHandlers();
    SClientDataSet& row = data_.QryNmPreno;
    row["COD_EMPR"].SetValue(data_.Company());
    Stamp("A");
    const DateTime today = data_.application.clock.Today();
    // The server replaces "ASIGNAR" with the row's identifier.
    const NamedValue defaults[] = {
        {"RMT_NOMI", 0},         {"CAN_ACUM", 0},
        {"NUM_CUOT", 0},         {"NUM_DIAS", 0},
        {"SEC_CONC", 1},         {"TIP_NOMI", "E"},
        {"FEC_ACUM", today},     {"FEC_FINA", today},
        {"FEC_INIC", today},     {"OBS_ERVA", "EXTRANOMINA"},
        {"ROW_GUID", "ASIGNAR"},
    };
    for (const auto& [name, value] : defaults) row[name].SetValue(value);
}

void RowGuards::QryNmPrenoBeforeEdit() {
    AttachHandlers();
    CheckPeriod(false);
}

void RowGuards::QryNmPrenoAfterEdit() {
    Stamp("M");
}

// This runs inside the post's transaction, which holds the periods as they are read here.
void RowGuards::QryNmPrenoBeforePost() {
    if (IsOwnRecord()) throw Error(kNotPermitted);
    SClientDataSet& row = data_.QryNmPreno;
    // Asked afresh, for a row must not be posted to a contract that another user has just removed.
    RequeryForContract(data_.QryNmContr, row, true);
    if (data_.QryNmContr.IsEmpty()) throw Error(kNoSuchContract);
    RequireLevelOfTree();
    RequireOpenPeriods();
    if (row.State() == DataSetState::Edit) EndApproval();
    FillIfEmpty(row["VAL_REAL"], row["VAL_ACUM"]);
    FillIfEmpty(row["NUM_DIAR"], row["NUM_DIAS"]);
    row["EST_LOGA"].SetValue("M");
    row.WriteEvenIfUnchanged(row["EST_LOGA"]);
    data_.Screen().ShowManualRecord(true);
}

void RowGuards::QryNmPrenoAfterCancel() {
    ShowManualMark();
    data_.Trees().LimpiarArbol(data_.Screen().LevelTree());
}

// This runs inside the deletion's transaction, so what was checked before the question is checked
// again as the row goes.
void RowGuards::QryNmPrenoBeforeDelete() {
    const bool alone = !periodsHeld_;
    if (alone) HoldPeriodOfRow();
    const ScopeExit forget([this, alone] {
        if (alone) ForgetSelection();
    });
    RequireDeletable();
    // Another user may have approved the row since it was read.
    const auto stored = data_.QryNmPreno.ReadStored({"IND_PR12"});
    if (stored && IsApproval(stored->at(0))) throw Error(kApproved);
    if (data_.QryNmPreno["COD_CONC"].Value() == data_.QryNmParco["cod_suel"].Value()) DeleteSalaryNovelties();
}

void RowGuards::RequireDeletable() {
    if (data_.application.session.gpStPerBor == "N") throw Error("Usuario No Tiene Permiso De Borrado");
    if (IsOwnRecord()) throw Error(kNotPermitted + ".");
    if (IsApproved(data_.QryNmPreno)) throw Error(kApproved);
    CheckPeriod(true);
}

void RowGuards::RequireSelectionDeletable() {
    SClientDataSet& rows = data_.QryNmPreno;
    ForgetSelection();
    ReadPeriods(data_);
    periodsHeld_ = true;
    std::exception_ptr refusal;
    int position = 0;
    {
        const ControlsPause frozen(rows);
        const ScopeExit reattach(
            [&rows, follow = std::exchange(rows.AfterScroll, nullptr)] { rows.AfterScroll = follow; });
        for (; position < rows.RecordCount() && !refusal; ++position) {
            rows.MoveTo(position);
            try {
                RequireDeletable();
            } catch (...) {
                refusal = std::current_exception();
            }
        }
    }
    ForgetSelection();
    if (!refusal) return;
    rows.MoveTo(position - 1);
    std::rethrow_exception(refusal);
}

// Every period that holds a row of the selection holds a day from its first date to its last.
void RowGuards::HoldPeriods() {
    ForgetSelection();
    SClientDataSet& rows = data_.QryNmPreno;
    const Field& date = rows["FEC_ACUM"];
    std::optional<std::pair<DateTime, DateTime>> span;
    for (int position = 0; position < rows.RecordCount(); ++position) {
        const Variant value = rows.ValueAt(position, date);
        if (value.IsNull()) continue;
        const DateTime day = value.AsDateTime();
        span =
            span ? std::pair{std::min(span->first, day), std::max(span->second, day)} : std::pair{day, day};
    }
    if (span)
        ReadPeriodsForChange(data_, span->first, span->second);
    else
        ReadPeriods(data_);
    periodsHeld_ = true;
}

// One row's deletion waits only for the period that the row is in.
void RowGuards::HoldPeriodOfRow() {
    ForgetSelection();
    ReadPeriodsForChange(data_, {PlaceAsRead()});
    periodsHeld_ = true;
}

void RowGuards::ForgetSelection() {
    periodsHeld_ = false;
    openAsHeld_.clear();
}

void RowGuards::QryNmPrenoAfterScroll() {
    const SClientDataSet& row = data_.QryNmPreno;
    ScreenContext& screen = data_.Screen();
    ShowManualMark();
    RequeryForContract(data_.QryNmContr, row);
    data_.Trees().UbicarNodo(
        screen.Connection(), screen.LevelTree(), data_.Company(), row["COD_ARBO"].AsInteger(),
        [&screen] { screen.VirtualStringTree1DblClick(); }, row["RMT_NIVE"].AsInteger(),
        row["IDE_ARBO"].AsString());
}

void RowGuards::AttachHandlers() {
    data_.names.AttachToRow();
    data_.validation.AttachEmployeeRules();
}

// The stamps say who changed the row last, so another user's stamps since are no conflict.
void RowGuards::Stamp(const QString& mark) {
    SClientDataSet& row = data_.QryNmPreno;
    row["ACT_USUA"].SetValue(data_.application.session.gStCodiUsua);
    row["ACT_HORA"].SetValue(data_.application.clock.Now());
    row["ACT_ESTA"].SetValue(mark);
    for (const char* stamp : {"ACT_USUA", "ACT_HORA", "ACT_ESTA"}) row.WriteEvenIfUnchanged(row[stamp]);
}

// Handing one's own row over to someone else is a change to it too.
bool RowGuards::IsOwnRecord() const {
    if (!data_.gBoPerMous) return false;
    const Field& employee = data_.QryNmPreno["COD_EMPL"];
    const double own = data_.QryGnUsuar["cod_empl"].AsFloat();
    return employee.AsFloat() == own || employee.OldValue() == own;
}

// Refuses a row of a closed period, as the row was read. An edit may go on without a contract, for
// the post requires one; a deletion then goes by the row.
void RowGuards::CheckPeriod(bool deleting) {
    const PeriodPlace place = PlaceAsRead();
    if (place.ofRow && !deleting) return;
    const QString key = Key(place);
    if (periodsHeld_ && openAsHeld_.contains(key)) return;
    const ScopeExit widen([this] { data_.QryNmPerio.SetFilter(datasets::kEveryPeriod); });
    if (!periodsHeld_) ReadPeriods(data_);
    RequireOpenPeriod(data_, place);
    if (periodsHeld_) openAsHeld_.insert(key);
}

// A row may neither go into a closed period nor leave one, so a post holds and checks the period that
// the row is in as it was read as well as the one it goes to, and waits for no other. The date's own
// rule checks nothing when the date is given before the employee. The period left comes first, so
// that the one entered gives the row its period and month when it lacks them.
void RowGuards::RequireOpenPeriods() {
    SClientDataSet& row = data_.QryNmPreno;
    std::vector<PeriodPlace> places{PlaceOfContract(data_, row["FEC_ACUM"].AsDateTime())};
    if (row.State() == DataSetState::Edit) {
        places.insert(places.begin(), PlaceAsRead());
        RequeryForContract(data_.QryNmContr, row);
    }
    const ScopeExit widen([this] { data_.QryNmPerio.SetFilter(datasets::kEveryPeriod); });
    ReadPeriodsForChange(data_, places);
    for (const PeriodPlace& place : places) RequireOpenPeriod(data_, place);
    FillIfEmpty(row["PER_ACUM"], data_.QryNmPerio["num_peri"]);
    FillIfEmpty(row["MES_ACUM"], data_.QryNmPerio["num_mese"]);
}

// By the row's contract, date and prototype group as they were read: a contract that is gone leaves
// the group that the row names. QryNmContr is left on that contract.
PeriodPlace RowGuards::PlaceAsRead() {
    const SClientDataSet& row = data_.QryNmPreno;
    const Variant company = row["COD_EMPR"].OldValue();
    ReConsultarQry(data_.QryNmContr, {company.AsInteger(), row["COD_EMPL"].OldValue().AsFloat(),
                                      row["NRO_CONT"].OldValue().AsString()});
    const DateTime date = row["FEC_ACUM"].OldValue().AsDateTime();
    if (!data_.QryNmContr.IsEmpty()) return PlaceOfContract(data_, date);
    return PlaceOfRow(data_, company, row["COD_GPRO"].OldValue(), date);
}

// A row at a level that its tree lacks would fall outside every level's group in the reports, and
// keep the codes of the level it had. A row read that way may still be corrected in other columns.
void RowGuards::RequireLevelOfTree() {
    const SClientDataSet& row = data_.QryNmPreno;
    const Field& level = row["RMT_NIVE"];
    const Field& tree = row["COD_ARBO"];
    const bool unchanged = row.State() == DataSetState::Edit && level.Value() == level.OldValue() &&
                           tree.Value() == tree.OldValue();
    if (level.IsNull() || unchanged) return;
    if (!data_.Trees().LevelCodes(data_.Screen().Connection(), data_.Company(), tree.AsInteger(),
                                  level.AsInteger()))
        throw Error(kNoSuchLevel);
}

void RowGuards::ShowManualMark() {
    data_.Screen().ShowManualRecord(data_.QryNmPreno["EST_LOGA"].AsString() == "M");
}

// Someone who may not approve must not leave a changed amount under another's approval. The marks
// are written whatever the screen read, for another user may have approved the row since.
void RowGuards::EndApproval() {
    SClientDataSet& row = data_.QryNmPreno;
    row["IND_PR12"].SetValue("N");
    row["FEC_RES4"].Clear();
    row["STR_RES5"].Clear();
    for (const char* mark : {"IND_PR12", "FEC_RES4", "STR_RES5"}) row.WriteEvenIfUnchanged(row[mark]);
}

// This runs inside the transaction of the row's own deletion, so both happen or neither.
void RowGuards::DeleteSalaryNovelties() {
    const SClientDataSet& row = data_.QryNmPreno;
    data_.Screen().Connection().Execute(
        {" DELETE FROM NM_NOVSS  WHERE COD_EMPR = :COD_EMPR AND  FEC_ACUM = :FEC_ACUM AND "
         " TIP_NOMI = :TIP_NOMI AND  COD_EMPL = :COD_EMPL AND  NRO_CONT = :NRO_CONT ",
         row["COD_EMPR"].Value(), row["FEC_ACUM"].Value(), row["TIP_NOMI"].Value(), row["COD_EMPL"].Value(),
         row["NRO_CONT"].Value()},
        "Error Ejecutando la instruccion de borrado de registros en NM_NOVSS. Detalle :");
}

}  // namespace zolmar::vexora
