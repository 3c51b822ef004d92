#include "report_catalogue/definitions/definitions.h"

namespace zolmar::vexora::definitions {

Family EmployeeListings() {
    return {};
}

}  // namespace zolmar::vexora::definitions
