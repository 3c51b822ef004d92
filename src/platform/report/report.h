// A report: its definition, the datasets and handlers that feed it, and its preparation into pages.
// Nothing here needs a window, so a worker thread may prepare a report of its own.
#pragma once

#include <functional>
#include <memory>

#include "platform/report/layout.h"
#include "platform/report/prepared_pages.h"
#include "platform/report/progress.h"
#include "platform/report/script.h"
#include "platform/runtime/suite_paths.h"

namespace zolmar {

// Gives a dataset the name by which layouts and scripts know it. Its fields are looked up afresh
// at every preparation; it is opened when closed, and left open.
struct ReportDataSet {
    QString UserName;
    SClientDataSet* DataSet = nullptr;
    std::function<void()> OnOpen;
    std::function<void()> OnFirst;
};

enum class PreviewEditing { Disabled, Allowed, NoButton };

using ScriptFactory = std::function<std::unique_ptr<ReportScript>()>;

// .script = ScriptOf<ListingScript>(arguments of its constructor)
template <typename Script, typename... Arguments>
ScriptFactory ScriptOf(Arguments... arguments) {
    return [=] { return std::make_unique<Script>(arguments...); };
}

struct ReportDefinition {
    ReportLayout layout;
    ScriptFactory script;  // may be empty
    bool twoPasses = false;
    bool showsProgress = true;
    PreviewEditing editing = PreviewEditing::Disabled;
};

class Report {
public:
    explicit Report(QString name, ReportDefinition definition = {});

    QString Name;
    ReportDefinition Definition;
    std::vector<ReportDataSet*> DataSets;
    // Leaves `value` alone for a name it does not know.
    std::function<void(const QString& name, Variant& value)> OnGetValue;
    std::function<Variant(const QString& name, const VariantArray& arguments)> OnUserFunction;
    // Keeps the prepared pages in a temporary file instead of in memory.
    bool UseFileCache = false;

    // "Function CalNomEmpl(pBoSoloNom : Boolean):String;", or just the name. Calling a function
    // that was not declared is an error.
    void AddFunction(const QString& declaration);
    bool Declares(const QString& function) const;
    // An Error when none of DataSets has that user name.
    SClientDataSet& DataSetNamed(QAnyStringView userName) const;
    // That of the data band; null when it has none.
    SClientDataSet* MasterDataSet() const;

    // `now` is what [Date] and [Time] print. The datasets' connection holds a read snapshot meanwhile.
    // With a sink, the pages that are kept go to it as they are finished.
    PreparedPages Prepare(DateTime now, const ProgressHandler& progress = {},
                          const SuitePaths& paths = SuitePaths(), const PageSink& sink = {}) const;

    // A design file holds the layout. A missing one is no error and gives false; a damaged one is an
    // Error. Either leaves the report as it was.
    bool LoadFromFile(const QString& path);
    void SaveToFile(const QString& path) const;

private:
    QStringList functions_;
};

}  // namespace zolmar
