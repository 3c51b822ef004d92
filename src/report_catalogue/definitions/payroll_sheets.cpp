#include "report_catalogue/definitions/definitions.h"

namespace zolmar::vexora::definitions {

Family PayrollSheets() {
    return {};
}

}  // namespace zolmar::vexora::definitions
