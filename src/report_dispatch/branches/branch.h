// A branch is what one tick box of the options form asks for. It says only what is its own; the
// dispatcher does the rest.
#pragma once

#include <map>

#include "payroll_data/payroll_data_module.h"
#include "report_catalogue/report_catalogue.h"
#include "report_dispatch/dispatch_parts.h"
#include "report_dispatch/options/auxiliary_queries.h"
#include "report_dispatch/options/options_form.h"
#include "report_dispatch/report_query.h"

namespace zolmar::vexora {

// The countries whose statements differ.
inline constexpr int kCountryByAccumulator = 4;  // reports a concept under its accumulator
inline constexpr int kCountryHonduras = 18;

// What the branches of one run work with.
struct ReportRun : DispatchParts {
    ReportQueries queries;
    Prompts& prompts;

    int Country() const { return data.ConsultarPaisEmpr(); }
    bool TracksThirdParties() const { return data.gStDigfDian == "S"; }
    // The columns, followed by cod_terc where the company tracks third parties.
    QStringList WithThirdParty(QStringList columns) const {
        if (TracksThirdParties()) columns << "cod_terc";
        return columns;
    }
    // Said once after the run, however many reports ask for it.
    void Notice(const QString& text) const {
        if (!notices.contains(text)) notices << text;
    }
    mutable QStringList notices;
    mutable std::map<const SClientDataSet*, bool> chosen;

    // Puts `heading` ahead of the description that the user typed.
    void Describe(const QString& heading) const {
        catalogue.gStDescrRpt = heading + " " + form.EdtTitulo->text();
    }
};

// True, and the clerk is told after the run, while the report of that box has not had its rows
// chosen with its own query button: that it has nothing to print says nothing of the payroll.
inline bool AwaitsChoice(const ReportRun& run, const SClientDataSet& rows, const QCheckBox& report) {
    // Asked once a run, as a report that has read the rows closes them for the next that shares them.
    if (run.chosen.try_emplace(&rows, AuxiliaryQueries::Chosen(rows)).first->second) return false;
    run.Notice(QString("El reporte \"%1\" necesita primero su selección de datos: use el botón que está a "
                       "su lado y vuelva a pulsar Aceptar.")
                   .arg(report.text().remove(u'&').trimmed()));
    return true;
}

enum class Page { Unchanged, Portrait, Landscape, Slip };

// In the order in which the dispatcher uses them. A branch with nothing to do is an empty one.
struct Branch {
    // Opened as QryReportes, unless `open` does the opening.
    ReportQuery query;
    // Says whether there are rows.
    std::function<bool(const ReportQuery&)> open;
    // Keeps the statement in QryReporteSustituto, from which the employee's caption is read.
    bool keepsStatement = false;
    Page page = Page::Unchanged;
    const char* signatureSection = nullptr;
    bool evenWithoutRows = false;
    // The last step before the output, which it may call off.
    std::function<bool()> prepare;
    const char* report = nullptr;
    // When set, the report goes to a spreadsheet, and this name is proposed for it.
    const char* exportAs = nullptr;
    // When the report leaves contracts off, or pays them in a way to be looked at, the catalogue's
    // leftOut names them after the output, under this heading.
    const char* leftOutHeading = nullptr;
    // Runs however the branch ends, and must not fail.
    std::function<void()> cleanUp;
    // Work that writes, and so comes after the branch's view of the database has been let go.
    std::function<void()> handOver;
    bool endsPreview = true;
};

// What is left of a debt after the last of the rows that a group adds up.
inline constexpr const char* kLeastBalance = "MIN(alias.val_tota - alias.val_acum) as saldo";

// The amounts of concepts of that type ('I' or 'E'), added up; it needs kConceptJoin.
inline QString SumOfType(char type) {
    return QString("SUM(CASE WHEN B.TIP_CONC = '%1' THEN alias.val_acum ELSE 0 END)").arg(type);
}

}  // namespace zolmar::vexora
