// Tells the filter of a dataset's statement in Spanish words, for a report to print.
#pragma once

#include "platform/data/client_dataset.h"
#include "sql/rewrite/rewriter.h"

namespace zolmar::vexora {

class TZAnFiltro {
public:
    TZAnFiltro();

    // The filter runs from `keyword`, given in capitals, to ORDER BY. Empty for a statement without
    // the keyword, and for a company whose flag Z0000241 is missing or "N".
    QString AnalizarFiltro(SDCOMConnection* remoteServer, const SClientDataSet& query, int company,
                           int country, const QString& keyword);

private:
    bool IsSwitchedOn(SDCOMConnection* remoteServer, int company, int country);
    QString WithoutTablePrefixes(QString filter, const QString& statement);

    SClientDataSet qryGnDigif_;
    TZSQLParser parser_;
};

}  // namespace zolmar::vexora
