// Firmas.INI, which says what file of signatures closes each report: one section for each report code.
#pragma once

#include "platform/runtime/suite_paths.h"

namespace zolmar::vexora {

class TDtmNmPreno;

inline constexpr char kSignatureTitleKey[] = "nombre";
inline constexpr char kSignatureFileKey[] = "archivo";

QString SignatureSettingsPath(const SuitePaths& paths);

// The report's signature file; empty when signatures are off or the report has none. One that is
// set but does not exist is an Error.
QString VeriFicaArchivoFirmas(const TDtmNmPreno& data, const QString& reportCode);

}  // namespace zolmar::vexora
