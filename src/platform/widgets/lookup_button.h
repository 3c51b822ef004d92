// The button beside a coded field. It only holds the settings of a lookup; a dialog does the work.
#pragma once

#include <QStringList>
#include <QToolButton>

#include "platform/data/client_dataset.h"
#include "platform/widgets/icons.h"

namespace zolmar {

class TZPField : public QToolButton {
public:
    explicit TZPField(QWidget* parent = nullptr) : QToolButton(parent) {
        setIcon(IconOf(Icon::Search));
        setFocusPolicy(Qt::NoFocus);
    }

    SDCOMConnection* RemoteServer = nullptr;
    QStringList SQL;
    QString Titulo;
    QStringList Titulos;  // one for each column, or none
    // With 0 the dialog opens on all rows; otherwise it asks for criteria first.
    int Tag = 0;

    // Each variable is a column whose value goes to the field of DataSet named at its place in Destino.
    QStringList Variables;
    QStringList Destino;
    SClientDataSet* DataSet = nullptr;
    QString LookUpField;

    // Of the row last accepted: the variables' values, and that of LookUpField.
    QStringList Valores;
    QString LookUpValue;
};

}  // namespace zolmar
