#include "query_screen/main_form.h"

#include <QCoreApplication>

#include "platform/runtime/formats.h"
#include "platform/runtime/named.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"
#include "platform/suite/employee_info_form.h"
#include "query_screen/base_statement.h"
#include "query_screen/code_lookups.h"
#include "query_screen/selection_deletion.h"
#include "report_dispatch/query_builder.h"

namespace zolmar::vexora {
namespace {

// The selector's item for the host's first parameter.
int TableIndexOf(const QString& letter) {
    if (letter.isEmpty() || letter.startsWith(u'P')) return 0;
    return letter.startsWith(u'A') ? 1 : 2;
}

}  // namespace

TFrmNmPreno::TFrmNmPreno(TDtmNmPreno& data, TDtmGnArbol& trees, TDtmRfpre& catalogue)
    : TfrmFormaMaestro(data.application),
      ComboBox1(Named<TZsCmbCodigo>("ComboBox1")),
      PageControl1(new RecordPanel(application, data.QryNmPreno)),
      data_(data),
      catalogue_(catalogue),
      rows_(data.QryNmPreno),
      levels_(data, *PageControl1),
      marks_(data, *PageControl1),
      events_(data, *PageControl1, levels_, marks_),
      siblings_(*this, *PageControl1, rows_) {
    setObjectName("FrmNmPreno");
    ComboBox1->addItems({"PRENOMINA", "ACUMULADOS", "HISTORICO"});
    AddSelector("&Tabla", ComboBox1);
    SetRecordPanel(PageControl1);
    data.Connect(*this, trees);
    catalogue.Connect(*this);
    try {
        FormCreate();
    } catch (...) {
        catalogue.Disconnect();
        data.Disconnect();
        throw;
    }
}

TFrmNmPreno::~TFrmNmPreno() {
    // An edit that loses the focus in a window still shown would hand in its value.
    hide();
    reports_.reset();
    catalogue_.Disconnect();
    data_.Disconnect();
}

void TFrmNmPreno::FormCreate() {
    reports_ = std::make_unique<ReportDesk>(data_, catalogue_, *this);
    {
        rows_.AutoCalcFields = false;
        const ScopeExit calculate([this] { rows_.AutoCalcFields = true; });
        ApplyHostValues();
        dtsFrm.DataSet = &rows_;
        DBQbe1->SetDataSet(&rows_);
        TfrmFormaMaestro::FormCreate();
        PageControl1->ZNtCodEmpl->Usuario = CodUsua();
        ComboBox1Change();
    }
    ConnectControls();
    ReadUser();
}

void TFrmNmPreno::ApplyHostValues() {
    Session& session = application.session;
    const QStringList values = session.gSlParams.value_or(QStringList());
    gBoVerTrazaCorreo = session.gSlParamTiene("TRAZA_CORREO");
    setWindowTitle("ORVESTA - Nómina - " + values.value(2, "PreNomina"));
    session.gStCampoLlave = "cod_empl";
    session.gStNombProg = values.value(1, "ZNmPreno");
    session.gByParametro = static_cast<quint8>(QCoreApplication::arguments().size() - 1);
    ComboBox1->setCurrentIndex(TableIndexOf(values.value(0)));
    // The user stays on a table that the host chose.
    ComboBox1->setEnabled(values.isEmpty());
}

void TFrmNmPreno::ConnectControls() {
    OnChoice(ComboBox1, [this] { ComboBox1Change(); });
    OnCommand(BorrarSeleccion1, [this] { BtnLogBorRegistro(data_, *this); });
    // What refuses the deletion is said before the question, as it is for a selection.
    DBNFrm->BeforeDelete = [this] { data_.guards.RequireDeletable(); };
    OnCommand(Imprimir1, [this] { spbPreviewClick(ReportDesk::Output::Print); });
    OnCommand(Imprimir3, [this] { spbPreviewClick(ReportDesk::Output::Preview); });
    // The pages also change while they are taken down, when the form's parts are gone.
    connect(PageControl1, &QTabWidget::currentChanged, &levels_,
            Guarded(application.prompts, [this] { PageControl1Change(); }));
    CdsTmpExpExcel.BeforeOpen = [](SClientDataSet& rows) {
        rows.SetCommandText(ExpandExportMarkers(rows.CommandText()));
    };
    DBGFrm->Model()->CanEdit = [this](const Field& field) {
        return IsUserEditable(field) &&
               (field.FieldName() != "COD_EMPL" || rows_.State() == DataSetState::Insert);
    };
}

void TFrmNmPreno::Connect(TCaptura& lookupDialog, TFrmInfoP50& employeeInfo) {
    ConnectLookups(*this, *PageControl1, lookupDialog);
    connect(PageControl1->SpdBttnInfoEmpl, &QToolButton::clicked, &employeeInfo,
            Guarded(application.prompts, [this, &employeeInfo] {
                if (!rows_["COD_EMPL"].IsNull())
                    employeeInfo.Execute(*DCOMCnction, application.Tag, rows_["COD_EMPL"].AsFloat());
            }));
}

void TFrmNmPreno::ReadUser() {
    OpenWith(data_.QryGnUsuar, {{"codusua", CodUsua()}});
    data_.QryGnPsegu.Reopen();
    data_.gBoPerMous = data_.QryGnPsegu["PER_MOUS"].AsString() == "S";
    data_.QryGnPsegu.Close();
}

void TFrmNmPreno::ComboBox1Change() {
    rows_.Close();
    rows_.ClearSQL();
    if (TableIndex() >= 0) {
        rows_.SMainTable = TableOfIndex(TableIndex()).name;
        data_.gTablaUsadaA = TableOfIndex(TableIndex()).letter;
    }
    rows_.SetCommandText(OrderedScreenStatement(rows_.SMainTable));
    BaseStatement = BaseStatementOver(rows_.SMainTable, ShowsStoredEmployeeCode());
    DBQbe1->SetDataSet(&rows_);
    DBQbe1->Inicializar(UsuaAudi());
    cmbEmpresaChange();
}

void TFrmNmPreno::cmbEmpresaChange() {
    // The same code may be someone else's in another company.
    marks_.gLstLog.clear();
    LevelTree().Empty();
    // Nothing is shown until the company's currency and columns are known.
    const ControlsPause frozen(rows_);
    TfrmFormaMaestro::cmbEmpresaChange();
    OpenCompanyLists(data_);
    siblings_.BindLabels();
    ReadCompanySettings(data_, catalogue_, *this);
    PageControl1->ShowBalances(data_.gBoDigRuv);
}

void TFrmNmPreno::dtsFrmDataChange(Field* field) {
    TfrmFormaMaestro::dtsFrmDataChange(field);
    events_.DataChange(field);
}

void TFrmNmPreno::PageControl1Change() {
    if (PageControl1->currentWidget() == PageControl1->TbSNiveles) data_.guards.QryNmPrenoAfterScroll();
}

void TFrmNmPreno::spbPreviewClick(ReportDesk::Output output) {
    // The reports read the table, so they would miss what is still being typed.
    FinishEditing();
    reports_->ManejoReporte(output);
}

void TFrmNmPreno::GuardSelection() {
    FinishEditing();
    VerificarPermisoMovimiento(data_);
}

void TFrmNmPreno::LogGeneral1Click() {
    GuardSelection();
    TfrmFormaMaestro::LogGeneral1Click();
}

void TFrmNmPreno::LogGeneral2Click() {
    GuardSelection();
    TfrmFormaMaestro::LogGeneral2Click();
}

void TFrmNmPreno::LogRegistro2Click() {
    FinishEditing();
    const int chosen = rows_.Position();
    VerificarPermisoMovimiento(data_);
    // The guard ends on the last row, whose log is not the one asked for.
    if (rows_.Position() != chosen) rows_.MoveTo(chosen);
    TfrmFormaMaestro::LogRegistro2Click();
}

Variant TFrmNmPreno::WithheldKey() const {
    return data_.gBoPerMous ? data_.QryGnUsuar["cod_empl"].Value() : Variant();
}

QString TFrmNmPreno::ScreenCondition(bool replaceAlias) {
    return ScreenConditionOf(data_, replaceAlias);
}

int TFrmNmPreno::TotRegistros() const {
    return StrToInt(LblRegistros->text());
}

int TFrmNmPreno::NumCol(const QString& fieldName) const {
    const DataSetModel& grid = *DBGFrm->Model();
    for (int column = 0; !rows_.IsEmpty() && column < grid.columnCount(); ++column)
        if (SameText(grid.FieldAt(column)->FieldName(), fieldName)) return column;
    return -1;
}

void TFrmNmPreno::Button1Click() {
    application.prompts.Inform(QString::number(sql_text::IndexOf(rows_.CommandText(), "ORDER BY")));
}

}  // namespace zolmar::vexora
