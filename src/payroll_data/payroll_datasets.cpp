/*
 * Makes the module's datasets from their definitions and keeps them in all_. The member
 * initialisers of the class call Declare, so a name without a definition stops the construction
 * with an Error. FindDataSet searches the same list.
 */
#include "payroll_data/payroll_datasets.h"

#include <QHash>

#include "payroll_data/datasets/definitions.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

QHash<QString, DataSetDef> DefinitionsByName() {
    using namespace datasets;
    // A name found in two tables keeps the later definition.
    QHash<QString, DataSetDef> byName;
    for (const auto& table : {std::vector{PayrollRow()}, ReportQueries(), CompanyLists(), RowLookUps(),
                              ReportLookUps(), SpareLookUps()})
        for (const DataSetDef& definition : table) byName.insert(definition.name, definition);
    return byName;
}

}  // namespace

PayrollDataSets::PayrollDataSets() = default;

SClientDataSet& PayrollDataSets::Declare(const char* name) {
    static const QHash<QString, DataSetDef> kDefinitions = DefinitionsByName();
    const auto definition = kDefinitions.find(name);
    if (definition == kDefinitions.end()) throw Error(QString("La consulta %1 no está definida").arg(name));
    // The dataset lives on the heap, so the reference stays good while all_ grows.
    return *all_.emplace_back(std::make_unique<SClientDataSet>(*definition));
}

SClientDataSet* PayrollDataSets::FindDataSet(QStringView name) const {
    for (const auto& dataSet : all_)
        if (SameText(dataSet->objectName(), name)) return dataSet.get();
    return nullptr;
}

}  // namespace zolmar::vexora
