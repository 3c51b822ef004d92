#include "report_catalogue/definitions/definitions.h"

namespace zolmar::vexora::definitions {

Family BankPayments() {
    return {};
}

}  // namespace zolmar::vexora::definitions
