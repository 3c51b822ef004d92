// Cutting the conditions and the order out of a statement's text.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

// Fills `pieces` with the trimmed texts between the delimiters, empty ones too.
void DescomponerCadena(const QString& text, const QString& delimiter, QStringList& pieces);

// Drops the AND-conditions that contain `ignored`, unless that would leave none. Quoted values
// and bracketed conditions are never cut.
void CorregirSentenciaWhere(QString& where, const QString& ignored);

// Upper-cases the statement, but for its quoted values, and puts `orderBy` in place of its own
// ORDER BY. The dataset is not opened again.
void AddOrderBy(SClientDataSet& query, const QString& orderBy);

}  // namespace zolmar::vexora
