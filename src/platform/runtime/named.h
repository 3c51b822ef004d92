// Makes a control under its component name, by which tests and accessibility tools find it.
#pragma once

#include <QString>
#include <utility>

namespace zolmar {

template <typename Control, typename... Arguments>
Control* Named(const QString& name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

}  // namespace zolmar
