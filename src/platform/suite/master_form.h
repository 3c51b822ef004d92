// The master form, base of a program's main form: one dataset's rows for the chosen company, with
// their filter, their export and their audit log.
#pragma once

#include "platform/suite/application.h"
#include "platform/suite/audit_log_viewer.h"
#include "platform/suite/dataset_log.h"
#include "platform/suite/master_controls.h"

namespace zolmar {

class TfrmFormaMaestro : public MasterControls {
public:
    ~TfrmFormaMaestro() override;

    Application& application;
    const std::unique_ptr<SDCOMConnection> DCOMCnction;
    DataSource dtsFrm;
    SClientDataSet CdsGnEmpre;  // the companies that the user may work in
    SClientDataSet CdsTemporal;
    SClientDataSet CdsTmpExpExcel;
    TZDatasetLog ZDtstLgFrm;

    // What the export selects; the screen's filter is added to it.
    QString BaseStatement;
    // A company with more rows opens empty, until the user gives a filter.
    int MostRowsUnfiltered = 250'000;
    // 1 asks the reports for their detailed salary captions.
    int TipoEtiquetaSueldo = 0;

    void CambiarTamano(int width, int height) { resize(width, height); }
    void CambiarAltura(int height) { resize(width(), height); }
    // The caption of the program's message boxes.
    QString Titulo() const { return windowTitle(); }
    int ExecRemoteFunction(const QString& name, const VariantArray& in, VariantArray& out, QString& error);
    // Posts the row in editing if it was changed, and cancels it otherwise.
    void FinishEditing();
    // The company's rows when there are too many to show without a filter and none has been given;
    // 0 when the screen shows what its filter selects.
    int WithheldRows() const;

protected:
    explicit TfrmFormaMaestro(Application& host);

    // Needs dtsFrm, whose dataset must outlive the form. The rows come with the first cmbEmpresaChange.
    void FormCreate();
    // Makes the selector's company the current one and shows its rows.
    virtual void cmbEmpresaChange();
    // `field` is null when another row has become current.
    virtual void dtsFrmDataChange(Field* field);
    virtual void dtsFrmStateChange() {}
    virtual void LogGeneral1Click() { ShowAuditLog(AuditScope::Everything); }
    virtual void LogGeneral2Click() { ShowAuditLog(AuditScope::Deletions); }
    virtual void LogRegistro2Click() { ShowAuditLog(AuditScope::CurrentRow); }
    // A value of the key field whose rows the audit-log viewers leave out; null for none.
    virtual Variant WithheldKey() const { return {}; }

    // Runs `handler`, guarded, when the action is triggered.
    void OnCommand(QAction* action, std::function<void()> handler);
    // Runs `apply` when another item is chosen. If that fails, the selector goes back and `apply`
    // runs for the item it had, so that the screen is never left half changed. If that fails
    // too, as when the server is away, it runs again before the user's next command.
    void OnChoice(QComboBox* selector, std::function<void()> apply);

    void closeEvent(QCloseEvent* event) override;

private:
    SClientDataSet& Rows() const { return *dtsFrm.DataSet; }
    void ListCompanies();
    void OpenUnfiltered();
    // Runs before anything that would show or use rows. A failure leaves them closed.
    void CompleteChoice();
    void Follow(DataEvent event, Field* field);
    void BeforeDeleteMaestro(SClientDataSet& rows);
    void Export();
    void ShowAuditLog(AuditScope scope);

    SClientDataSet::Event rowDeleteRule_;
    DataSetState state_ = DataSetState::Inactive;
    QString emptyStatement_;  // the one that stands in for too many rows
    int companyRows_ = 0;
    std::map<QComboBox*, std::function<void()>> unappliedChoices_;
    bool bound_ = false;
};

}  // namespace zolmar
