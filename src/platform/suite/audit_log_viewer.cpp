/*
 * Builds a read-only dialog over the GN_LOGDA entries of one table. The constructor composes the
 * statement from the company, the table, the scope and the withheld key, then binds a navigator, a
 * filter, a grid and two text panes to the one entries dataset. The scope is fixed at that moment:
 * moving the audited dataset afterwards does not change which entries are asked for.
 */
#include "platform/suite/audit_log_viewer.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPlainTextEdit>

#include "platform/runtime/named.h"
#include "platform/runtime/sql_text.h"
#include "platform/suite/dataset_log.h"
#include "platform/widgets/data_grid.h"
#include "platform/widgets/navigator.h"
#include "platform/widgets/query_by_example.h"

namespace zolmar {
namespace {

using sql_text::Quote;

QString Caption(AuditScope scope) {
    if (scope == AuditScope::Everything) return "Log General";
    return scope == AuditScope::Deletions ? "Log de Registros Borrados" : "Log del Registro";
}

// Conditions are joined with AND onto the company and table. Text goes through Quote because it is
// placed in the statement itself and not passed as parameters.
QString Statement(int company, const SClientDataSet& audited, AuditScope scope, const Variant& withheldKey) {
    QString where = QString("COD_EMPR = %1 AND NOM_TABL = ").arg(company) + Quote(audited.SMainTable);
    // Must match the word that the dataset log's OperationName writes for a deletion.
    if (scope == AuditScope::Deletions) where += " AND NOM_OPER = 'Borrado'";
    // The audited dataset has to stand on the wanted row now. Its identity is built by the log's
    // own code, so that it compares equal to the stored IDE_REGI.
    if (scope == AuditScope::CurrentRow)
        where += " AND IDE_REGI = " + Quote(TZDatasetLog::RowIdentity(audited));
    // Entries without a key field carry "-" in VAL_LLAV, so they stay in the list.
    if (!withheldKey.IsNull()) where += " AND VAL_LLAV <> " + Quote(withheldKey.AsString());
    return "SELECT ACT_HORA, ACT_USUA, NOM_OPER, VAL_LLAV, DES_CAMB, DES_REGI FROM GN_LOGDA WHERE " + where +
           " ORDER BY ACT_HORA DESC, SEC_LOGD DESC";
}

// The key column takes the caption of the audited dataset's key field; `key` is null when the
// dataset has no such field.
std::vector<FieldDef> EntryFields(const Field* key) {
    return {
        {"ACT_HORA", FieldType::DateTime, 0, "Fecha"},
        {"ACT_USUA", FieldType::Text, 8, "Usuario"},
        {"NOM_OPER", FieldType::Text, 12, "Operación"},
        {"VAL_LLAV", FieldType::Text, 0, key ? key->DisplayLabel() : "Llave", 0, 13},
        {"DES_CAMB", FieldType::Text, 0, "Valores"},
        {"DES_REGI", FieldType::Text, 0, "Registro"},
    };
}

// One of an entry's lists, an item on each line.
QPlainTextEdit* Detail(SClientDataSet& entries, const char* name, const char* field) {
    auto* detail = Named<QPlainTextEdit>(name);
    detail->setReadOnly(true);
    detail->setPlaceholderText(entries[field].DisplayLabel());
    // Runs on every event of the dataset, so the pane follows the current entry. "; " is the
    // separator that the dataset log joins items with: "A: 1; B: 2" shows as two lines. A value
    // that itself contains it is split as well.
    entries.Observe(detail, [&entries, detail, field](DataEvent, Field*) {
        detail->setPlainText(entries[field].AsString().replace("; ", "\n"));
    });
    return detail;
}

}  // namespace

AuditLogViewer::AuditLogViewer(Application& application, const SClientDataSet& audited, AuditScope scope,
                               const Variant& withheldKey, QWidget* parent)
    : QDialog(parent),
      entries_({.name = "CdsGnLogda",
                .provider = "DtsPTemporal",
                .statement = Statement(application.Tag, audited, scope, withheldKey),
                .fields = EntryFields(audited.FindField(application.session.gStCampoLlave))},
               audited.RemoteServer) {
    setObjectName("FrmLogAuditoria");
    setWindowTitle(Caption(scope) + " - " + audited.SMainTable);
    resize(900, 560);

    using enum NavigatorButton;
    auto* navigator = new Navigator(application.prompts, {First, Prior, Next, Last, Refresh});
    auto* filter = Named<TZSDBQbe>("ZSDBQbe1", application.prompts);
    navigator->addWidget(filter);
    auto* grid = Named<DataGrid>("DBGrdAuditoria", application.prompts);
    grid->SetReadOnly(true);
    // The last column is DES_CAMB, the longest text, so it gets the spare width.
    grid->horizontalHeader()->setStretchLastSection(true);
    auto* details = new QHBoxLayout;
    details->addWidget(Detail(entries_, "MemoRegistro", "DES_REGI"));
    details->addWidget(Detail(entries_, "MemoValores", "DES_CAMB"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so it arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(navigator);
    layout->addWidget(grid, 3);
    layout->addLayout(details, 2);
    layout->addWidget(buttons);

    navigator->SetDataSet(&entries_);
    grid->SetDataSet(&entries_, {{"ACT_HORA"}, {"ACT_USUA"}, {"NOM_OPER"}, {"VAL_LLAV"}, {"DES_CAMB"}});
    grid->setFocus();
    filter->SetDataSet(&entries_);
    // Comes last, when the widgets above are already bound to the dataset.
    filter->Zquery();
}

}  // namespace zolmar
