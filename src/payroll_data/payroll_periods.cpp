#include "payroll_data/payroll_periods.h"

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"

namespace zolmar::vexora {
namespace {

const QString kClosed = "Periodo Se Encuentra bloqueado Para Edición de Novedades!!!";
const QString kUntold =
    "No se puede saber el periodo del registro, porque su contrato no existe: se trata como un periodo "
    "bloqueado para edición de novedades.";

// Periods belong to the parent of the prototype group; none when the group or its parent is unknown.
std::optional<int> ParentGroup(TDtmNmPreno& data, const Variant& company, const Variant& group) {
    if (group.IsNull()) return std::nullopt;
    SClientDataSet& groups = data.QryNmGprot;
    const VariantArray key{company.AsInteger(), group.AsInteger()};
    ReConsultarQry(groups, key);
    if (!groups.Locate("cod_empr;cod_gpro", key) || groups["cod_pare"].IsNull()) return std::nullopt;
    return groups["cod_pare"].AsInteger();
}

// Narrows QryNmPerio to the period of the group's parent that holds the date, and says whether one does.
bool FindPeriod(TDtmNmPreno& data, int parent, DateTime date) {
    SClientDataSet& periods = data.QryNmPerio;
    periods.SetFilter(QString("cod_pare = %1 and fec_hast >= '%2' and fec_desd <= '%2'")
                          .arg(parent)
                          .arg(DateTimeToStr(date)));
    periods.SetFiltered(true);
    return !periods.IsEmpty();
}

bool IsClosed(const TDtmNmPreno& data) {
    return data.QryNmPerio["blo_nove"].AsString() == "S";
}

// Another user's change to a period held so waits for the transaction to end, and this one waits
// for another user's change to it.
void Hold(TDtmNmPreno& data, const QString& condition, std::vector<Param> values) {
    values.insert(values.begin(), {"pcodempr", FieldType::Integer, data.Company()});
    data.Screen().Connection().AppServer().GetRecords(
        "DtsPTemporal",
        "SELECT cod_pare FROM nm_perio WHERE cod_empr = :pcodempr AND " + condition + " FOR SHARE",
        ParamList(std::move(values)));
}

}  // namespace

PeriodPlace PlaceOfContract(TDtmNmPreno& data, DateTime date) {
    const SClientDataSet& contract = data.QryNmContr;
    return {ParentGroup(data, contract["cod_empr"].Value(), contract["cod_gpro"].Value()), date};
}

PeriodPlace PlaceOfRow(TDtmNmPreno& data, const Variant& company, const Variant& group, DateTime date) {
    return {ParentGroup(data, company, group), date, true};
}

void ReadPeriods(TDtmNmPreno& data) {
    data.QryNmPerio.Reopen({data.Company()});
}

// One statement for all the places, so that their periods are taken in the order that another
// user's change to many periods takes them too.
void ReadPeriodsForChange(TDtmNmPreno& data, const std::vector<PeriodPlace>& places) {
    QStringList conditions;
    std::vector<Param> values;
    for (const PeriodPlace& place : places) {
        if (!place.parent) continue;
        const QString n = QString::number(conditions.size() + 1);
        conditions << "(cod_pare = :pcodpare" + n + " AND fec_desd <= :pdesde" + n +
                          " AND fec_hast >= :phasta" + n + ")";
        values.insert(values.end(), {{"pcodpare" + n, FieldType::Integer, *place.parent},
                                     {"pdesde" + n, FieldType::DateTime, place.date},
                                     {"phasta" + n, FieldType::DateTime, place.date}});
    }
    if (!conditions.isEmpty()) Hold(data, "(" + conditions.join(" OR ") + ")", std::move(values));
    ReadPeriods(data);
}

void ReadPeriodsForChange(TDtmNmPreno& data, DateTime first, DateTime last) {
    Hold(data, "fec_desd <= :pultimo AND fec_hast >= :pprimero",
         {{"pultimo", FieldType::DateTime, last}, {"pprimero", FieldType::DateTime, first}});
    ReadPeriods(data);
}

void RequireOpenPeriod(TDtmNmPreno& data, const PeriodPlace& place) {
    if (!place.parent)
        throw Error(place.ofRow ? kUntold : "Grupo de Prototipos Asociado al Empleado No Existe!!!");
    if (!FindPeriod(data, *place.parent, place.date) && place.ofRow) throw Error(kUntold);
    if (IsClosed(data)) throw Error(kClosed);
}

void RequireOpenPeriod(TDtmNmPreno& data, DateTime date) {
    RequireOpenPeriod(data, PlaceOfContract(data, date));
}

}  // namespace zolmar::vexora
