/*
 * Shows the corrections log in a grid with a navigator and a query-by-example button. The
 * constructor builds the widgets and FormCreate gives the button its base statement and company;
 * Execute then opens the rows through that button and runs the dialog. The dataset belongs to the
 * data module and outlives the view, so it is left open here for the caller to close.
 */
#include "query_screen/corrections_view.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>

#include "platform/runtime/named.h"
#include "platform/widgets/data_grid.h"
#include "platform/widgets/navigator.h"

namespace zolmar::vexora {
namespace {

constexpr std::pair<const char*, const char*> kLabels[] = {
    {"FEC_PAGO", "Fecha de Pago"}, {"COD_EMPL", "Identificación"}, {"DtfNomEmpl", "Nombres"},
    {"DtfApeEmpl", "Apellidos"},   {"COD_EMPR", "Código Empresa"}, {"ACT_USUA", "Usuario"},
    {"ACT_HORA", "Fecha"},         {"ACT_ESTA", "Operacion"},
};

}  // namespace

TFrmNmInlog::TFrmNmInlog(TDtmNmPreno& data, QWidget* parent)
    : QDialog(parent), data_(data), ZSDBQbe1(Named<TZSDBQbe>("ZSDBQbe1", data.application.prompts)) {
    setObjectName("FrmNmInlog");
    setWindowTitle("Log de Correcciones Liquidación de Nómina");
    resize(680, 420);
    SClientDataSet& log = *data.DtsNmINlog.DataSet;
    for (const auto& [field, label] : kLabels) log[field].SetLabel(label);

    using enum NavigatorButton;
    auto* navigator =
        new Navigator(data.application.prompts, {First, Prior, Next, Last, Delete, Edit, Post, Cancel});
    // Puts the query button in front of First, at the left end of the bar.
    navigator->insertWidget(navigator->Action(First), ZSDBQbe1);
    navigator->SetDataSet(&log);
    auto* grid = Named<DataGrid>("DBGrdLog", data.application.prompts);
    grid->SetDataSet(&log, {{"FEC_PAGO", 86}, {"COD_EMPL", 79}, {"DtfNomEmpl", 174}, {"DtfApeEmpl", 219}});
    grid->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(navigator);
    layout->addWidget(grid);
    layout->addWidget(buttons);
    grid->setFocus();
    FormCreate();
}

// The statement must be in place before SetDataSet, which takes it as the base to narrow. For
// company 1 the button can then add COD_EMPR = 1 without the base naming a company.
void TFrmNmInlog::FormCreate() {
    data_.QryNmInlog.ClearSQL();
    data_.QryNmInlog.SetCommandText("select * from NM_INLOG");
    ZSDBQbe1->Empresa = QString::number(data_.Company());
    ZSDBQbe1->SetDataSet(&data_.QryNmInlog);
}

void TFrmNmInlog::Execute() {
    // Comes before exec, so if the opening throws, the exception reaches the caller and the dialog
    // is not shown.
    ZSDBQbe1->Zquery();
    exec();
}

// Close, Escape and the window's own close button all end here through reject, so one check covers
// them. Without an edit in progress the dialog closes at once; otherwise it closes only after
// FinishEditing succeeds.
void TFrmNmInlog::done(int result) {
    SClientDataSet& log = data_.QryNmInlog;
    if (!log.Editing() || Guard(data_.application.prompts, [&] { log.FinishEditing(); }))
        QDialog::done(result);
}

}  // namespace zolmar::vexora
