/*
 * Drives a master window over the dataset in dtsFrm: it lists the companies, opens the rows of the
 * chosen one, keeps the labels in step, and runs the export and the audit log. A derived form sets
 * dtsFrm, calls FormCreate, and gets the first rows from cmbEmpresaChange. A choice in a selector
 * stays pending until its handler has succeeded, and CompleteChoice applies what is pending before
 * a command uses the rows. A company with too many rows is opened with a statement that selects
 * none, and emptyStatement_ lets WithheldRows recognise that state.
 */
#include "platform/suite/master_form.h"

#include <QCloseEvent>

#include "platform/runtime/formats.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/text.h"
#include "platform/runtime/wait_cursor.h"
#include "platform/suite/selection_export.h"

namespace zolmar {
namespace {

constexpr const char* kProvider = "DtsPTemporal";
// Keeps the item that a selector had when its choice was last applied.
constexpr const char* kAppliedItem = "appliedItem";

QString FilterCaption(const Criteria& criteria, const SClientDataSet& rows) {
    QStringList labels;
    for (const Condition& condition : criteria.conditions) labels << rows[condition.field].DisplayLabel();
    // Two conditions on one field, such as a lower and an upper bound, name it once.
    labels.removeDuplicates();
    return labels.isEmpty() ? "Sin filtro" : "Filtrado por " + labels.join(", ");
}

}  // namespace

TfrmFormaMaestro::TfrmFormaMaestro(Application& host)
    : MasterControls(host.prompts),
      application(host),
      DCOMCnction(host.NewConnection()),
      CdsGnEmpre({.name = "CdsGnEmpre", .provider = "DtsPGnEmpre"}, DCOMCnction.get()),
      CdsTemporal({.name = "CdsTemporal", .provider = kProvider}, DCOMCnction.get()),
      CdsTmpExpExcel({.name = "CdsTmpExpExcel", .provider = kProvider}, DCOMCnction.get()),
      ZDtstLgFrm(host) {
    // These two do not go through OnCommand, so they get the check for a pending choice here.
    DBQbe1->OnClick = DBNFrm->BeforeRefresh = [this] { CompleteChoice(); };
    OnCommand(Exportar1, [this] { Export(); });
    OnCommand(Salir1, [this] { close(); });
    OnCommand(Filtrar1, [this] { DBQbe1->Execute(); });
    OnCommand(QuitarFiltro1, [this] {
        FinishEditing();
        OpenUnfiltered();
    });
    OnCommand(LogGeneral1, [this] { LogGeneral1Click(); });
    OnCommand(LogGeneral2, [this] { LogGeneral2Click(); });
    OnCommand(LogRegistro2, [this] { LogRegistro2Click(); });
}

TfrmFormaMaestro::~TfrmFormaMaestro() {
    // The dataset outlives the form, so it gets its own handler back; the one installed by
    // FormCreate holds a pointer to this form.
    if (bound_) Rows().BeforeDelete = rowDeleteRule_;
}

void TfrmFormaMaestro::FormCreate() {
    SClientDataSet& rows = Rows();
    DBGFrm->SetDataSet(&rows);
    DBNFrm->SetDataSet(&rows);
    rows.Observe(&CdsTemporal, [this](DataEvent event, Field* field) { Follow(event, field); });
    // The dataset's earlier handler is kept, and BeforeDeleteMaestro still calls it.
    rowDeleteRule_ =
        std::exchange(rows.BeforeDelete, std::bind_front(&TfrmFormaMaestro::BeforeDeleteMaestro, this));
    bound_ = true;
    ZDtstLgFrm.Attach(rows, application.session.gStCodiUsua);
    ListCompanies();
    // Connected after the list is filled and positioned, so that neither step counts as a choice
    // by the user.
    OnChoice(cmbEmpresa, [this] { cmbEmpresaChange(); });
    DBGFrm->setFocus();
}

void TfrmFormaMaestro::ListCompanies() {
    for (CdsGnEmpre.Reopen(); !CdsGnEmpre.Eof(); CdsGnEmpre.Next()) {
        const QString code = CdsGnEmpre["cod_empr"].AsString();
        cmbEmpresa->Add(code + " - " + Trim(CdsGnEmpre["nom_empr"].AsString()), code);
    }
    cmbEmpresa->SetCodigo(QString::number(application.Tag));
}

void TfrmFormaMaestro::cmbEmpresaChange() {
    // Closed first, so that the old company's rows do not stay on screen under the new company's
    // name.
    Rows().Close();
    // With no item selected, the current company stays as it was.
    if (cmbEmpresa->currentIndex() >= 0) application.Tag = StrToInt(cmbEmpresa->Codigo());
    DBQbe1->Empresa = QString::number(application.Tag);
    // The server's functions work for the company that the connection logged in to.
    if (std::exchange(application.session.gStCodiEmpr, DBQbe1->Empresa) != DBQbe1->Empresa)
        DCOMCnction->Close();
    OpenUnfiltered();
}

void TfrmFormaMaestro::OpenUnfiltered() {
    DBQbe1->Inicializar(application.session.gBoUsuaAudi);
    CdsTemporal.SetCommandText("SELECT COUNT(*) AS TOTAL FROM " + Rows().SMainTable +
                               " WHERE COD_EMPR = :PSM_COD_EMPR");
    CdsTemporal.Reopen({application.Tag});
    const int count = companyRows_ = CdsTemporal["TOTAL"].AsInteger();
    // At the default limit, 250,000 rows still open in full, while 250,001 add a condition that no
    // row can meet.
    const QString restriction = count > MostRowsUnfiltered ? " and 1=0 " : "";
    // Recorded before Zquery opens the rows, because the events of that opening reach
    // WithheldRows, which compares against it.
    emptyStatement_ = restriction.isEmpty() ? QString() : DBQbe1->Statement(restriction);
    LblAviso->setText("La empresa tiene " + FormatFloat(u"#,##0", count) +
                      " registros en esta tabla. Se necesita un filtro para verlos: pulse Filtrar (Ctrl+F).");
    DBQbe1->Zquery(restriction);
}

void TfrmFormaMaestro::Follow(DataEvent event, Field* field) {
    // First, so that what a change of state paints never covers what the new row paints.
    if (std::exchange(state_, Rows().State()) != Rows().State()) dtsFrmStateChange();
    // A field means a change of value within the row; without one, only a reset or a move to
    // another row is passed on.
    if (field || event == DataEvent::Reset || event == DataEvent::Scrolled) dtsFrmDataChange(field);
}

void TfrmFormaMaestro::dtsFrmDataChange(Field* field) {
    // A change of value within a row affects neither the count nor the filter.
    if (field) return;
    LblRegistros->setText(QString::number(Rows().RecordCount()));
    LblFiltro->setText(FilterCaption(DBQbe1->CurrentCriteria(), Rows()));
    LblAviso->setVisible(WithheldRows() > 0);
}

int TfrmFormaMaestro::WithheldRows() const {
    // The comparison stops matching once the user's filter gives the dataset another statement.
    // For a company within the limit, emptyStatement_ is empty.
    const bool withheld = Rows().Active() && Rows().CommandText() == emptyStatement_;
    return withheld ? companyRows_ : 0;
}

void TfrmFormaMaestro::BeforeDeleteMaestro(SClientDataSet& rows) {
    // The session's handler runs before the dataset's own, and an exception from it skips the
    // second.
    if (application.session.pBeforeDele) application.session.pBeforeDele(rows);
    if (rowDeleteRule_) rowDeleteRule_(rows);
}

void TfrmFormaMaestro::FinishEditing() {
    if (Rows().Editing()) Rows().FinishEditing();
}

int TfrmFormaMaestro::ExecRemoteFunction(const QString& name, const VariantArray& in, VariantArray& out,
                                         QString& error) {
    return DCOMCnction->AppServer().ExecRemoteFunction(name, in, out, error);
}

void TfrmFormaMaestro::OnCommand(QAction* action, std::function<void()> handler) {
    connect(action, &QAction::triggered, this, Guarded(application.prompts, [=, this] {
                // Leaving is exempt, so that a choice that keeps failing cannot hold the user in
                // the program.
                if (action != Salir1) CompleteChoice();
                handler();
            }));
}

void TfrmFormaMaestro::OnChoice(QComboBox* selector, std::function<void()> apply) {
    selector->setProperty(kAppliedItem, selector->currentIndex());
    connect(selector, &QComboBox::currentIndexChanged, this, [=, this](int item) {
        // Pending edits are posted before the choice is registered. If that fails in a move from
        // item 0 to item 2, the selector returns to 0 and nothing is reopened. If posting works
        // but applying item 2 fails, the selector also returns to 0, and the second CompleteChoice
        // applies that item again, because the rows were closed by the failure.
        const bool free = Guard(application.prompts, [this] { FinishEditing(); });
        if (free) unappliedChoices_[selector] = apply;
        if (free && Guard(application.prompts, [this] { CompleteChoice(); })) {
            selector->setProperty(kAppliedItem, item);
            return;
        }
        // Without the blocker, putting the old item back would run this same handler again.
        const QSignalBlocker silence(selector);
        selector->setCurrentIndex(selector->property(kAppliedItem).toInt());
        if (!free) return;
        try {
            CompleteChoice();
        } catch (const std::exception&) {
            // The user has just been told why; the next command tries again.
        }
    });
}

void TfrmFormaMaestro::CompleteChoice() try {
    // The list is cleared only when every `apply` has succeeded. After a failure they all run
    // again, including those that had worked, so each must bear repetition.
    for (const auto& [selector, apply] : unappliedChoices_) apply();
    unappliedChoices_.clear();
} catch (...) {
    Rows().Close();
    throw;
}

void TfrmFormaMaestro::Export() {
    FinishEditing();
    if (Rows().IsEmpty()) return application.prompts.Inform("No hay registros para exportar", Titulo());
    const auto path = application.prompts.ChooseFileToSave(
        {"Exportar la selección", "Libros (*.xlsx)", Rows().SMainTable + ".xlsx", "xlsx"});
    if (!path) return;

    // Closes the export's dataset on every way out, even an exception, but not before the messages
    // below have read its record count.
    const ScopeExit release([this] { CdsTmpExpExcel.Close(); });
    {
        // The block ends before the messages, so that the wait cursor is gone when they appear.
        const WaitCursor waiting;
        CdsTmpExpExcel.SetCommandText(DBQbe1->StatementOver(BaseStatement));
        CdsTmpExpExcel.Open();
        ExportRows(CdsTmpExpExcel, Rows(), *path);
    }
    const QString done =
        QString("Se exportaron %1 registros a %2").arg(CdsTmpExpExcel.RecordCount()).arg(*path);
    // The base statement's joins can lose rows, and others may have changed the table meanwhile.
    if (CdsTmpExpExcel.RecordCount() == Rows().RecordCount())
        return application.prompts.Inform(done, Titulo());
    application.prompts.Warn(done + QString(", pero la pantalla muestra %1").arg(Rows().RecordCount()),
                             Titulo());
}

void TfrmFormaMaestro::ShowAuditLog(AuditScope scope) {
    FinishEditing();
    // Only the log of the current row needs a row; the other scopes also open over an empty
    // dataset.
    if (scope == AuditScope::CurrentRow && Rows().IsEmpty())
        return application.prompts.Inform("No hay un registro seleccionado", Titulo());
    AuditLogViewer(application, Rows(), scope, WithheldKey(), this).exec();
}

void TfrmFormaMaestro::closeEvent(QCloseEvent* event) {
    // Before FormCreate there may be no dataset to ask, so bound_ is tested first.
    if (!bound_ || !Rows().Editing()) return event->accept();
    const bool leave =
        application.prompts.Confirm("Hay cambios sin guardar. ¿Desea salir sin guardarlos?", Titulo());
    // The window closes only if the user agrees and the cancellation succeeds; after a failure it
    // stays open.
    event->setAccepted(leave && Guard(application.prompts, [this] { Rows().Cancel(); }));
}

}  // namespace zolmar
