/*
 * Turns a report's definition and datasets into pages, and reads and writes its layout. Prepare
 * holds the datasets for the whole run and then makes one or two passes, each from a rewound
 * master. Both passes are given the same store and the same time.
 */
#include "platform/report/report.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <list>

#include "platform/data/client_dataset.h"
#include "platform/report/layout_file.h"
#include "platform/report/report_pass.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"

namespace zolmar {
namespace {

// Holds a report's datasets open, unobserved and in one state of the database.
class DataSetHold {
public:
    // The snapshot is taken once, from the first dataset with a RemoteServer, and before that
    // dataset is opened. OnOpen runs when its own dataset is open, but later ones in the list may
    // not be yet.
    explicit DataSetHold(const std::vector<ReportDataSet*>& sources) {
        for (const ReportDataSet* source : sources) {
            SClientDataSet* rows = source->DataSet;
            if (!rows) continue;
            if (rows->RemoteServer && !snapshot_) snapshot_.emplace(*rows->RemoteServer);
            pauses_.emplace_back(*rows);
            rows->Open();
            if (source->OnOpen) source->OnOpen();
        }
    }

private:
    // Members are destroyed in reverse order, so the snapshot ends before the pauses do.
    std::list<ControlsPause> pauses_;
    std::optional<ReadSnapshot> snapshot_;
};

// Each pass needs this, since the one before leaves the master on a later row. OnFirst runs after
// the move, for each source that shares the master's dataset.
void RewindMaster(const Report& report) {
    SClientDataSet* master = report.MasterDataSet();
    if (!master) return;
    master->First();
    for (const ReportDataSet* source : report.DataSets)
        if (source->DataSet == master && source->OnFirst) source->OnFirst();
}

}  // namespace

Report::Report(QString name, ReportDefinition definition)
    : Name(std::move(name)), Definition(std::move(definition)) {}

void Report::AddFunction(const QString& declaration) {
    // Takes "CalNomEmpl" from both "Function CalNomEmpl(pBoSoloNom : Boolean):String;" and the
    // bare name. The prefix needs a blank after it, so a name such as "Functional" stays whole.
    static const QRegularExpression kName(R"(^\s*(?:function\s+)?(\w+))",
                                          QRegularExpression::CaseInsensitiveOption);
    functions_ << kName.match(declaration).captured(1);
}

bool Report::Declares(const QString& function) const {
    return std::ranges::any_of(functions_, [&](const QString& name) { return SameName(name, function); });
}

SClientDataSet& Report::DataSetNamed(QAnyStringView userName) const {
    for (const ReportDataSet* source : DataSets)
        if (source->DataSet && SameName(source->UserName, userName)) return *source->DataSet;
    throw Error("El reporte " + Name + " no tiene el conjunto de datos '" + userName.toString() + "'");
}

SClientDataSet* Report::MasterDataSet() const {
    // The first data band decides. One without a dataset name gives null, while a name that
    // matches no dataset is an Error.
    const auto band = std::ranges::find(Definition.layout.bands, BandKind::Data, &Band::kind);
    if (band == Definition.layout.bands.end() || band->dataSet.isEmpty()) return nullptr;
    return &DataSetNamed(band->dataSet);
}

PreparedPages Report::Prepare(DateTime now, const ProgressHandler& progress, const SuitePaths& paths,
                              const PageSink& sink) const {
    const DataSetHold hold(DataSets);
    QHash<QString, Variant> store;
    const auto runPass = [&](bool final) {
        PreparedPages pages(UseFileCache);
        // Pages of a first pass must not reach the sink, or it would receive the report twice;
        // they are dropped when that pass returns.
        if (final) pages.HandOnTo(sink);
        RewindMaster(*this);
        ReportPass(*this, {now, final, store, progress, paths}, pages).Run();
        return pages;
    };
    if (Definition.twoPasses) runPass(false);
    return runPass(true);
}

bool Report::LoadFromFile(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    const QByteArray bytes = ReadFile(path);
    try {
        ReportLayout layout = ReadLayout(bytes);
        // The layout is read and checked as a local and moved in last, so a failure leaves the
        // present one untouched.
        CheckLayout(layout, Definition.layout);
        Definition.layout = std::move(layout);
    } catch (const Error& error) {
        throw Error("El archivo de diseño " + path + " no es válido: " + error.Message());
    }
    return true;
}

void Report::SaveToFile(const QString& path) const {
    WriteFile(path, WriteLayout(Definition.layout));
}

}  // namespace zolmar
