#include "report_catalogue/definitions/definitions.h"

namespace zolmar::vexora::definitions {

Family PaySlips() {
    return {};
}

}  // namespace zolmar::vexora::definitions
