// The position that the row's contract held at the end of the report's range.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

class Positions : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // From the moves of position, else the employee's history, else QryNmContr, which must be on the
    // contract. The two differ under flag Z0000017, where listings look across the employee's contracts.
    QString CodeForListing();
    QString CodeForSlip();
    std::optional<QString> Name(int company, const QString& code);

private:
    QString FirstCode(const QString& moves, const QString& history);
};

}  // namespace zolmar::vexora
