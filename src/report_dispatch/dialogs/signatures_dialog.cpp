/*
 * Shows reports and their signature files in two lists that act as one table, filled from a
 * settings file on construction and written back when the dialog finishes. Row n of both lists
 * belongs to entry n of the report codes, and loading, choosing and saving all depend on that
 * match. Selection and scrolling are mirrored between the lists; a click or the space bar on a
 * report opens the file chooser for its row.
 */
#include "report_dispatch/dialogs/signatures_dialog.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QShortcut>

#include "platform/runtime/ini_file.h"
#include "report_dispatch/dialogs/dialog_parts.h"
#include "report_dispatch/signature_files.h"

namespace zolmar::vexora {
namespace {

// Loading and saving both run over this count, so reports_ must hold at least 37 entries.
constexpr int kListedReports = 37;

// The rows of the two lists correspond by position.
void Follow(QListWidget* leader, QListWidget* follower) {
    // Called once for each direction. The echo ends by itself, because Qt emits neither signal
    // when the row or scroll value is already the one being set.
    QObject::connect(leader, &QListWidget::currentRowChanged, follower,
                     [follower](int row) { follower->setCurrentRow(row); });
    QObject::connect(leader->verticalScrollBar(), &QScrollBar::valueChanged, follower->verticalScrollBar(),
                     &QScrollBar::setValue);
}

}  // namespace

TFmrFirmas::TFmrFirmas(Environment& environment, const ReportCodes& reports, QWidget* parent)
    : QDialog(parent), environment_(environment), reports_(reports) {
    setObjectName("FmrFirmas");
    setWindowTitle("ZolmaR - Nómina - Archivos de Parametros de Firmas");
    LayOut();
    FormShow();
    Follow(LstBxReportes, LstBxFirmas);
    Follow(LstBxFirmas, LstBxReportes);

    const auto choose = Guarded(environment.prompts, [this] { LstBxReportesClick(); });
    connect(LstBxReportes, &QListWidget::itemClicked, this, choose);
    new QShortcut(Qt::Key_Space, LstBxReportes, this, choose, Qt::WidgetShortcut);
}

// Qt sends accept, reject and the closing of a visible window through this method, so one override
// covers them all.
void TFmrFirmas::done(int result) {
    Guard(environment_.prompts, [this] { FormClose(); });
    QDialog::done(result);
}

void TFmrFirmas::LayOut() {
    for (QListWidget* list : {LstBxReportes, LstBxFirmas}) {
        list->setFrameShape(QFrame::NoFrame);
        list->setAlternatingRowColors(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The right list's bar scrolls both, through Follow.
    LstBxReportes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cuts long paths at the front, so the file name stays readable.
    LstBxFirmas->setTextElideMode(Qt::ElideLeft);
    auto* leave = Named<QPushButton>("BitBtn2", "&Salir  ");
    connect(leave, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(InBold(new QLabel("Reportes")), 0, 0);
    grid->addWidget(InBold(new QLabel("Archivo Firmas")), 0, 1);
    grid->addWidget(LstBxReportes, 1, 0);
    grid->addWidget(LstBxFirmas, 1, 1);
    grid->addLayout(ButtonRow({leave}), 2, 0, 1, 2);
    resize(720, 400);
}

void TFmrFirmas::FormShow() {
    const IniFile settings(SignatureSettingsPath(environment_.paths));
    for (int row = 0; row < kListedReports; ++row) {
        const TRegReporte& report = reports_[row];
        const QString title = settings.ReadString(report.lStNombre, kSignatureTitleKey);
        // A title missing from the settings falls back to the report's description, which
        // FormClose then stores as the title.
        LstBxReportes->addItem(title.isEmpty() ? report.lStDescripcion : title);
        LstBxFirmas->addItem(settings.ReadString(report.lStNombre, kSignatureFileKey, "*"));
    }
}

void TFmrFirmas::FormClose() {
    IniFile settings(SignatureSettingsPath(environment_.paths));
    for (int row = 0; row < kListedReports; ++row) {
        settings.WriteString(reports_[row].lStNombre, kSignatureTitleKey, LstBxReportes->item(row)->text());
        settings.WriteString(reports_[row].lStNombre, kSignatureFileKey, LstBxFirmas->item(row)->text());
    }
    settings.Save();
}

void TFmrFirmas::LstBxReportesClick() {
    QListWidgetItem* file = LstBxFirmas->item(LstBxReportes->currentRow());
    // With no current row, currentRow is -1 and item returns null.
    if (!file) return;
    FileRequest request;
    request.filter = "Archivos Rtf (*.rtf);;Archivos texto (*.txt)";
    if (const auto chosen = environment_.prompts.ChooseFileToOpen(request)) file->setText(*chosen);
}

}  // namespace zolmar::vexora
