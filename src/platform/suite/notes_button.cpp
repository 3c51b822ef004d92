/*
 * Shows an employee's notes in a modal dialog and lets the user add one. A click takes the
 * employee from the bound row and the signer from the button as they stand at that moment, so both
 * may change between clicks. The dialog opens its own dataset over the row's connection, copies
 * the notes into a read-only text and repeats that copy after a save. Notes are only appended
 * here; no path edits or removes one.
 */
#include "platform/suite/notes_button.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/runtime/named.h"
#include "platform/runtime/text.h"
#include "platform/widgets/icons.h"

namespace zolmar {
namespace {

// Lives for a single exec() call. The member initializers create both text boxes before the
// constructor body runs, so LayOut can place them; the layout then makes the dialog their owner.
class NotesDialog : public QDialog {
public:
    NotesDialog(Environment& environment, const SClientDataSet& row, QString user, QWidget* parent)
        : QDialog(parent),
          environment_(environment),
          user_(std::move(user)),
          notes_({.name = "CdsGnNotas",
                  .provider = "DtsPTemporal",
                  .statement = "SELECT * FROM GN_NOTAS WHERE COD_EMPR = :PSM_COD_EMPR"
                               " AND COD_EMPL = :PFL_COD_EMPL ORDER BY SEC_NOTA",
                  .mainTable = "GN_NOTAS"},
                 row.RemoteServer) {
        setObjectName("FrmNotas");
        setWindowTitle("Notas del Empleado " + row["COD_EMPL"].AsString());
        LayOut();
        notes_.Reopen({row["COD_EMPR"].Value(), row["COD_EMPL"].Value()});
        ShowNotes();
    }

    // The Close button, the Escape key and the window's own close button all end up here, so an
    // unsaved draft is asked about on each way out. A draft of blanks counts as empty and closes
    // at once.
    void reject() override {
        if (Draft().isEmpty() ||
            environment_.prompts.Confirm("La nota no se ha guardado. ¿Desea descartarla?"))
            QDialog::reject();
    }

private:
    QString Draft() const { return Trim(draft_->toPlainText()); }

    void LayOut() {
        resize(520, 420);
        kept_->setReadOnly(true);
        kept_->setPlaceholderText("El empleado no tiene notas.");
        draft_->setTabChangesFocus(true);
        auto* label = new QLabel("&Nueva nota");
        label->setBuddy(draft_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        auto* save = Named<QPushButton>("BtnGuardar", "&Guardar nota");
        buttons->addButton(save, QDialogButtonBox::ActionRole);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(kept_, 3);
        layout->addWidget(label);
        layout->addWidget(draft_, 1);
        layout->addWidget(buttons);
        draft_->setFocus();
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(save, &QPushButton::clicked, this, Guarded(environment_.prompts, [this] { Save(); }));
    }

    void ShowNotes() {
        kept_->clear();
        for (notes_.First(); !notes_.Eof(); notes_.Next())
            kept_->appendPlainText(notes_["ACT_HORA"].AsString() + " - " + notes_["ACT_USUA"].AsString() +
                                   "\n" + notes_["DES_NOTA"].AsString() + "\n");
    }

    void Save() {
        if (Draft().isEmpty()) return;
        // Someone else may have added a note meanwhile.
        notes_.Reopen();
        // The rows are ordered by SEC_NOTA, so the last one holds the highest number: after 4 the
        // new note gets 5. It has to be read before Append makes the new row the current one.
        notes_.Last();
        const ColumnValue values[] = {
            {"COD_EMPR", notes_.Params[0].value},
            {"COD_EMPL", notes_.Params[1].value},
            {"SEC_NOTA", notes_["SEC_NOTA"].AsInteger() + 1},
            {"ACT_USUA", user_},
            {"ACT_HORA", environment_.clock.Now()},
            {"DES_NOTA", Draft()},
        };
        notes_.Append();
        for (const auto& [column, value] : values) notes_[column].SetValue(value);
        notes_.Post();
        // Reached only once Post has returned, so a save that throws leaves the typed text in
        // place.
        draft_->clear();
        ShowNotes();
    }

    Environment& environment_;
    QString user_;
    SClientDataSet notes_;
    QPlainTextEdit* kept_ = Named<QPlainTextEdit>("MemoNotas");
    QPlainTextEdit* draft_ = Named<QPlainTextEdit>("MemoNueva");
};

}  // namespace

TZNotas::TZNotas(Environment& environment, const SClientDataSet& row, QWidget* parent) : QToolButton(parent) {
    setIcon(IconOf(Icon::Notes));
    setToolTip("Notas del Empleado");
    // The environment and the row are captured by reference and must outlive the button.
    connect(this, &QToolButton::clicked, this, Guarded(environment.prompts, [this, &environment, &row] {
                if (!row["COD_EMPL"].IsNull()) NotesDialog(environment, row, Usuario, window()).exec();
            }));
}

}  // namespace zolmar
