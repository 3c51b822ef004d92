// The control listings of each employee's net pay by payment form.
#pragma once

#include "platform/report/report.h"

namespace zolmar::vexora::definitions {

ReportDefinition PaymentFormsByContract();
ReportDefinition PaymentFormsByCostCentre();
ReportDefinition EmployeesWithoutBankAccount();

}  // namespace zolmar::vexora::definitions
