// Some companies report the concepts of their union representatives under the union's own codes.
#pragma once

#include "report_dispatch/query_builder.h"

namespace zolmar::vexora {

class TSindicatos {
public:
    // The first row of the flag decides, whatever its country or group.
    static bool DebeHomologar(TDtmNmPreno& data);
    // GenerarSqlReporte over the screen's statement, with the union's code, where it applies, in
    // place of every cod_conc of the select list that `target` holds.
    static void Homologar(const TDtmNmPreno& data, SClientDataSet& target, const ReportClauses& clauses = {});
};

}  // namespace zolmar::vexora
