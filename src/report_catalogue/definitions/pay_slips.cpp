/*
 * Pairs the names of the four pay slip reports with the definitions their builders return, built
 * when PaySlips is called.
 */
#include "report_catalogue/definitions/pay_slips.h"

#include "report_catalogue/definitions/definitions.h"

namespace zolmar::vexora::definitions {

Family PaySlips() {
    return {{"frxRptRep03", StandardSlip()},
            {"frxRptRep18", SlipWithRemarks()},
            {"frxRptRep27", SlipWithBalances()},
            {"frxRptRep36", LempiraSlip()}};
}

}  // namespace zolmar::vexora::definitions
