// The suite's general-utility data module: small services that every program shares.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar {

// It keeps no state, so its operations can be called without an instance.
class TDtmGnLibre {
public:
    // Always asks the server; the values go to the parameters by position.
    static void ReConsultar(SClientDataSet& dataSet, const VariantArray& values);
    static DateTime PrimerDiaDelMes(DateTime date);
    static DateTime UltimoDiaDelMes(DateTime date);
    static QString FormatearFloat(const QString& mask, double value);
    // "01:02:03"; the hours go on past 24.
    static QString TimeEllapsed(DateTime start, DateTime end);
    // Deletes the rows in which the server reports the progress of this session's jobs.
    static void LimpiarRegistroProc(SDCOMConnection& connection, int company, int sessionId,
                                    const QString& userCode, const QString& programName);
};

}  // namespace zolmar
