#include "report_catalogue/definitions/definitions.h"

namespace zolmar::vexora::definitions {

Family ControlListings() {
    return {};
}

}  // namespace zolmar::vexora::definitions
