#include "report_catalogue/definitions/definitions.h"

namespace zolmar::vexora::definitions {

Family ColumnarReports() {
    return {};
}

}  // namespace zolmar::vexora::definitions
