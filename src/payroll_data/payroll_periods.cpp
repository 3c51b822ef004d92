#include "payroll_data/payroll_periods.h"

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"

namespace zolmar::vexora {
namespace {

// Periods belong to the parent of the contract's prototype group.
int ParentGroup(TDtmNmPreno& data) {
    SClientDataSet& groups = data.QryNmGprot;
    const VariantArray key{data.QryNmContr["cod_empr"].AsInteger(), data.QryNmContr["cod_gpro"].AsInteger()};
    ReConsultarQry(groups, key);
    if (!groups.Locate("cod_empr;cod_gpro", key) || groups["cod_pare"].IsNull())
        throw Error("Grupo de Prototipos Asociado al Empleado No Existe!!!");
    return groups["cod_pare"].AsInteger();
}

}  // namespace

void ReadPeriods(TDtmNmPreno& data) {
    data.QryNmPerio.Reopen({data.Company()});
}

void RequireOpenPeriod(TDtmNmPreno& data, DateTime date) {
    SClientDataSet& periods = data.QryNmPerio;
    periods.SetFilter(QString("cod_pare = %1 and fec_hast >= '%2' and fec_desd <= '%2'")
                          .arg(ParentGroup(data))
                          .arg(DateTimeToStr(date)));
    periods.SetFiltered(true);
    if (periods["blo_nove"].AsString() == "S")
        throw Error("Periodo Se Encuentra bloqueado Para Edición de Novedades!!!");
}

}  // namespace zolmar::vexora
