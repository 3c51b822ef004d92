#include "report_catalogue/definitions/definitions.h"

namespace zolmar::vexora::definitions {

Family Summaries() {
    return {};
}

}  // namespace zolmar::vexora::definitions
