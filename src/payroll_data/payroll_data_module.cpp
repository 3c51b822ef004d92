/*
 * Sets up the payroll data module, joins dataset events to the collaborators that handle them, and
 * holds pointers to the screen, the report options and the trees. Construction prepares statements
 * and handlers without those neighbours; Connect supplies them later and Disconnect takes them
 * away. In between, Screen, Options and Trees hand them out, and outside that time they throw
 * instead of following a null pointer.
 */
#include "payroll_data/payroll_data_module.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

template <typename Neighbour>
Neighbour& Connected(Neighbour* neighbour) {
    if (!neighbour) throw Error("La pantalla de nómina no está disponible");
    return *neighbour;
}

template <typename Owner>
SClientDataSet::Event Handler(Owner& owner, void (Owner::*handle)()) {
    // The collaborator is captured by reference, so it must outlive any event that can still reach
    // it. The dataset passed in is ignored.
    return [&owner, handle](SClientDataSet&) { (owner.*handle)(); };
}

}  // namespace

TDtmNmPreno::TDtmNmPreno(Application& host) : application(host) {
    DtmNmPrenoCreate();
}

void TDtmNmPreno::DtmNmPrenoCreate() {
    QryNmPreno.SetCommandText(OrderedScreenStatement(QryNmPreno.SMainTable));
    gRegReporte = CargarCatalogoReportes();
    gStCodUsuaAux = application.session.gStCodiUsua;
    // Taken before a report can replace these statements; saved later, the text to restore might
    // already be a report's.
    gStQryHicar = QryNmHicar.CommandText();
    gStQryHvint = QryBiHvint.CommandText();
    AttachEvents();
}

void TDtmNmPreno::AttachEvents() {
    QryNmPreno.BeforeOpen = Handler(guards, &RowGuards::QryNmPrenoBeforeOpen);
    QryNmPreno.OnNewRecord = Handler(guards, &RowGuards::QryNmPrenoNewRecord);
    QryNmPreno.BeforeEdit = Handler(guards, &RowGuards::QryNmPrenoBeforeEdit);
    QryNmPreno.AfterEdit = Handler(guards, &RowGuards::QryNmPrenoAfterEdit);
    QryNmPreno.BeforePost = Handler(guards, &RowGuards::QryNmPrenoBeforePost);
    QryNmPreno.AfterCancel = Handler(guards, &RowGuards::QryNmPrenoAfterCancel);
    QryNmPreno.BeforeDelete = Handler(guards, &RowGuards::QryNmPrenoBeforeDelete);
    QryNmPreno.AfterScroll = Handler(guards, &RowGuards::QryNmPrenoAfterScroll);
    names.AttachToRow();
    validation.AttachRules();

    QryNmInlog.OnCalcFields = Handler(log, &CorrectionsLog::QryNmInlogCalcFields);
    QryReportes.AfterOpen = Handler(counters, &Counters::QryReportesAfterOpen);
    QryReportes.AfterScroll = Handler(counters, &Counters::QryReportesAfterScroll);
    QryReportePDF.AfterScroll = Handler(paySlipTotals, &PaySlipTotals::QryReportePDFAfterScroll);
    QryReportePDF.AfterClose = Handler(paySlipTotals, &PaySlipTotals::QryReportePDFAfterClose);
}

void TDtmNmPreno::Connect(ScreenContext& screen, TDtmGnArbol& trees) {
    screen_ = &screen;
    trees_ = &trees;
    // The datasets hold only the address of the screen's connection, so it has to live until
    // Disconnect clears it.
    for (const auto& dataSet : DataSets()) dataSet->RemoteServer = &screen.Connection();
}

void TDtmNmPreno::Connect(ReportOptions& options) {
    options_ = &options;
}

void TDtmNmPreno::Disconnect() {
    screen_ = nullptr;
    options_ = nullptr;
    trees_ = nullptr;
    for (const auto& dataSet : DataSets()) dataSet->RemoteServer = nullptr;
}

ScreenContext& TDtmNmPreno::Screen() const {
    return Connected(screen_);
}

ReportOptions& TDtmNmPreno::Options() const {
    return Connected(options_);
}

TDtmGnArbol& TDtmNmPreno::Trees() const {
    return Connected(trees_);
}

QString TDtmNmPreno::VerDigiFlags(const QString& code) {
    // The country and COD_DIFL are read from the company's row first, as the flag is looked up by
    // both besides its code. A failure here passes on unchanged; only the second query's errors
    // name the flag.
    SClientDataSet& company = Screen().ScratchDataSet();
    OpenStatement(company, "SELECT PAI_EMPR, COD_DIFL  FROM GN_EMPRE WHERE COD_EMPR = :PCODEMPR ",
                  {{"PCODEMPR", Company()}});
    try {
        OpenWith(QryGnDigif, {{"P_COD_VARI", code},
                              {"P_PAI_VARI", company["PAI_EMPR"].AsInteger()},
                              {"P_EMP_VARI", company["COD_DIFL"].AsInteger()}});
        // No row gives "0", but a row with a blank value gives an empty text.
        return QryGnDigif.IsEmpty() ? "0" : Trim(QryGnDigif["VAL_VARI"].AsString());
    } catch (const std::exception& error) {
        throw Error("Error leyendo DIGIFLAG " + sql_text::Quote(code) + ": " + MessageOf(error));
    }
}

int TDtmNmPreno::ConsultarPaisEmpr() const {
    // Unlike VerDigiFlags, this runs no statement of its own and needs QryEmpresa to be open.
    return QryEmpresa["PAI_EMPR"].AsInteger();
}

void TDtmNmPreno::TablaUsada(QString& caption) const {
    for (const PayrollTable& table : kPayrollTables)
        if (table.letter == gTablaUsadaA) caption = table.caption;
}

}  // namespace zolmar::vexora
