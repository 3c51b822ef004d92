/*
 * Has the server generate a social security report and brings it from a store to a file the user
 * chose. Generate sends the current row of QryNmPreno with the period and returns the report's
 * identifier, with which ReporteWeb fetches the file and removes it from the store. A failed
 * remote call leaves as an exception, while an answer without an identifier is shown as an error.
 */
#include "mailing/social_security_fetch.h"

#include "mailing/store_client.h"
#include "platform/runtime/wait_cursor.h"
#include "platform/suite/general_utilities.h"

namespace zolmar::vexora {
namespace {

// The store's identifier of the file; nothing when the server names none.
std::optional<QString> Generate(TDtmNmPreno& data) {
    // The period travels as six numbers, day first: the 1st to the 15th of March goes as 1, 3 and
    // the year, then 15, 3 and the year.
    const DateTime from = data.gFecDesd;
    const DateTime to = data.gfecHast;
    const VariantArray request{"NM_PRENO",
                               data.QryNmPreno["cod_empl"].AsFloat(),
                               data.QryNmPreno["nro_cont"].AsString(),
                               from.Day(),
                               from.Month(),
                               from.Year(),
                               to.Day(),
                               to.Month(),
                               to.Year()};
    const WaitCursor waiting;
    VariantArray answer;
    QString error;
    if (data.Screen().Connection().AppServer().ExecRemoteFunction("GenerarReporteSS", request, answer,
                                                                  error) != 0)
        throw Error(error);
    return answer.empty() ? std::nullopt : std::optional(answer[0].AsString());
}

}  // namespace

void ReporteWeb(TDtmNmPreno& data, const QString& caption) {
    Prompts& prompts = data.application.prompts;
    // Asked first, so a cancelled choice costs no work on the server.
    const auto chosen =
        prompts.ChooseFileToSave({.title = "Reporte de seguridad social", .defaultSuffix = "pdf"});
    if (!chosen) return;
    const auto identifier = Generate(data);
    if (!identifier) return prompts.ShowError("Error al copiar el archivo '" + *chosen + "'", caption);

    TDtmGnLibre::ReConsultar(data.QryGnWebse, {data.Company(), "M"});
    const StorePlace place{data.Company(),
                           data.application.paths.Resolve(data.QryGnWebse["WES_URLU"].AsString().trimmed())};
    const QString written = TZMTOMClient::_BajarArchivo(place, *identifier, *chosen);
    // Comes after the fetch: an exception there skips this line and leaves the store's copy in
    // place.
    TZMTOMClient::_EliminarArchivo(place, *identifier);
    prompts.Inform("Archivo generado en '" + written + "'", caption);
}

}  // namespace zolmar::vexora
