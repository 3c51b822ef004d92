// Where the controls of the options form stand: each report on a line, with its options to the right.
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

#include "platform/widgets/icons.h"
#include "report_dispatch/options/option_controls.h"

namespace zolmar::vexora {
namespace {

using Widgets = std::initializer_list<QWidget*>;

constexpr int kLineHeight = 24;

QHBoxLayout* Row(Widgets widgets) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(10);
    for (QWidget* widget : widgets) row->addWidget(widget);
    row->addStretch();
    return row;
}

QLabel* Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    buddy->setAccessibleName(text.trimmed());
    return label;
}

// A group on one line, without its frame and with its title in front.
QWidget* Inline(QGroupBox* group) {
    auto* line = new QWidget;
    const QString title = group->title().trimmed();
    line->setLayout(title.isEmpty() ? Row({group}) : Row({Caption(title, group), group}));
    group->setTitle({});
    group->setStyleSheet("QGroupBox { border: none; margin: 0; padding: 0; }");
    group->layout()->setContentsMargins({});
    group->setFocusProxy(group->findChild<QAbstractButton*>());
    return line;
}

// So that the lines around it stay where they are when it hides.
QWidget* KeepingPlace(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

class ReportLines {
public:
    explicit ReportLines(QWidget* page) : grid_(new QGridLayout(page)) {
        grid_->setHorizontalSpacing(14);
        grid_->setVerticalSpacing(0);
        grid_->setContentsMargins(9, 5, 9, 5);
        grid_->setColumnStretch(1, 1);
    }

    // Reports that share their options stand one under the other, with the options beside them all.
    void Add(Widgets reports, Widgets options = {}) {
        const int first = line_;
        for (QWidget* report : reports) {
            report->setMinimumHeight(kLineHeight);
            grid_->addWidget(report, line_++, 0, Qt::AlignTop);
        }
        if (options.size() > 0) grid_->addLayout(Row(options), first, 1, line_ - first, 1);
    }
    void Finish() { grid_->setRowStretch(line_, 1); }

private:
    QGridLayout* grid_;
    int line_ = 0;
};

QWidget* Scrolling(const QString& name, QWidget* page) {
    auto* area = Named<QScrollArea>(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(page);
    page->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

QWidget* MailPanel(OptionControls& c) {
    auto* lines = new QVBoxLayout(c.PnlDespXEmail);
    lines->setContentsMargins(0, 2, 0, 0);
    lines->setSpacing(3);
    lines->addLayout(Row({c.ChkAgruparConceptosMail, c.ChckBxListados9Bas, c.ChkComFlex}));
    lines->addLayout(Row({c.ChckBxResolver, c.CBMailOutlook}));
    lines->addWidget(Inline(c.RdgAgrupamientoPor));
    return c.PnlDespXEmail;
}

QWidget* ListingsPage(OptionControls& c) {
    auto* page = new QWidget;
    ReportLines lines(page);
    lines.Add({c.ChckBxListados1}, {c.CBAgruparConceptosIdentificacion, c.ChkAgrContratos});
    lines.Add({c.ChckBxListados2, c.ChckBxListados8}, {Inline(c.RdGrpNivel)});
    lines.Add({c.ChckBxListados3}, {Inline(c.RgrOrden), c.ChckBxSueDia});
    lines.Add({c.ChckBxListados10}, {Inline(c.RgpOrdPeriodos)});
    lines.Add({c.ChckBxListados4, c.ChckBxListados5, c.ChckBxListados6});
    lines.Add({c.ChckBxAlfabetico}, {c.ZSDBQbe1, c.ChkAgrupaConcAlfa});
    lines.Add({c.ChkJerarquico}, {c.ChkAgrupaConcJerar});
    lines.Add({c.ChckBxListados7}, {c.CBAgruparConceptosstandar, c.ChckBxListados7Page, c.ChckBxListados7Area,
                                    c.ChckBXPeriodo, KeepingPlace(c.ChckBxListados7Bas)});
    c.PnlDespHonduras->setLayout(Row({c.ChkNroAfilia}));
    lines.Add({c.ChbDespHonduras}, {c.PnlDespHonduras});
    lines.Add({c.ChckBxListados9}, {MailPanel(c)});
    lines.Finish();
    return Scrolling("TbShListados", page);
}

QWidget* ControlPage(OptionControls& c) {
    auto* page = Named<QWidget>("TbSControl");
    c.GrpBxFormas->setLayout(
        Row({c.ChckBxCheques, c.ChckBxConsigna, c.ChckBxDesprendible, c.ChckBxEfectivo}));
    c.GrpBxFormas->layout()->setContentsMargins(6, 3, 6, 3);
    ReportLines lines(page);
    lines.Add({c.ChckBxEmplSinLiqu}, {c.ZSDBQbe4});
    lines.Add({c.ChckBxEmplSinLiquCC}, {c.ChckBxEmplSinLiquCCExcel});
    lines.Add({c.ChckBxControl2, c.ChckBxControl5}, {KeepingPlace(c.GrpBxFormas)});
    lines.Add({c.ChckBxControl3, c.ChckBxControl6});
    lines.Add({c.ChckBxControl4}, {c.ChBCuenBan, c.ChBDcuen});
    lines.Add({c.ChckBxControl7, c.ChckBxControl8});
    lines.Add({c.ChckBxControl9}, {c.EdtTopAltos, Caption("Pagos más altos y ", c.EdtTopAltos), c.EdtTopBajos,
                                   Caption("más bajos", c.EdtTopBajos)});
    lines.Add({c.ChckBxControl10}, {Inline(c.RgpNetoBancoAgrup)});
    lines.Finish();
    return page;
}

QWidget* SummariesGroup(OptionControls& c) {
    auto* group = new QGroupBox("Resumen");
    ReportLines lines(group);
    lines.Add({c.ChckBxResumen01, c.ChckBxResumen02});
    lines.Add({c.ChckBxResumen03}, {c.ChckBxExporExcelRGN});
    lines.Add({c.ChckBxResumen06}, {c.ChckBxExporExcelRGE});
    lines.Add({c.ChckBxResumen04});
    lines.Add({c.ChckBxResumen05, c.ChckBxResumen07}, {c.ZSDBQbe3});
    lines.Add({c.ChckBxSSHonduras});
    lines.Finish();
    return group;
}

QWidget* OtherReportsPage(OptionControls& c) {
    auto* columnar = new QGroupBox("Columnares");
    ReportLines columnarLines(columnar);
    columnarLines.Add({c.ChckBxColumnares1, c.ChckBxColumnares2, c.ChckBxColumnares3});
    columnarLines.Finish();

    auto* payments = new QGroupBox("Cheques/cuentas");
    ReportLines paymentLines(payments);
    paymentLines.Add({c.ChckBxChequesA, c.ChckBxChequesB});
    paymentLines.Add({c.ChckBxEntidades}, {c.ZSDBQbe2});
    paymentLines.Finish();

    auto* page = Named<QWidget>("TbSColumnares");
    auto* grid = new QGridLayout(page);
    grid->addWidget(SummariesGroup(c), 0, 0);
    grid->addWidget(columnar, 0, 1);
    grid->addWidget(payments, 1, 0, 1, 2);
    return page;
}

QLayout* Heading(OptionControls& c) {
    auto* logo = Named<QLabel>("ImgZolmaR");
    logo->setPixmap(IconOf(Icon::Logo).pixmap(32));
    logo->setToolTip("Acerca de ZolmaR");
    QHBoxLayout* row = Row({logo, new QLabel("<big><b>Reportes</b></big>"), new QLabel("NÓMINA")});
    for (QLineEdit* date : {c.Edit2, c.Edit3}) date->setFixedWidth(95);
    for (QWidget* widget : Widgets{Caption("Fecha Inicial", c.Edit2), c.Edit2, c.ZsFecha1,
                                   Caption("Fecha Final", c.Edit3), c.Edit3, c.ZsFecha2})
        row->addWidget(widget);
    return row;
}

QWidget* CommonPanel(OptionControls& c) {
    for (QLineEdit* paper : {c.EdtOrientacion, c.EdtTamano}) paper->setFixedWidth(85);
    auto* texts = new QHBoxLayout;
    for (QWidget* widget : Widgets{Caption("Descripción Reporte ", c.EdtTitulo), c.EdtTitulo,
                                   Caption("Orientación ", c.EdtOrientacion), c.EdtOrientacion,
                                   Caption("Tipo de Papel", c.EdtTamano), c.EdtTamano})
        texts->addWidget(widget);

    c.GrbNomina->setLayout(Row({c.BtnAprobar, c.BtnReversar}));
    c.GrbNomina->layout()->setContentsMargins(6, 4, 6, 4);
    QHBoxLayout* buttons = Row({c.GrbNomina});
    for (QWidget* widget : Widgets{Inline(c.RdGrpSalida), c.SpBReporte, c.BitBtn2}) {
        widget->setFixedHeight(c.SpBReporte->sizeHint().height());
        buttons->addWidget(widget, 0, Qt::AlignBottom);
    }

    auto* panel = Named<QWidget>("Panel1");
    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins({});
    lines->addLayout(texts);
    lines->addLayout(Row({c.ChckBFirmas, c.SpdBttnFirmas, c.ChckBxSalto, c.CBSaldos, c.CBSaldosNega,
                          c.ChkBExcluirProto, c.ChckBxFecAnti}));
    lines->addLayout(buttons);
    return panel;
}

}  // namespace

void LayOutOptions(OptionControls& controls, QWidget& form) {
    controls.PageControl1->addTab(ListingsPage(controls), "&Listados de Nómina");
    controls.PageControl1->addTab(ControlPage(controls), "&Control");
    controls.PageControl1->addTab(OtherReportsPage(controls), "Otros");

    auto* column = new QVBoxLayout(&form);
    column->setContentsMargins(10, 4, 10, 10);
    column->addLayout(Heading(controls));
    column->addWidget(controls.PageControl1, 1);
    column->addWidget(CommonPanel(controls));
    column->addWidget(controls.GaugeCorreo);
    form.resize(880, 610);
}

}  // namespace zolmar::vexora
