// The script functions that name the row's place in the company. They write no field.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

class OrganisationNames : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // The level of that depth (1 to 7) and code in the row's tree.
    QString CalNomNive(int depth, int code);
    QString CalNomArbo();
    // The node's number and name for the contract that CalNomEmpl last captioned; empty without a node.
    QString CalNomDepe();
    // The position level of QryNmAux03's row.
    QString CalNomNivel();
    // The cost centre; these differ in what they say of a missing one, and the last reads QryNmPreno_Qvt.
    QString CalNomCenc();
    QString CalNomCcos();
    QString CalNomCcos11();
    // The payroll class.
    QString CalNomTnom();

    // Of that row's cod_empr and cod_ccos.
    std::optional<QString> CostCentreName(const SClientDataSet& row);
};

}  // namespace zolmar::vexora
