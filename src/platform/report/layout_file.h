// Layouts as JSON, in which whatever has its default value is left out. Reading trusts nothing: a
// value of the wrong type or out of range is an Error.
#pragma once

#include <QJsonValue>

#include "platform/report/layout.h"

namespace zolmar {

// No length in a file, in millimetres, may exceed this.
inline constexpr double kLongestLength = 2000;

QByteArray WriteLayout(const ReportLayout& layout);
ReportLayout ReadLayout(const QByteArray& bytes);

QJsonValue ToJson(const ViewStyle& style);
QJsonValue ToJson(const PageSetup& page);
ViewStyle StyleFromJson(const QJsonValue& json);
PageSetup PageFromJson(const QJsonValue& json);

// An Error unless `layout` can print in place of `original`: its expressions and formats are well
// formed, its bands refer to one another soundly, and all that a script may ask for by name is there.
void CheckLayout(ReportLayout layout, const ReportLayout& original);

}  // namespace zolmar
