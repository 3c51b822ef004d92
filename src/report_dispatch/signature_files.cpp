/*
 * Finds a report's signature file through the settings file: no file is looked for when signatures
 * are off or the report has no setting, while a path that is set must lead to an existing regular
 * file.
 */
#include "report_dispatch/signature_files.h"

#include <QFileInfo>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/ini_file.h"

namespace zolmar::vexora {

QString SignatureSettingsPath(const SuitePaths& paths) {
    return paths.Resolve(R"(C:\Zolmar\Tolh\nm\wrk\Firmas.INI)");
}

QString VeriFicaArchivoFirmas(const TDtmNmPreno& data, const QString& reportCode) {
    if (!data.gBoIncluyeFirmas) return {};
    const SuitePaths& paths = data.application.paths;
    const QString setting = IniFile(SignatureSettingsPath(paths)).ReadString(reportCode, kSignatureFileKey);
    if (setting.isEmpty()) return {};
    const QString file = paths.Resolve(setting);
    if (!QFileInfo(file).isFile()) throw Error("No se encuentra el archivo .rtf que esta parametrizado");
    return file;
}

}  // namespace zolmar::vexora
