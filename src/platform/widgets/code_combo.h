// A fixed list whose items each stand for a code.
#pragma once

#include <QComboBox>

namespace zolmar {

class TZsCmbCodigo : public QComboBox {
public:
    using QComboBox::QComboBox;

    void Add(const QString& text, const QString& code) { addItem(text, code); }
    // Of the chosen item; empty when there is none.
    QString Codigo() const { return currentData().toString(); }
    // Chooses nothing for a code that the list lacks.
    void SetCodigo(const QString& code) { setCurrentIndex(findData(code)); }
};

}  // namespace zolmar
