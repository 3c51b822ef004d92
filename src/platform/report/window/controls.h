// Small makers of the named controls that the engine's windows share.
#pragma once

#include <QDoubleSpinBox>

#include "platform/runtime/named.h"

namespace zolmar {

inline QDoubleSpinBox* NewLengthBox(const char* name, double least, double most) {
    auto* box = Named<QDoubleSpinBox>(name);
    box->setDecimals(1);
    box->setRange(least, most);
    box->setSuffix(" mm");
    return box;
}

}  // namespace zolmar
