// A line edit bound to one field. Typing puts the row into editing; the value is handed in when
// the edit is left, on Enter, or before the row is posted. A refused value gives way to the old one.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include "platform/data/client_dataset.h"
#include "platform/runtime/prompts.h"
#include "platform/widgets/edit_attempt.h"

namespace zolmar {

// A value as it is typed: no currency symbol, no rounding, no padding.
QString EditText(const Variant& value);
// What a typed text stands for: nothing typed is null.
Variant TypedValue(const QString& text);

class DataEdit : public QLineEdit {
public:
    // The edit of a calculated field is read-only.
    DataEdit(Prompts& prompts, SClientDataSet& dataSet, QString fieldName, QWidget* parent = nullptr);

    const QString& FieldName() const { return fieldName_; }

    // Runs, guarded, when the user leaves the edit and its value has been accepted.
    std::function<void()> OnExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Field* BoundField() const;
    void Follow(DataEvent event, const Field* changed);
    void BeginTyping();
    void Commit();
    void ShowValue();

    Prompts& prompts_;
    QPointer<SClientDataSet> dataSet_;
    QString fieldName_;
    EditAttempt attempt_;
    bool typed_ = false;
    bool leaving_ = false;
};

}  // namespace zolmar
