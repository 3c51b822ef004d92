/*
 * Makes each report under its name and finds it again by a linear search, which throws when no
 * name matches.
 */
#include "report_catalogue/catalogue_reports.h"

#include "platform/data/name_index.h"
#include "platform/runtime/errors.h"

namespace zolmar::vexora {

Report& CatalogueReports::Declare(const char* name) {
    return all_.emplace_back(name);
}

Report& CatalogueReports::ReportNamed(QAnyStringView name) {
    for (Report& report : all_)
        if (SameName(report.Name, name)) return report;
    throw Error("El reporte " + name.toString() + " no existe");
}

}  // namespace zolmar::vexora
