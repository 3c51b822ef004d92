// Small makers of the named controls that the engine's windows share.
#pragma once

#include <QDoubleSpinBox>

namespace zolmar {

template <typename Object, typename... Arguments>
Object* NewNamed(const char* name, Arguments&&... arguments) {
    auto* object = new Object(std::forward<Arguments>(arguments)...);
    object->setObjectName(name);
    return object;
}

inline QDoubleSpinBox* NewLengthBox(const char* name, double least, double most) {
    auto* box = NewNamed<QDoubleSpinBox>(name);
    box->setDecimals(1);
    box->setRange(least, most);
    box->setSuffix(" mm");
    return box;
}

}  // namespace zolmar
