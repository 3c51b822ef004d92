// Turns the operators and column names of a condition into Spanish words.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace zolmar::vexora {

// Pairs of a column's name and the words for it.
using ColumnLabels = std::vector<std::pair<QString, QString>>;

// `labels` come before the suite's own. Nothing inside a quoted value is translated.
QString FilterInWords(const QString& condition, const ColumnLabels& labels);

}  // namespace zolmar::vexora
