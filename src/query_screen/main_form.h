// The module's main form, which the host embeds: the rows of one payroll table for one company.
#pragma once

#include "payroll_data/screen_context.h"
#include "platform/suite/master_form.h"
#include "query_screen/company_change.h"
#include "query_screen/row_events.h"
#include "query_screen/sibling_programs.h"
#include "report_dispatch/report_desk.h"

namespace zolmar {
class TFrmInfoP50;
}

namespace zolmar::vexora {

class TCaptura;

class TFrmNmPreno final : public TfrmFormaMaestro,
                          public ScreenFlags,
                          public ScreenContext,
                          public CatalogueScreen,
                          public DispatchScreen {
public:
    // The data modules are connected to the form while it lives.
    TFrmNmPreno(TDtmNmPreno& data, TDtmGnArbol& trees, TDtmRfpre& catalogue);
    ~TFrmNmPreno() override;

    // The dialogs are made after the form; their buttons work from then on.
    void Connect(TCaptura& lookupDialog, TFrmInfoP50& employeeInfo);
    ReportDesk& Reports() { return *reports_; }

    TZsCmbCodigo* const ComboBox1;
    RecordPanel* const PageControl1;

    int SessionID() const { return application.session.gInSessionID; }
    bool UsuaAudi() const { return application.session.gBoUsuaAudi; }
    // The grid's column of that field; -1 when it has none, or no rows.
    int NumCol(const QString& fieldName) const;
    // Tells where the screen's statement has its ORDER BY.
    void Button1Click();

    // ScreenContext
    SDCOMConnection& Connection() override { return *DCOMCnction; }
    SClientDataSet& ScratchDataSet() override { return CdsTemporal; }
    int TableIndex() const override { return ComboBox1->currentIndex(); }
    QString ScreenCondition(bool replaceAlias) override;
    void ShowManualRecord(bool ticked) override { PageControl1->ChkRegManual->setChecked(ticked); }
    LevelTreeView& LevelTree() override { return *PageControl1->VirtualStringTree1; }
    void VirtualStringTree1DblClick() override { levels_.VirtualStringTree1DblClick(); }

    // CatalogueScreen
    QString CodUsua() const override { return application.session.gStCodiUsua; }
    QString NombProg() const override { return application.session.gStNombProg; }
    int TotRegistros() const override;
    bool ShowsStoredEmployeeCode() const override { return gStZ0000305 == "S"; }
    bool DetailsSalaryCaptions() const override { return TipoEtiquetaSueldo == 1; }
    void XnAsignarRptPreview(ReportEngine& engine) override { engine.Owner = this; }

    // DispatchScreen
    QWidget& Window() override { return *this; }
    QString MessageCaption() const override { return Titulo(); }
    bool UsesCustomerSummaries() const override { return gStDigifQVT == "S"; }
    bool OffersMailTrace() const override { return gBoVerTrazaCorreo; }
    int WithheldRows() const override { return TfrmFormaMaestro::WithheldRows(); }

private:
    void FormCreate();
    void ApplyHostValues();
    void ConnectControls();
    void ReadUser();
    void ComboBox1Change();
    void PageControl1Change();
    void spbPreviewClick(ReportDesk::Output output);

    void cmbEmpresaChange() override;
    void dtsFrmDataChange(Field* field) override;
    void dtsFrmStateChange() override { events_.StateChange(); }
    void LogGeneral1Click() override;
    void LogGeneral2Click() override;
    void LogRegistro2Click() override;
    void GuardSelection();
    Variant WithheldKey() const override;

    TDtmNmPreno& data_;
    TDtmRfpre& catalogue_;
    SClientDataSet& rows_;
    bool gBoVerTrazaCorreo = false;
    LevelChoice levels_;
    CorrectionsMarks marks_;
    RowEvents events_;
    SiblingPrograms siblings_;
    std::unique_ptr<ReportDesk> reports_;
};

}  // namespace zolmar::vexora
