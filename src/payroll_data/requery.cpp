/*
 * Opens datasets on given parameter values, either unconditionally or only when the values differ
 * from those of the open query. ReConsultarQry makes that choice, and RequeryForContract uses it
 * for look-ups by contract; OpenStatement changes the statement and leaves the rest to OpenWith.
 */
#include "payroll_data/requery.h"

#include "payroll_data/look_up_expiry.h"
#include "platform/runtime/errors.h"

namespace zolmar::vexora {
namespace {

// A null among the values counts as a difference, and so does an empty list, so either one makes
// ReConsultarQry query again.
bool ParametrosIguales(const SClientDataSet& dataSet, const VariantArray& values) {
    for (int position = 0; position < std::ssize(values); ++position)
        if (values[position].IsNull() || values[position] != dataSet.Params[position].value) return false;
    return !values.empty();
}

}  // namespace

void ReConsultarQry(SClientDataSet& dataSet, const VariantArray& values, bool force) {
    // TakeExpiry stands first so that it is called every time, even when the query is forced or
    // the dataset is closed.
    if (!TakeExpiry(dataSet) && !force && dataSet.Active() && ParametrosIguales(dataSet, values)) return;
    dataSet.Close();
    for (int position = 0; position < std::ssize(values); ++position)
        if (!values[position].IsNull()) dataSet.Params[position].value = values[position];
    dataSet.Open();
}

void OpenWith(SClientDataSet& dataSet, std::initializer_list<NamedValue> values) {
    dataSet.Close();
    // A parameter that is not named here keeps its value.
    for (const auto& [name, value] : values) dataSet.ParamByName(name).value = value;
    dataSet.Open();
}

void OpenStatement(SClientDataSet& dataSet, const QString& statement,
                   std::initializer_list<NamedValue> values) {
    dataSet.Close();
    dataSet.ClearSQL();
    // The new statement must be in place before OpenWith looks up its parameters by name.
    dataSet.SetCommandText(statement);
    OpenWith(dataSet, values);
}

void RequeryForContract(SClientDataSet& lookUp, const SClientDataSet& row, bool force) {
    // ReConsultarQry fills by position, so the look-up's statement must take company, employee and
    // contract in this order.
    ReConsultarQry(
        lookUp, {row["cod_empr"].AsInteger(), row["cod_empl"].AsFloat(), row["nro_cont"].AsString()}, force);
}

bool IsOnContract(const SClientDataSet& lookUp, int company, double employee, const QString& contract) {
    return lookUp["cod_empr"].Value() == company && lookUp["cod_empl"].Value() == employee &&
           Compare(lookUp["nro_cont"].Value(), contract) == 0;
}

}  // namespace zolmar::vexora
