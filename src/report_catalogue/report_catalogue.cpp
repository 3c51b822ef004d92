/*
 * Builds the catalogue over the payroll data module, and holds the state its reports share: their
 * own datasets, the date range and the links to the screen. The constructor defines the datasets,
 * then DataModuleCreate opens the working ones and binds the reports. The screen, options and
 * message are attached later, and asking for one that is absent throws.
 */
#include "report_catalogue/report_catalogue.h"

#include "payroll_data/datasets/definitions.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"
#include "report_catalogue/report_bindings.h"
#include "report_catalogue/six_month_comparative.h"

namespace zolmar::vexora {
namespace {

using datasets::Moment, datasets::Real, datasets::Small, datasets::Text;

// pcodempr must be set before opening. The filter on cod_empl belongs to the dataset, not to the
// statement.
DataSetDef CompanyAccounts() {
    return {.name = "QryNmCuent",
            .provider = "DtsPNmCuent",
            .statement = "select  * from nm_cuent\nwhere  cod_empr = :pcodempr",
            .params = {{"pcodempr", FieldType::Integer}},
            .fields = {Small("cod_empr"), Real("cod_empl"), Text("nro_cont", 12), Text("tip_enti", 3),
                       Text("cla_cuen", 10), Text("nro_cuen", 20)},
            .filter = "cod_empl  > 0"};
}

// NO_CCOS is 1 for the entries of no cost centre, which come after the others, as they do in every
// report that the database orders.
DataSetDef CostCentreSums() {
    // There is no provider or statement, so code must add the rows. By the index, cost centre 900
    // with NO_CCOS 0 comes before an entry with NO_CCOS 1, whatever its COD_CCOS.
    return {.name = "QryNmPreno_Qvt",
            .fields = {Real("COD_EMPL"), Small("COD_CONC"), Moment("FEC_ACUM"), Real("CAN_ACUM"),
                       Real("VAL_ACUM"), Small("COD_CCOS"), Small("COD_EMPR"), Text("TIP_CONC", 1),
                       Text("NOM_CONC", 40), Small("NO_CCOS")},
            .indexFieldNames = "NO_CCOS;COD_CCOS;COD_CONC"};
}

DataSetDef NetsByBank() {
    return {.name = "CdsNetoBanco",
            .fields = {Small("COD_ENTI"), Small("COD_SUCU"), Text("TIP_ENTI", 3), Real("COD_EMPL"),
                       Text("NOM_EMPL", 81), Real("NET_PAGO")},
            .indexFieldNames = "COD_ENTI;COD_SUCU;COD_EMPL"};
}

// Turns a missing link into an error the user can read, instead of a null dereference.
template <typename Form>
Form& Available(Form* form) {
    if (!form) throw Error("La pantalla de reportes no está disponible");
    return *form;
}

}  // namespace

TDtmRfpre::TDtmRfpre(TDtmNmPreno& payroll)
    : data(payroll),
      engine(payroll.application),
      QryNmCuent(CompanyAccounts()),
      CdsRep07(ComparativeRows()),
      QryNmPreno_Qvt(CostCentreSums()),
      CdsNetoBanco(NetsByBank()) {
    DataModuleCreate();
}

void TDtmRfpre::DataModuleCreate() {
    engine.PdfAuthor = "Vexora";
    engine.PdfSubject = "Reporte de nómina de Vexora";
    CdsRep07.Open();
    QryNmPreno_Qvt.Open();
    CdsNetoBanco.Open();
    // Both events refresh the range before rows are printed. The handlers capture this, so the
    // catalogue must not be moved.
    frxQryPreno1.OnFirst = frxQryPreno2.OnOpen = [this] { ReadReportDates(); };
    BindReports(*this);
}

// Forgets the links without deleting what they point to; Screen, Options and Message throw from
// here on until they are set again.
void TDtmRfpre::Disconnect() {
    screen_ = nullptr;
    options_ = nullptr;
    message_ = nullptr;
    QryNmCuent.RemoteServer = nullptr;
}

CatalogueScreen& TDtmRfpre::Screen() const {
    return Available(screen_);
}

CatalogueOptions& TDtmRfpre::Options() const {
    return Available(options_);
}

SlipMessage& TDtmRfpre::Message() const {
    return Available(message_);
}

// The same number serves as concept and as accumulator. QryNmParco must already be open for the
// company.
int TDtmRfpre::ConcFactInte() {
    const int interest = data.QryNmParco["cod_inte"].AsInteger();
    OpenWith(data.QryNmConcInt,
             {{"P_COD_EMPR", data.Company()}, {"P_COD_CONC", interest}, {"P_COD_ACUM", interest}});
    return data.QryNmConcInt["COD_CONC"].AsInteger();
}

// The first two names stand for datasets kept under other names in the data module. Any other must
// have a provider; otherwise the result is null.
SClientDataSet* TDtmRfpre::ConverTquery(const QString& name) const {
    if (name == frxQryPreno.UserName) return &data.QryReportes;
    if (name == frxQryPreno3.UserName) return &data.QryNmAux03;
    SClientDataSet* found = data.FindDataSet(Trim(name));
    return found && !found->ProviderName.isEmpty() ? found : nullptr;
}

void TDtmRfpre::ReadReportDates() {
    ReadDate(data.Options().FirstDateText(), gDtFecInic,
             "Fecha Inicial del Reporte Invalida. Por Favor Verifique!!!!");
    ReadDate(data.Options().LastDateText(), gDtFecFina,
             "Fecha Final del Reporte Invalida. Por Favor Verifique!!!!");
}

// A text that is no date leaves the earlier date in place. Each complaint is shown once and
// remembered, because the dates are read many times in one report.
void TDtmRfpre::ReadDate(const QString& text, DateTime& date, const QString& complaint) {
    if (const auto typed = TryStrToDateTime(text)) {
        date = *typed;
    } else if (!complaints_.contains(complaint)) {
        complaints_ << complaint;
        data.application.prompts.ShowError(complaint);
    }
}

}  // namespace zolmar::vexora
