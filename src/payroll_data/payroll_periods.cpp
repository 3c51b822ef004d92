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
std::optional<int> ParentGroup(TDtmNmPreno& data, const Field& company, const Field& group) {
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

}  // namespace

void ReadPeriods(TDtmNmPreno& data) {
    data.QryNmPerio.Reopen({data.Company()});
}

void ReadPeriodsForChange(TDtmNmPreno& data) {
    data.Screen().Connection().AppServer().GetRecords(
        "DtsPTemporal", "SELECT cod_pare FROM nm_perio WHERE cod_empr = :pcodempr FOR SHARE",
        ParamList(std::vector<Param>{{"pcodempr", FieldType::Integer, data.Company()}}));
    ReadPeriods(data);
}

void RequireOpenPeriod(TDtmNmPreno& data, DateTime date) {
    const auto parent = ParentGroup(data, data.QryNmContr["cod_empr"], data.QryNmContr["cod_gpro"]);
    if (!parent) throw Error("Grupo de Prototipos Asociado al Empleado No Existe!!!");
    FindPeriod(data, *parent, date);
    if (IsClosed(data)) throw Error(kClosed);
}

void RequireOpenPeriodOfRow(TDtmNmPreno& data, const SClientDataSet& row) {
    const auto parent = ParentGroup(data, row["COD_EMPR"], row["COD_GPRO"]);
    if (!parent || !FindPeriod(data, *parent, row["FEC_ACUM"].AsDateTime())) throw Error(kUntold);
    if (IsClosed(data)) throw Error(kClosed);
}

}  // namespace zolmar::vexora
