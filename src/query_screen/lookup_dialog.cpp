/*
 * Runs a lookup: lists a query's rows, lets the user search or filter them, and copies the chosen
 * row's columns into the caller's dataset. EjecutarCaptura takes its settings from a button, and
 * AbrirCaptura opens the query empty to learn its columns before FormShow fills the search list
 * and fetches rows. Accepting passes each variable through TakeVariable, which collects its value
 * and assigns it if the target is in editing. One dialog serves many buttons, so button_ and the
 * lists copied from it hold for the current run only.
 */
#include "query_screen/lookup_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QShortcut>

#include "platform/runtime/formats.h"
#include "platform/runtime/named.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"
#include "platform/widgets/navigator.h"

namespace zolmar::vexora {
namespace {

// Added to a field's tag while a lookup assigns it, so that its rule can tell that from typing.
constexpr int kAssignedByLookup = 1000;

// A field with Tag 0 has 1000 while SetValue runs, and gets 0 back even if its rule throws.
void Assign(Field& field, const QString& text) {
    field.Tag += kAssignedByLookup;
    const ScopeExit restore([&] { field.Tag -= kAssignedByLookup; });
    field.SetValue(text);
}

// Tries the conversion and discards the result: "12a" does not fit an integer column. Exceptions
// other than ConversionError pass through.
bool Fits(const QString& text, const Field& column) try {
    ConvertTo(column.Type(), text);
    return true;
} catch (const ConversionError&) {
    return false;
}

}  // namespace

TCaptura::TCaptura(Environment& environment, QWidget* parent)
    : QDialog(parent),
      environment_(environment),
      DBGrid1(Named<DataGrid>("DBGrid1", environment.prompts)),
      ZSDBQbe1(Named<TZSDBQbe>("ZSDBQbe1", environment.prompts)),
      CmbCampos(Named<TZsCmbCodigo>("CmbCampos")),
      edtBusqueda(Named<QLineEdit>("edtBusqueda")),
      edtValor(Named<QLineEdit>("edtValor")),
      SpeedButton1(IconButton("SpeedButton1", Icon::Search, "Buscar")),
      BitBtnAceptar(Named<QPushButton>("BitBtnAceptar", "&Aceptar")),
      LblVersion(Named<QLabel>("LblVersion")) {
    setObjectName("Captura");
    LayOut();
    CdsTmp.AfterOpen = [this](SClientDataSet&) { CdsTmpAfterOpen(); };
    // Keeps the accept button disabled while there is no row to take.
    CdsTmp.Observe(this, [this](DataEvent, Field*) { BitBtnAceptar->setEnabled(!CdsTmp.IsEmpty()); });

    Prompts& prompts = environment.prompts;
    connect(BitBtnAceptar, &QPushButton::clicked, this, Guarded(prompts, [this] { BitBtnAceptarClick(); }));
    // Goes through the button, whose click does nothing while disabled, so a double click cannot
    // accept an empty list.
    connect(DBGrid1, &QTableView::doubleClicked, BitBtnAceptar, &QPushButton::click);
    connect(CmbCampos, &QComboBox::currentIndexChanged, this, [this] { ClearSearch(); });
    connect(edtBusqueda, &QLineEdit::textChanged, this,
            Guarded(prompts, [this] { edtBusquedaChange(edtBusqueda->text()); }));
    // The value box does not search by itself: its text is copied to the incremental box, whose
    // change signal does the search.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { edtBusqueda->setText(edtValor->text()); });
    // Enter in the value box searches; it must not accept whichever row happens to be current.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        edtValor->addAction(QString(), key, SpeedButton1, &QToolButton::click)
            ->setShortcutContext(Qt::WidgetShortcut);
}

void TCaptura::LayOut() {
    resize(880, 480);
    using enum NavigatorButton;
    auto* navigator = new Navigator(environment_.prompts, {First, Prior, Next, Last});
    navigator->SetDataSet(&CdsTmp);
    ZSDBQbe1->setText("&Query");
    ZSDBQbe1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSet(&CdsTmp);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    QPalette stripes = DBGrid1->palette();
    stripes.setColor(QPalette::AlternateBase, QColor(0xFFFFE1));
    DBGrid1->setPalette(stripes);

    auto* search = new QGridLayout;
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Ca&mpo", CmbCampos}, {"&Busqueda Incremental", edtBusqueda}, {"Busqueda por &Valor", edtValor}};
    for (int column = 0; const auto& [caption, box] : boxes) {
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        search->addWidget(label, 0, column);
        search->addWidget(box, 1, column);
        search->setColumnStretch(column++, 1);
    }
    search->addWidget(SpeedButton1, 1, 3);
    search->addWidget(ZSDBQbe1, 1, 4);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->addButton(BitBtnAceptar, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* logo = new QLabel;
    logo->setPixmap(IconOf(Icon::Logo).pixmap(24));
    auto* foot = new QHBoxLayout;
    foot->addWidget(navigator);
    foot->addStretch();
    foot->addWidget(logo);
    foot->addWidget(LblVersion);
    foot->addStretch();
    foot->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1);
    layout->addLayout(foot);
    BitBtnAceptar->setDefault(true);
}

bool TCaptura::EjecutarCaptura(TZPField& button) {
    // A button with Tag 0 lists its rows at once; with another Tag the criteria dialog comes
    // first.
    FBoAbrir = button.Tag == 0;
    button_ = &button;
    return AbrirCaptura();
}

bool TCaptura::AbrirCaptura() {
    FVariables = button_->Variables;
    FDestino = button_->Destino;
    FValores.clear();
    FDataSet = button_->DataSet;
    setWindowTitle(button_->Titulo);

    // Closes the query on every way out, including a failure to open it.
    const ScopeExit close([this] { CdsTmp.Close(); });
    CdsTmp.RemoteServer = button_->RemoteServer;
    CdsTmp.SetCommandText(button_->SQL.join("\r\n"));
    ZSDBQbe1->SetDataSet(&CdsTmp);
    if (Trim(Formats().shortDateFormat).isEmpty()) Formats().shortDateFormat = "dd/MM/yyyy";
    // Takes the text just set as the base, forgets the previous lookup's criteria and withholds
    // the change stamps.
    ZSDBQbe1->Inicializar(false);
    // An opening without rows makes the columns known for FormShow. The keyword depends on whether
    // the statement already has a WHERE; the query button strips it again before joining
    // conditions.
    ZSDBQbe1->Zquery(sql_text::Contains(CdsTmp.CommandText(), "WHERE") ? " AND 1=0" : " WHERE 1=0");

    // Guarded apart from exec, so the dialog still comes up when filling it fails.
    Guard(environment_.prompts, [this] { FormShow(); });
    const bool accepted = exec() == Accepted;
    // Cancelling without an attempt to accept leaves FValores empty, and the button then keeps the
    // values of its previous lookup.
    if (!FValores.isEmpty()) button_->Valores = FValores;
    return accepted;
}

void TCaptura::FormShow() {
    // A date in 2024 gives "Versión 24.0 2024".
    LblVersion->setText("Versión " + FormatDateTime(u"yy'.0 'yyyy", environment_.clock.Today()));
    CmbCampos->clear();
    // The labels are ready because the empty opening has already run CdsTmpAfterOpen. The field
    // name goes along as the code by which the search finds its column.
    for (const auto& column : CdsTmp.Fields()) CmbCampos->Add(column->DisplayLabel(), column->FieldName());
    ClearSearch();
    edtBusqueda->setFocus();
    FBoAbrir ? ZSDBQbe1->Zquery() : ZSDBQbe1->click();
}

// Runs after each opening, the empty one and every later query included. Titles are used only when
// their number equals that of the columns: two titles for six columns bring a warning and clear
// the labels, while no titles at all clear them silently.
void TCaptura::CdsTmpAfterOpen() {
    const QStringList& titles = button_->Titulos;
    const bool titled = titles.size() == std::ssize(CdsTmp.Fields());
    if (!titled && !titles.isEmpty()) Complain("[Error en TITULOS][Falta definicion de titulos]");
    for (int position = 0; const auto& column : CdsTmp.Fields())
        column->SetLabel(titled ? titles[position++] : QString());
    // Follows the labelling, so that the grid takes up the new labels.
    DBGrid1->RefreshColumns();
}

void TCaptura::ClearSearch() {
    edtBusqueda->clear();
    edtValor->clear();
}

// Moves to the first row whose chosen column begins with the text, in any letter case. searched_
// keeps the last text that fitted the column's type, so that an unsuitable keystroke can be
// undone.
void TCaptura::edtBusquedaChange(const QString& text) {
    if (text.isEmpty() || !CdsTmp.Active()) return searched_.clear();
    const Field& column = CdsTmp[CmbCampos->Codigo()];
    if (!Fits(text, column)) {
        edtValor->clear();
        // With an integer column, "12" followed by "a" goes back to "12". setText re-enters this
        // method, which changes searched_, hence the copy.
        return edtBusqueda->setText(QString(searched_));
    }
    searched_ = text;
    CdsTmp.Locate(column.FieldName(), {text}, {.caseInsensitive = true, .partialKey = true});
}

// Takes the variables in order and stops at the first fault, leaving the dialog open. Fields
// assigned by earlier variables keep their new values, and another attempt collects the values
// from the start.
void TCaptura::BitBtnAceptarClick() {
    FValores.clear();
    try {
        for (int line = 0; line < FVariables.size(); ++line)
            if (!TakeVariable(line)) return;
    } catch (const Abort&) {
        // The user has given up the edit that the lookup was for.
        return reject();
    }
    accept();
}

bool TCaptura::TakeVariable(int line) {
    const QString emptyLine = QString("[Linea (%1) vacia ]").arg(line + 1);
    const QString variable = Trim(FVariables[line]).toUpper();
    if (variable.isEmpty()) return Complain("[Error en VARIABLES]" + emptyLine);
    if (FDataSet && !CdsTmp.FindField(variable))
        return Complain("[Error en VARIABLES][no existe variable <" + variable + "> en Query ]");
    // Collected before the target is looked at, so the button receives values even without a
    // dataset or with one not in editing.
    FValores << CdsTmp[variable].AsString();
    if (!FDataSet) return true;

    // Past the end of the list value() gives an empty string, so a missing destination is reported
    // like a blank one.
    const QString destination = Trim(FDestino.value(line)).toUpper();
    if (destination.isEmpty()) return Complain("[Error en DESTINO]" + emptyLine);
    if (!FDataSet->Editing()) return true;
    // Precedes the assignment, so that LookUpValue is already up to date when the field's rule
    // runs.
    KeepLookUpValue();
    Assign(FDataSet->FieldByName(destination), FValores.last());
    return true;
}

// Without a LookUpField the old value is cleared. A name missing from the query is reported, but
// the former value stays and the assignment still goes ahead.
void TCaptura::KeepLookUpValue() {
    const QString& name = button_->LookUpField;
    if (name.isEmpty()) return button_->LookUpValue.clear();
    if (const Field* column = CdsTmp.FindField(name)) {
        button_->LookUpValue = column->AsString();
        return;
    }
    environment_.prompts.ShowError(" Error de parametrización de componente [" + button_->objectName() +
                                   "] campo LookUpField [" + name + "] no encontrado en query de consulta ");
}

// Always false, for the step that found the fault to return.
bool TCaptura::Complain(const QString& fault) {
    environment_.prompts.Warn(fault);
    return false;
}

}  // namespace zolmar::vexora
