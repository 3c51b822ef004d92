#include "query_screen/record_panel.h"

#include <QAction>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/runtime/formats.h"
#include "platform/runtime/named.h"

namespace zolmar::vexora {
namespace {

// What sets a field's controls apart. An edit without a name of its own is "DBE" and its field's.
struct FieldControls {
    QString field;
    QString edit;
    QString label;
    QString lookup;
    QString nameField;  // shown beside the code
    QString caption;    // in place of the field's label
};

FieldControls ControlsOf(const QString& field) {
    static const FieldControls kControls[] = {
        {"COD_EMPL", "DBECodEmpl", "Label1", "ZPField2"},
        {"NRO_CONT", "", "Label18"},
        {"DtfApeEmpl", "DBEdit16"},
        {"DtfNomEmpl", "DBEDtfNomEmpl"},
        {"DtfCodInte", "DBEDtfCodInte"},
        {"COD_CONC", "", "Label7", "ZPFNmConce", "DtfNomConc"},
        {"SEC_CONC", "", "Label8"},
        {"VAL_ACUM", "", "Label15"},
        {"VAL_RES7", "DBEdit19", "Label41"},
        {"VAL_RES8", "DBEdit20", "Label42"},
        {"COD_CENP", "", "LblCentroTrabajo", "ZPFNmCentp", "DtfCenPago"},
        {"COD_CCOS", "", "LblCentroCosto", "ZPFGnCcost", "DtfCenCosto"},
        {"COD_TNOM", "", "LblClaseNomina", "ZPFNmTnomi", "DtfClaNomi"},
        {"COD_CARG", "", "Lblcodcarg", "ZPFCodCarg", "DtfNmbCarg"},
        {"DtfCodNive", "", "LblCodNive", "", "DtfNmbNive", "Nivel de Cargo"},
        {"COD_GPRO", "", "Lblcodgpro", "ZPFCodGpro", "DtfNmbGpro"},
        {"COD_TERC", "", "LblCodTerc", "ZPFCodTerc", "DtfNmbTerc"},
        {"COD_ARBO", "", "Label5", "", "", " Arbol"},
    };
    if (field.startsWith("COD_NIV")) return {.field = field, .nameField = "DtfNmbNiv" + field.right(1)};
    const auto found = std::ranges::find(kControls, field, &FieldControls::field);
    return found == std::end(kControls) ? FieldControls{field} : *found;
}

constexpr int kSpacing = 4;
constexpr int kCodeWidth = 82;
constexpr int kLevelCodeWidth = 40;
constexpr int kAmountLine = 2;
const QColor kReadOnlyBackground(0xF4F4F4);
// The narrowest the panel gets: as wide as the screen's tool bars, so that the window never hides
// them. Small screens are wider.
constexpr int kNarrowestPanel = 1120;
constexpr int kLeastTreeWidth = 240;

// As long a name as the suite's tables hold in practice, in capitals, also a third party's, which is
// a company's. Any longer, and the record would not fit a screen of 1366 without scrolling.
QString WidestName(const QString& field) {
    static const QHash<QString, int> kLetters{{"DtfApeEmpl", 26}, {"DtfNomEmpl", 21}, {"DtfNomConc", 28}};
    return QString(kLetters.value(field, 30), u'E');
}
const QString kWidestAmount = "$ 999.999.999,99";

// The widest value that an edit of the field must show whole.
QString WidestValue(const Field& field) {
    static const QHash<QString, QString> kOwnWidths{
        {"ACT_HORA", "00/00/0000 00:00:00"},
        {"ACT_USUA", QString(10, u'N')},
        {"ROW_GUID", "00000000-0000-0000-0000-000000000000"},
        {"OBS_ERVA", QString(34, u'N')},
        // A payroll's number of the year and month, and counts of days.
        {"RMT_NOMI", "999999"},
        {"PER_ACUM", "999999"},
        {"MES_ACUM", "999999"},
        {"NUM_DIAS", "999999"},
        {"NUM_DIAR", "999999"},
    };
    if (const auto own = kOwnWidths.constFind(field.FieldName()); own != kOwnWidths.cend()) return *own;
    if (field.Is(FieldDef::Money)) return kWidestAmount;
    if (field.Type() == FieldType::DateTime) return "00/00/0000";
    if (field.Type() == FieldType::Integer || field.Type() == FieldType::Float) return "99999999";
    return "NNN";
}

// Lets the layout, not the style's hint, share out the width above what the widest value needs.
void MakeElastic(QLineEdit& edit, const QString& widest) {
    // The style's hint is seventeen x wide, with the frame and margins around them.
    const int chrome = edit.sizeHint().width() - 17 * edit.fontMetrics().horizontalAdvance(u'x');
    edit.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    edit.setMinimumWidth(edit.fontMetrics().horizontalAdvance(widest) + chrome);
}

// Scrolls sideways when the window is narrower than the values of its page need, and is just as
// high as the page with the scroll bar it then shows.
class SidewaysScroll : public QScrollArea {
public:
    explicit SidewaysScroll(QWidget* page) {
        setWidget(page);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QSize sizeHint() const override { return {widget()->sizeHint().width(), Height()}; }
    QSize minimumSizeHint() const override {
        return {std::min(widget()->minimumSizeHint().width(), kNarrowestPanel), Height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const bool hadBar = NeedsBar();
        QScrollArea::resizeEvent(event);
        if (NeedsBar() != hadBar) updateGeometry();
    }

private:
    bool NeedsBar() const { return width() < widget()->minimumSizeHint().width(); }
    int Height() const {
        return widget()->minimumSizeHint().height() +
               (NeedsBar() ? horizontalScrollBar()->sizeHint().height() : 0);
    }
};

void OpenWithF4(QWidget& edit, QToolButton& button) {
    edit.addAction(QString(), Qt::Key_F4, &button, &QToolButton::click)
        ->setShortcutContext(Qt::WidgetShortcut);
    edit.setToolTip("F4 abre la lista");
}

void Tighten(QLayout& layout) {
    layout.setSpacing(kSpacing);
    layout.setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
}

}  // namespace

bool IsUserEditable(const Field& field) {
    static const QStringList kWrittenByProgram{"COD_EMPR", "ROW_GUID", "ACT_USUA", "ACT_HORA", "ACT_ESTA",
                                               "EST_LOGA", "IND_PR12", "FEC_RES4", "STR_RES5"};
    return !field.Is(FieldDef::Calculated) && !kWrittenByProgram.contains(field.FieldName());
}

void Paint(QLineEdit& edit, const QColor& background, const QColor& text) {
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    edit.setPalette(palette);
}

RecordPanel::RecordPanel(Environment& environment, SClientDataSet& row)
    : TshInfoBasic(Named<QWidget>("TshInfoBasic")),
      TbSNiveles(Named<QWidget>("TbSNiveles")),
      ZNtCodEmpl(Named<TZNotas>("ZNtCodEmpl", environment, row)),
      SpdBttnInfoEmpl(IconButton("SpdBttnInfoEmpl", Icon::Person, "Información del Empleado")),
      SpdBttnInsertaLog(IconButton("SpdBttnInsertaLog", Icon::LogAdd, "Inserta Log de Correcciones")),
      SpdBttnBorrarLog(IconButton("SpdBttnBorrarLog", Icon::LogRemove, "Borrar Log Corrección")),
      SpdBttnConsultaLog(IconButton("SpdBttnConsultaLog", Icon::Log, "Consultar Log")),
      ChkRegManual(Named<QCheckBox>("ChkRegManual", "Registro Manual")),
      LblLinkNomina(Named<QLabel>("LblLinkNomina", "LIQUIDACION DE NOMINA")),
      ZNivel1(Named<TZNivel>("ZNivel1", environment.prompts)),
      VirtualStringTree1(Named<LevelTreeView>("VirtualStringTree1", environment.prompts)),
      prompts_(environment.prompts),
      row_(row) {
    setObjectName("PageControl1");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row["DtfSigValAcum"].DisplayFormat = "#,##0.00";
    addTab(new SidewaysScroll(TshInfoBasic), "&Información Básica");
    addTab(new SidewaysScroll(TbSNiveles), "&Clasificación");
    setCornerWidget(EmployeeButtons(), Qt::TopRightCorner);
    BuildBasicPage();
    BuildLevelsPage();
}

void RecordPanel::BuildBasicPage() {
    auto* page = new QGridLayout(TshInfoBasic);
    Tighten(*page);
    page->addWidget(EmployeeBox(), 0, 0, 1, 3);
    auto* amounts = new QGroupBox("Concepto y valores");
    auto* period = new QGroupBox("Período");
    auto* place = new QGroupBox("Ubicación");
    for (int column = 0; QGroupBox * box : {amounts, period, place}) {
        page->addWidget(box, 1, column);
        page->setColumnStretch(column++, box == period ? 10 : 11);
    }

    amounts_ = LayOut(amounts, {{"COD_CONC"},
                                {"SEC_CONC", "COD_ACUM"},
                                {"VAL_ACUM", "CAN_ACUM"},
                                {"NUM_CUOT", "DtfSigValAcum"},
                                {"VAL_TOTA", "VAL_REAL"},
                                {"VAL_RES7", "VAL_RES8"},
                                {"OBS_ERVA"}});
    QGridLayout* dates = LayOut(period, {{"FEC_ACUM", "PER_ACUM"},
                                         {"FEC_INIC", "MES_ACUM"},
                                         {"FEC_FINA", "RMT_NOMI"},
                                         {"TIP_NOMI", "NUM_DIAS"},
                                         {"TIP_SALA", "NUM_DIAR"}});
    LayOut(
        place,
        {{"COD_CENP"}, {"COD_CCOS"}, {"COD_TNOM"}, {"COD_CARG"}, {"DtfCodNive"}, {"COD_GPRO"}, {"COD_TERC"}});

    // It only tells what the row holds.
    ChkRegManual->setAttribute(Qt::WA_TransparentForMouseEvents);
    ChkRegManual->setFocusPolicy(Qt::NoFocus);
    LblLinkNomina->setFrameShape(QFrame::StyledPanel);
    LblLinkNomina->setAlignment(Qt::AlignCenter);
    LblLinkNomina->setCursor(Qt::PointingHandCursor);
    LblLinkNomina->setMargin(3);
    const int line = dates->rowCount();
    ChkRegManual->setMinimumHeight(Edit("FEC_ACUM").sizeHint().height());
    dates->addWidget(ChkRegManual, line, 0, 1, 4);
    dates->addWidget(LblLinkNomina, line + 1, 0, 1, 4);
}

QWidget* RecordPanel::EmployeeBox() {
    auto* box = new QWidget(TshInfoBasic);
    auto* line = new QHBoxLayout(box);
    Tighten(*line);
    const std::pair<const char*, int> fields[] = {
        {"COD_EMPL", 3}, {"NRO_CONT", 2}, {"DtfApeEmpl", 5}, {"DtfNomEmpl", 5}, {"DtfCodInte", 2}};
    for (const auto& [field, share] : fields) {
        line->addWidget(NewLabel(field));
        const bool name = QStringList{"DtfApeEmpl", "DtfNomEmpl"}.contains(field);
        line->addWidget(NewEdit(field, name ? WidestName(field) : QString()), share);
        if (TZPField* lookup = NewLookup(field)) line->addWidget(lookup);
        line->addSpacing(kSpacing);
    }
    return box;
}

// Beside the tabs, where no scrolling of a page can hide them.
QWidget* RecordPanel::EmployeeButtons() {
    auto* buttons = new QWidget;
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, kSpacing, 0);
    line->setSpacing(kSpacing);
    for (QToolButton* button : std::initializer_list<QToolButton*>{
             SpdBttnInfoEmpl, ZNtCodEmpl, SpdBttnInsertaLog, SpdBttnBorrarLog, SpdBttnConsultaLog})
        line->addWidget(button);
    return buttons;
}

void RecordPanel::BuildLevelsPage() {
    auto* levels = new QWidget;
    auto* others = Named<QTabWidget>("PgcOtrosCampos");
    auto* page = new QHBoxLayout(TbSNiveles);
    Tighten(*page);
    VirtualStringTree1->setMinimumWidth(kLeastTreeWidth);
    page->addWidget(VirtualStringTree1, 6);
    page->addWidget(levels, 7);
    page->addWidget(others, 10);

    QGridLayout* codes = LayOut(levels, {{"COD_ARBO", "IDE_ARBO"},
                                         {"RMT_NIVE"},
                                         {"COD_NIV1"},
                                         {"COD_NIV2"},
                                         {"COD_NIV3"},
                                         {"COD_NIV4"},
                                         {"COD_NIV5"},
                                         {"COD_NIV6"},
                                         {"COD_NIV7"}});
    codes->addWidget(&Edit("RMT_NIVE"), 1, 1);
    codes->addWidget(ZNivel1, 1, 2, Qt::AlignLeft);
    OpenWithF4(Edit("RMT_NIVE"), *ZNivel1);

    const std::pair<const char*, Lines> pages[] = {
        {"Indicadores",
         {{"IND_PRO1", "IND_PRO9"},
          {"IND_PRO2", "IND_PR10"},
          {"IND_PRO3", "IND_PR11"},
          {"IND_PRO4", "IND_PR13"},
          {"IND_PRO5", "IND_PR14"},
          {"IND_PRO6", "IND_PR15"},
          {"IND_PRO7", "IND_PRO8"}}},
        {"Documentos y fechas",
         {{"STR_RES1", "FEC_RES1"},
          {"STR_RES2", "FEC_RES2"},
          {"STR_RES3", "FEC_RES3"},
          {"STR_RES4", "FEC_RES5"},
          {"STR_RES6", "FEC_RES6"},
          {"STR_RES7", "FEC_RES7"},
          {"STR_RES8", "FEC_RES8"}}},
        {"Valores reservados",
         {{"VAL_RES1", "VAL_RES4"}, {"VAL_RES2", "VAL_RES5"}, {"VAL_RES3", "VAL_RES6"}}},
        {"Aprobación y auditoría",
         {{"IND_PR12", "ACT_ESTA"},
          {"STR_RES5", "ACT_USUA"},
          {"FEC_RES4", "ACT_HORA"},
          {"CAS_CONT", "EST_LOGA"},
          {"COD_EMPR"},
          {"ROW_GUID"}}},
    };
    for (const auto& [caption, lines] : pages) {
        auto* sheet = new QWidget;
        others->addTab(sheet, caption);
        LayOut(sheet, lines)->setRowStretch(static_cast<int>(lines.size()), 1);
    }
}

QGridLayout* RecordPanel::LayOut(QWidget* box, const Lines& lines) {
    auto* grid = new QGridLayout(box);
    Tighten(*grid);
    grid->setColumnStretch(1, 1);
    for (int line = 0; line < std::ssize(lines); ++line) {
        const QString& first = lines[line].first();
        grid->addWidget(NewLabel(first), line, 0);
        if (!ControlsOf(first).nameField.isEmpty()) {
            grid->addLayout(CodeWithName(first), line, 1, 1, 3);
        } else if (lines[line].size() == 1) {
            grid->addWidget(NewEdit(first), line, 1, 1, 3);
        } else {
            grid->addWidget(NewEdit(first), line, 1);
            grid->addWidget(NewLabel(lines[line].last()), line, 2);
            grid->addWidget(NewEdit(lines[line].last()), line, 3);
            Label(lines[line].last()).setIndent(kSpacing);
            grid->setColumnStretch(3, 1);
        }
    }
    return grid;
}

QHBoxLayout* RecordPanel::CodeWithName(const QString& field) {
    auto* line = new QHBoxLayout;
    DataEdit* code = NewEdit(field);
    code->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    code->setFixedWidth(field.startsWith("COD_NIV") ? kLevelCodeWidth : kCodeWidth);
    line->addWidget(code);
    if (TZPField* lookup = NewLookup(field)) line->addWidget(lookup);
    const QString name = ControlsOf(field).nameField;
    line->addWidget(NewEdit(name, WidestName(name)), 1);
    return line;
}

DataEdit* RecordPanel::NewEdit(const QString& field, const QString& widest) {
    const QString name = ControlsOf(field).edit;
    auto* edit = Named<DataEdit>(name.isEmpty() ? "DBE" + field.toLower() : name, prompts_, row_, field);
    MakeElastic(*edit, widest.isEmpty() ? WidestValue(row_[field]) : widest);
    if (!IsUserEditable(row_[field])) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        Paint(*edit, kReadOnlyBackground);
    }
    return edits_[field.toUpper()] = edit;
}

QLabel* RecordPanel::NewLabel(const QString& field) {
    const FieldControls controls = ControlsOf(field);
    return labels_[field.toUpper()] = Named<QLabel>(
               controls.label, controls.caption.isEmpty() ? row_[field].DisplayLabel() : controls.caption);
}

// Null for a field without a lookup.
TZPField* RecordPanel::NewLookup(const QString& field) {
    const QString name = ControlsOf(field).lookup;
    if (name.isEmpty()) return nullptr;
    auto* lookup = lookups_[field.toUpper()] = Named<TZPField>(name);
    OpenWithF4(Edit(field), *lookup);
    return lookup;
}

void RecordPanel::ShowBalances(bool kept) {
    if (!kept) MoveAmountRight();
    const std::pair<const char*, const char*> captions[] = {
        {"VAL_RES7", kept ? "Valor Completo" : "Val Reservado7"},
        {"VAL_RES8", kept ? "Saldo Actual" : "Val Reservado8"},
    };
    for (const auto& [field, caption] : captions) {
        Label(field).setText(caption);
        row_[field].SetLabel(caption);
        row_[field].DisplayFormat = kept ? Formats().currencyString + " #,##0.00" : "";
    }
    MakeElastic(Edit("VAL_RES7"), kept ? kWidestAmount : WidestValue(row_["VAL_RES7"]));
    Edit("VAL_RES8").setVisible(kept);
    Label("VAL_RES8").setVisible(kept);
    row_["VAL_RES8"].SetVisible(kept);
}

// Into the column of the reserved amount 8; the quantity takes the place it leaves.
void RecordPanel::MoveAmountRight() {
    QWidget* line[] = {&Label("CAN_ACUM"), &Edit("CAN_ACUM"), &Label("VAL_ACUM"), &Edit("VAL_ACUM")};
    for (int column = 0; QWidget * control : line) amounts_->addWidget(control, kAmountLine, column++);
    Label("CAN_ACUM").setIndent(0);
    Label("VAL_ACUM").setIndent(kSpacing);
    setTabOrder(&Edit("CAN_ACUM"), &Edit("VAL_ACUM"));
}

}  // namespace zolmar::vexora
