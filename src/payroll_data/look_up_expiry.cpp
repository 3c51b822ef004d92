#include "payroll_data/look_up_expiry.h"

#include <QVariant>

namespace zolmar::vexora {
namespace {

constexpr const char* kExpired = "expired";

}  // namespace

void ExpireLookUps(const PayrollDataSets& dataSets) {
    for (const auto& dataSet : dataSets.DataSets()) dataSet->setProperty(kExpired, true);
}

bool TakeExpiry(SClientDataSet& dataSet) {
    if (dataSet.dynamicPropertyNames().isEmpty() || !dataSet.property(kExpired).toBool()) return false;
    dataSet.setProperty(kExpired, {});
    return true;
}

}  // namespace zolmar::vexora
