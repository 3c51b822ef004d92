// The script functions that name the row's concept. Each returns gStNomConc and leaves the concept's
// type in gStTipConc; all but CalNomCon1 and CalNomco06 also leave gStRestSaldo.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

class ConceptNames : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // `withEntity` adds the pension fund or health provider, and needs `row` to be the report query.
    QString CalNomConc(const SClientDataSet& row, bool withEntity);
    // The same, with the third party where the user asked for it and no entity takes its place.
    QString CalNomConcTerc(const SClientDataSet& row, bool withEntity);
    QString CalNomCon1();
    QString CalNomCPre();
    // Also shows the report's paper in the options form.
    QString CalNomCo26();
    // Also leaves the contract's payment form in gStForpago.
    QString CalNomco06();

private:
    QString NameConcept(const SClientDataSet& row);
    QString ThirdPartySuffix(const SClientDataSet& row);
    void NameEntities(const SClientDataSet& row);
    void NameEntity(const char* kind, DateTime inForceBy);
};

}  // namespace zolmar::vexora
