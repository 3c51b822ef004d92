/*
 * Wires every report of the table to what it needs to run: datasets, a handler for its variables
 * and the script functions it may call. BindReports first moves the definitions into the reports,
 * then walks kBindings and lets Bind apply each row. The handlers hold on to the catalogue itself,
 * so it must stay at the same address for as long as its reports are used.
 */
#include "report_catalogue/report_bindings.h"

#include "report_catalogue/definitions/definitions.h"
#include "report_catalogue/report_catalogue.h"
#include "report_catalogue/script_functions.h"

namespace zolmar::vexora {
namespace {

using DataSets = std::vector<ReportDataSet TDtmRfpre::*>;

// These lists hold pointers to members, not datasets, so they can be constants that exist before
// any catalogue; Bind applies them to the one it is given.
const DataSets kPayroll{&TDtmRfpre::frxQryEmpre, &TDtmRfpre::frxQryPreno};
const DataSets kWithParameters{&TDtmRfpre::frxQryEmpre, &TDtmRfpre::frxDtsNmParco, &TDtmRfpre::frxQryPreno};
const DataSets kSums{&TDtmRfpre::frxQryEmpre, &TDtmRfpre::frxQryPreno_Qvt};
const DataSets kPositions{&TDtmRfpre::frxQryEmpre, &TDtmRfpre::frxQryPreno3};
const DataSets kComparative{&TDtmRfpre::frxQryEmpre, &TDtmRfpre::frxCdsRep07};
const DataSets kAccounts{&TDtmRfpre::frxQryEmpre, &TDtmRfpre::frxQryNmAux1};
// The one list without the company's dataset.
const DataSets kRowsAlone{&TDtmRfpre::frxQryPreno};
const DataSets kNetsByBank{&TDtmRfpre::frxQryEmpre, &TDtmRfpre::frxCdsNetoBanco};

using ValueHandler = void (*)(TDtmRfpre&, const QString& name, Variant& value);

// Adds nothing to what the catalogue answers; it gives ObtenerVariable the shape of the other
// handlers.
void Plain(TDtmRfpre& catalogue, const QString& name, Variant& value) {
    catalogue.ObtenerVariable(name, value);
}

// Most reports may also ask about the screen's selection.
void Shared(TDtmRfpre& catalogue, const QString& name, Variant& value) {
    // The catalogue answers first, so that for the two names below the later assignment wins.
    // Screen() throws when no screen is attached, and it is reached only when gInRegPreno is asked
    // for.
    catalogue.ObtenerVariable(name, value);
    if (name == u"gBoMuestraRegQBE") value = catalogue.gBoMuestraRegQBE;
    if (name == u"gInRegPreno") value = catalogue.Screen().TotRegistros();
}

// The plain-text sheet opens its file itself, so it is told where the suite's path really is.
void Sheet(TDtmRfpre& catalogue, const QString& name, Variant& value) {
    // The dates are read again before every variable, so the sheet does not rely on a dataset
    // event having done it.
    catalogue.ReadReportDates();
    catalogue.ObtenerVariable(name, value);
    // Resolve works on the path that ObtenerVariable has just put in value, so this line must come
    // after that call.
    if (name == u"gStDirArchivo") value = catalogue.data.application.paths.Resolve(value.AsString());
}

// One row of the table. The dataset list is referred to, not copied, and functions holds names
// separated by spaces; an empty text means that the report calls none.
struct Binding {
    const char* report;
    const DataSets& dataSets;
    ValueHandler values;
    const char* functions;
};

// To add a report, give it a row here. The compiler checks the dataset list and the handler, but
// report and function names are plain text, so a misspelt one can only show when the program runs.
// Row frxRptRep18, for example, gets the company and payroll datasets, the Shared handler and
// three functions.
const Binding kBindings[] = {
    {"frxRptRpren", kPayroll, Plain, "CalSueBasi CalNomConcTerc CalNomEmpl"},
    {"frxRptRep01", kPayroll, Shared, "CalSueBasi CalNomConc CalNmRep01nom CalNomNive CalNomArbo"},
    {"frxRptRep16", kPayroll, Shared, "CalSueBasi CalNomConc CalNmRep01nom CalNomArbo CalNomCenc"},
    {"frxRptRep26", kPayroll, Shared, "CalSueBasi CalNomCo26 CalNmRep01nom CalNomNive CalNomArbo"},
    {"frxRptRep10", kPayroll, Sheet, ""},
    {"frxRptRep15", kPayroll, Shared, "CalNomConc CalNmRep15nom"},
    {"frxRptRprco", kPayroll, Plain, "CalNomCon1 CalNmRep15nom"},
    {"frxRptRpreA", kWithParameters, Plain, "CalSueBpre CalNomCPre CalRNmPrea CalcularSaldo CalNomConcTerc"},
    {"frxRptRjerar", kPayroll, Shared, "CalSueBasi CalNomCo26 CalNomEmpl CalNomDepe"},
    {"frxRptRep12", kPayroll, Shared, ""},
    {"frxRptRep06", kPayroll, Shared, "CalNmRep06nom CalNomco06"},
    {"frxRptRep11", kPayroll, Shared, "CalNomConc CalNomCcos"},
    {"frxRptRep11_Qvt", kSums, Plain, "CalNomCcos11"},
    {"frxRptRep17", kPayroll, Shared, "CalNomConc CalNomCcos"},
    {"frxRptRep02", kPayroll, Shared, "CalNomConc"},
    {"frxRptRep02_Qvt", kSums, Plain, ""},
    {"frxRptRep02_excel", kPayroll, Shared, "CalNomConc CalNomEmpl"},
    {"frxRptRep20", kPayroll, Shared, "CalNomTnom CalNomConc"},
    {"frxRptRep21", kPositions, Shared, "CalNomConc CalNomNivel"},
    {"frxRptRep25", kPositions, Shared, "CalNomConc CalNomNivel"},
    {"frxRptRep23", kPayroll, Shared, "CalNomEmpl CalNomConc"},
    {"frxRptRep23_excel", kPayroll, Shared, "CalNomConc CalNomEmpl"},
    {"frxRptRep18", kPayroll, Shared, "CalNomEmpl CalNomConc MontoEscrito"},
    {"frxRptRep27", kPayroll, Shared, "CalNomEmpl CalNomConc MontoEscrito CalObsRete"},
    {"frxRptRep24", kPayroll, Shared, "CalDatoCuenta CalNomEmpl CalImprCcos CalNomCcos CalNomConc"},
    {"frxRptRep03", kPayroll, Shared,
     "CalDatosPrinc CalDatConsigna ObtenerSDI CalNomEmpl MontoEscrito CalNomConcTerc CalObsRete NroRegistros SaldoNovedad"},
    {"frxRptRep19", kPayroll, Shared, "CalDatoCuenta CalNomConc CalNomEmpl"},
    {"frxRptRep29", kPayroll, Shared, "CalNomEmpl VerificarEntidad"},
    {"frxRptRep30", kPayroll, Shared, "CalNomEmpl"},
    {"FrxRptRep04", kWithParameters, Shared, "CalNomEmpl CalNomConc CalNomCcos"},
    {"frxRptRep05", kWithParameters, Shared, "CalNomEmpl CalNomConc"},
    {"frxRptRep07", kComparative, Shared, ""},
    {"frxRptRep22", kRowsAlone, Shared, "MontoEscrito CalNomEmpl CalNomConc CalDatoCuenta ValorCheque"},
    {"frxRptRep09", kAccounts, Shared, "CalIngreyEgres CalNomEntidad CalNomEmpl"},
    {"frxRptRep31", kPayroll, Shared, ""},
    {"frxRptRep32", kPayroll, Shared, "CalNomCenc CalNomEmpl"},
    {"frxRptRep33", kNetsByBank, Shared, "CalNomEntid"},
    {"frxRptRep34", kPayroll, Shared, "CalNomConc CalNomCenc CalNomEmpl"},
    {"frxRptRep35", kPayroll, Shared, "CalNomEmpl CalNomCenc"},
    {"frxRptRep36", kPayroll, Shared, "CalNomConc CalNomEmpl"},
};

// Datasets are appended to those the report already has, so binding the same catalogue twice would
// list them twice.
void Bind(TDtmRfpre& catalogue, const Binding& binding) {
    Report& report = catalogue.ReportNamed(binding.report);
    for (const auto dataSet : binding.dataSets) report.DataSets.push_back(&(catalogue.*dataSet));
    // std::ref is needed because bind_front stores copies of its arguments; the handler must see
    // the live catalogue.
    report.OnGetValue = std::bind_front(binding.values, std::ref(catalogue));
    // Skipping empty parts matters for rows with no functions: splitting "" would otherwise give
    // one empty name to declare.
    const QStringList functions = QString(binding.functions).split(u' ', Qt::SkipEmptyParts);
    for (const QString& function : functions) report.AddFunction(DeclarationOf(function));
    // One entry point serves all the script functions; a report that declares none gets no
    // handler.
    if (!functions.isEmpty()) report.OnUserFunction = std::bind_front(&TDtmRfpre::ObtenerFuncion, &catalogue);
}

}  // namespace

void BindReports(TDtmRfpre& catalogue) {
    // Each definition is moved, not copied, so the entry it came from must not be read afterwards.
    for (auto& [name, definition] : definitions::All())
        catalogue.ReportNamed(name).Definition = std::move(definition);
    for (const Binding& binding : kBindings) Bind(catalogue, binding);
    // The template has no handlers; its page header still needs the company.
    catalogue.frxReport1.DataSets = {&catalogue.frxQryEmpre};
}

}  // namespace zolmar::vexora
