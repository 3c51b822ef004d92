// Table and column names are compared trimmed and without regard to case.
#pragma once

#include <algorithm>

#include "platform/runtime/text.h"

namespace zolmar::vexora {

inline QString NameKey(const QString& name) {
    return Trim(name).toUpper();
}

inline bool SameName(const QString& left, const QString& right) {
    return NameKey(left) == NameKey(right);
}

// The position of the first item that passes the test, or -1.
template <typename Items, typename Test>
int IndexWhere(const Items& items, Test test) {
    const auto found = std::find_if(items.begin(), items.end(), test);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace zolmar::vexora
