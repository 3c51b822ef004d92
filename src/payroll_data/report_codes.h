// The reports that can carry a signature file.
#pragma once

#include <QString>
#include <array>

namespace zolmar::vexora {

struct TRegReporte {
    QString lStNombre;  // the report's section in Firmas.INI
    QString lStDescripcion;
};

// The last six entries are spare and stay empty.
using ReportCodes = std::array<TRegReporte, 38>;

ReportCodes CargarCatalogoReportes();

}  // namespace zolmar::vexora
