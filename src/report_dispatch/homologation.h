// Some companies report the concepts of their union representatives under the union's own codes.
#pragma once

#include "report_dispatch/dispatch_screen.h"
#include "report_dispatch/query_builder.h"
#include "report_dispatch/report_query.h"

namespace zolmar::vexora {

class TSindicatos {
public:
    // By the company's own flag Z0000070, as the screen read it when the company was chosen: another
    // company's flag must not move this one's concepts to codes that it has no names for.
    static bool DebeHomologar(const DispatchScreen& screen);
    // GenerarSqlReporte over the screen's statement, with the union's code, where it applies, in
    // place of every cod_conc of the select list that `target` holds.
    // A union's code that is no concept of the company is not shown.
    static void Homologar(const TDtmNmPreno& data, SClientDataSet& target, const ReportClauses& clauses = {});
    // "5, del concepto 1 SUELDO BÁSICO": the union's codes that the selection's representatives would
    // be shown under, but which are no concepts of the company.
    static QStringList CodesMissing(const TDtmNmPreno& data, const ReportQueries& queries);
};

}  // namespace zolmar::vexora
