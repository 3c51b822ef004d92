// How each report grows with its rows: its floor is the same report on a tenth of the employees.
#include "clerk.h"

namespace zolmar::bench {
namespace {

// `report` names the benchmark and the printed file, and its ending also steers the run: `_excel`
// exports a sheet and `_Qvt` sets a flag on the screen first. `boxes` lists the check boxes to
// tick, separated by blanks.
struct Choice {
    QString report;
    QString boxes;
};

// The first entry must stay the longest listing, because the benchmark of the painting threads
// takes kChoices[0]. Two entries may tick the same boxes, as frxRptRep11 and frxRptRep11_Qvt do,
// and differ only by their ending.
const Choice kChoices[] = {
    {"frxRptRpren", "ChckBxListados1"},
    {"frxRptRpreA", "ChckBxAlfabetico"},
    {"frxRptRjerar", "ChkJerarquico"},
    {"frxRptRep01", "ChckBxListados2"},
    {"frxRptRep26", "ChckBxListados8"},
    {"frxRptRep16", "ChckBxListados3"},
    {"frxRptRep10", "ChckBxListados4"},
    {"frxRptRep15", "ChckBxListados5"},
    {"frxRptRprco", "ChckBxListados6"},
    {"frxRptRep34", "ChckBxListados10"},
    {"frxRptRep03", "ChckBxListados7"},
    {"frxRptRep18", "ChckBxControl3"},
    {"frxRptRep27", "ChckBxControl6"},
    {"frxRptRep36", "ChbDespHonduras"},
    {"frxRptRep11", "ChckBxResumen01"},
    {"frxRptRep11_Qvt", "ChckBxResumen01"},
    {"frxRptRep17", "ChckBxResumen02"},
    {"frxRptRep02", "ChckBxResumen03"},
    {"frxRptRep02_Qvt", "ChckBxResumen03"},
    {"frxRptRep02_excel", "ChckBxResumen03 ChckBxExporExcelRGN"},
    {"frxRptRep20", "ChckBxResumen04"},
    {"frxRptRep21", "ChckBxResumen05"},
    {"frxRptRep25", "ChckBxResumen07"},
    {"frxRptRep23", "ChckBxResumen06"},
    {"frxRptRep23_excel", "ChckBxResumen06 ChckBxExporExcelRGE"},
    {"FrxRptRep04", "ChckBxColumnares1"},
    {"frxRptRep05", "ChckBxColumnares2"},
    {"frxRptRep07", "ChckBxColumnares3"},
    {"frxRptRep12", "ChckBxEmplSinLiqu"},
    {"frxRptRep35", "ChckBxEmplSinLiquCC"},
    {"frxRptRep06", "ChckBxControl2 ChckBxCheques ChckBxConsigna ChckBxDesprendible ChckBxEfectivo"},
    {"frxRptRep24", "ChckBxControl5 ChckBxCheques ChckBxConsigna ChckBxDesprendible ChckBxEfectivo"},
    {"frxRptRep19", "ChckBxControl4 ChBCuenBan"},
    {"frxRptRep29", "ChckBxControl4 ChBDcuen"},
    {"frxRptRep30", "ChckBxControl7"},
    {"frxRptRep31", "ChckBxControl8"},
    {"frxRptRep32", "ChckBxControl9"},
    {"frxRptRep33", "ChckBxControl10"},
    {"frxRptRep09", "ChckBxEntidades"},
    {"frxRptRep22", "ChckBxChequesA"},
};

Cost Produce(Clerk& clerk, const Choice& choice) {
    const bool exported = choice.report.endsWith("_excel");
    // A printed report is looked for under its own name, so frxRptRep03 must appear as
    // printed/frxRptRep03.pdf in the clerk's home. An export goes to the name that is given to the
    // file prompt below.
    const QString file =
        clerk.home.filePath(exported ? "exported.xlsx" : "printed/" + choice.report + ".pdf");
    if (exported) clerk.prompts.files = {file};
    const Cost cost = clerk.Press(*clerk.Options().SpBReporte);
    // Removing the file proves that it was written, and stands outside the measured cost. Without
    // it a press that produced nothing would pass as a quick report.
    if (!QFile::remove(file)) throw Error("The report gave no output");
    return cost;
}

// `threads` paint the PDF; 0 is as many as usual.
Cost CostOn(const QString& alias, const Choice& choice, int threads = 0) {
    // Opening the screen and ticking the boxes are not in the returned cost, which is that of the
    // press alone. The thread count and the `_Qvt` flag must be set before the press to have an
    // effect on it.
    Clerk clerk(alias);
    clerk.OpenScreen();
    clerk.module->DtmRfpre->engine.PaintingThreads = threads;
    if (choice.report.endsWith("_Qvt")) clerk.Screen().gStDigifQVT = "S";
    clerk.Choose(choice.boxes);
    return Produce(clerk, choice);
}

}  // namespace

void RegisterReports(Samples& samples) {
    // Capturing `choice` by reference is sound because the elements of kChoices have static
    // storage and outlive the loop.
    for (const Choice& choice : kChoices) {
        Register("report/" + choice.report.toStdString(), [&](benchmark::State& state) {
            // Both samples are made here, ahead of the peak's reset, so filling a database doesn't
            // count as memory of the report.
            const QString small = samples.Alias(10), full = samples.Alias();
            const Cost floor = CostOn(small, choice);
            ResetPeakMemory();
            // With at least 120 employees the full sample has about ten times the rows of the
            // small one. Linear growth gives a ratio near 10, which 12 leaves some room above,
            // while quadratic growth would give about 100.
            Compare(state, CostOn(full, choice), floor, 12);
            state.counters["resident_MB"] = PeakMegabytes();
        });
    }
    // The longest listing, from the click to the file, beside the same on one painting thread.
    Register("report/frxRptRpren/threads", [&](benchmark::State& state) {
        const Choice& listing = kChoices[0];
        // The single-thread run goes first and so also bears any cost of making the sample's
        // database, though outside its measured press.
        const Cost oneThread = CostOn(samples.Alias(), listing, 1);
        Compare(state, CostOn(samples.Alias(), listing), oneThread, 0.6);
    });
}

}  // namespace zolmar::bench
