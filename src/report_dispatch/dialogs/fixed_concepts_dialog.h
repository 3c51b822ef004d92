// Which fixed concepts are part of the salary, under flexible compensation.
#pragma once

#include <QCheckBox>
#include <QDialog>

#include "platform/runtime/named.h"

namespace zolmar::vexora {

class TFrmComFlex : public QDialog {
public:
    explicit TFrmComFlex(QWidget* parent = nullptr);

    QCheckBox* const ChkConFij1 = Named<QCheckBox>("ChkConFij1", "Concepto Fijo 1");
    QCheckBox* const ChkConFij2 = Named<QCheckBox>("ChkConFij2", "Concepto Fijo 2");
    QCheckBox* const ChkConFij3 = Named<QCheckBox>("ChkConFij3", "Concepto Fijo 3");

    void Clear();
};

}  // namespace zolmar::vexora
