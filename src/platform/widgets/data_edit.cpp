#include "platform/widgets/data_edit.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/runtime/text.h"

namespace zolmar {

QString EditText(const Variant& value) {
    return TrimRight(value.AsString());
}

Variant TypedValue(const QString& text) {
    return Trim(text).isEmpty() ? Variant::Null() : text;
}

DataEdit::DataEdit(Prompts& prompts, SClientDataSet& dataSet, QString fieldName, QWidget* parent)
    : QLineEdit(parent), prompts_(prompts), dataSet_(&dataSet), fieldName_(std::move(fieldName)) {
    if (const Field* field = BoundField()) {
        setReadOnly(field->Is(FieldDef::Calculated));
        setAccessibleName(field->DisplayLabel());
        if (isReadOnly()) setFocusPolicy(Qt::ClickFocus);
        if (IsNumeric(field->Type())) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!isReadOnly() && field->Type() == FieldType::Text && field->Def().size > 0)
            setMaxLength(field->Def().size);
    }
    dataSet.Observe(this, [this](DataEvent event, Field* changed) { Follow(event, changed); });
    connect(this, &QLineEdit::textEdited, this, [this] { BeginTyping(); });
    ShowValue();
}

Field* DataEdit::BoundField() const {
    return dataSet_ ? dataSet_->FindField(fieldName_) : nullptr;
}

void DataEdit::Follow(DataEvent event, const Field* changed) {
    if (event == DataEvent::UpdateRecord) return Commit();
    if (event == DataEvent::Scrolled || event == DataEvent::Reset) attempt_.End();
    const bool overtaken = !dataSet_->Editing() || (changed && changed == BoundField());
    if (overtaken) typed_ = false;
    if (!typed_) ShowValue();
}

void DataEdit::BeginTyping() {
    typed_ = true;
    if (dataSet_ && attempt_.Begin(prompts_, *dataSet_)) return;
    typed_ = false;
    ShowValue();
}

void DataEdit::Commit() {
    if (!std::exchange(typed_, false) || !BoundField()) return;
    try {
        BoundField()->SetValue(TypedValue(text()));
    } catch (...) {
        ShowValue();
        throw;
    }
}

void DataEdit::ShowValue() {
    const Field* field = BoundField();
    QString shown;
    try {
        if (field)
            shown =
                hasFocus() && !isReadOnly() ? EditText(field->Value()) : field->DisplayText(field->Value());
    } catch (const std::exception&) {
        // The move that made this row current meets the same failure and reports it, once.
        shown = "(error)";
    }
    if (shown == text()) return;
    setText(shown);
    if (!hasFocus()) setCursorPosition(0);
}

void DataEdit::focusInEvent(QFocusEvent* event) {
    if (!typed_) ShowValue();
    QLineEdit::focusInEvent(event);
}

void DataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu or another window takes the focus only for a while: the user has not left the edit.
    if (leaving_ || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // Nor when its form is being hidden or taken down.
    if (!window()->isVisible()) return;
    attempt_.End();
    const QScopedValueRollback leaving(leaving_, true);
    if (!Guard(prompts_, [this] { Commit(); })) {
        QMetaObject::invokeMethod(
            this, [this] { setFocus(); }, Qt::QueuedConnection);
        return;
    }
    ShowValue();
    if (OnExit) Guard(prompts_, OnExit);
}

void DataEdit::keyPressEvent(QKeyEvent* event) {
    if (typed_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        Guard(prompts_, [this] { Commit(); });
    } else if (typed_ && event->key() == Qt::Key_Escape) {
        typed_ = false;
        ShowValue();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

}  // namespace zolmar
