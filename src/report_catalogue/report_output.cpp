// The one way in which a report leaves the module.
#include "platform/runtime/scope_exit.h"
#include "report_catalogue/report_catalogue.h"

namespace zolmar::vexora {
namespace {

// Above this many rows the prepared pages go to a temporary file.
constexpr int kMostRowsInMemory = 110'000;

}  // namespace

void TDtmRfpre::GenerarReporte(Report& report, const QString& action, const QString& path) {
    if (!handedOver_) Screen().XnAsignarRptPreview(engine);
    handedOver_ = true;
    complaints_.clear();
    // The accounts may have changed since the last report.
    QryNmCuent.Close();
    data.QryNmCuentRep.Close();

    const SClientDataSet* rows = report.MasterDataSet();
    report.UseFileCache = rows && rows->RecordCount() > kMostRowsInMemory;

    if (action == u'P') {
        engine.ShowReport(report);
    } else if (action == u'R' || action == u'B') {
        engine.Print(report);
    } else if (action == u'D') {
        report.LoadFromFile(engine.DesignFile(report));
        engine.DesignReport(report);
    } else if (action == u'E') {
        ExportWorkbook(report, path);
    }
}

void TDtmRfpre::ExportWorkbook(const Report& report, const QString& path) {
    ExportFilter& filter = engine.Filter(ExportFormat::Xlsx);
    filter.ShowDialog = false;
    filter.FileName = path;
    filter.OpenAfterExport = false;
    const ScopeExit askAgain([&] { filter.ShowDialog = true; });
    engine.Export(report, filter);
}

}  // namespace zolmar::vexora
