/*
 * Stateless helpers that reopen datasets, find the ends of a month, format numbers and durations,
 * and clear a session's progress rows.
 */
#include "platform/suite/general_utilities.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"

namespace zolmar {

void TDtmGnLibre::ReConsultar(SClientDataSet& dataSet, const VariantArray& values) {
    dataSet.Reopen(values);
}

DateTime TDtmGnLibre::PrimerDiaDelMes(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

DateTime TDtmGnLibre::UltimoDiaDelMes(DateTime date) {
    // The length comes from the date's own year and month, so any day of February 2024 gives the
    // 29th.
    return {date.Year(), date.Month(), date.Date().daysInMonth()};
}

QString TDtmGnLibre::FormatearFloat(const QString& mask, double value) {
    return FormatFloat(mask, value);
}

QString TDtmGnLibre::TimeEllapsed(DateTime start, DateTime end) {
    // An end before the start counts as zero. Only minutes and seconds wrap at 60, so 93784
    // seconds give "26:03:04".
    const qint64 seconds = std::max<qint64>(0, end.Seconds() - start.Seconds());
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void TDtmGnLibre::LimpiarRegistroProc(SDCOMConnection& connection, int company, int sessionId,
                                      const QString& userCode, const QString& programName) {
    // The statement comes first, then its values in the order in which the parameters appear in
    // it.
    const VariantArray deletion{
        "DELETE FROM GN_RGPRO WHERE COD_EMPR = :PSM_COD_EMPR AND RMT_IPRO = :PIN_RMT_IPRO"
        " AND COD_USUA = :PST_COD_USUA AND COD_PROG = :PST_COD_PROG",
        company, sessionId, userCode, programName};
    connection.Execute(deletion, "Error limpiando el registro del proceso: ");
}

}  // namespace zolmar
