// Derives the reports' statements from the screen's, by text operations that leave quoted values alone.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class TDtmNmPreno;

// "nm_preno." for the table letter 'P'; empty for a letter that names no table.
QString TablePrefix(char tableLetter);

// What a report adds to the FROM and WHERE parts of its source.
struct ReportClauses {
    QString groupBy;  // without the keywords
    QString join;
    QString where;  // begins with its AND
    bool omitDateFilter = false;
    bool firstTableOnly = false;
    bool excludePrototype = false;
};

// Completes the select list that `target` holds and leaves it closed, with the source's parameter
// values. The caller sets PFECDESD, PFECHAST and, with the exclusion, PSM_COD_PROT.
void GenerarSqlReporte(const SClientDataSet& source, SClientDataSet& target, char tableLetter,
                       const ReportClauses& clauses = {});

// Puts `order` (" order by …") in place of the statement's own.
void VerOrd(const QString& order, SClientDataSet& query, bool reopen);
// No statement is taken to be in order already.
inline bool VerificarOrden(const QString& /*order*/, const SClientDataSet& /*query*/) {
    return false;
}

// From "WHERE" on, or empty. The alias N becomes `alias` ("nm_preno.") or, unless `replaceAlias`, goes.
QString SentenciaWhere(const SClientDataSet& query, char tableLetter, bool replaceAlias,
                       const QString& alias);
// What follows "WHERE", for a statement that calls the selector's table P and names the company itself.
QString PrefijoSentencia(const QString& statement, int tableIndex);
// The two above over the screen's statement, as ScreenContext::ScreenCondition answers.
QString ScreenConditionOf(const TDtmNmPreno& data, bool replaceAlias);

}  // namespace zolmar::vexora
