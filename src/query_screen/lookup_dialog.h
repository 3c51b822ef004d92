// The lookup dialog: lists the rows of a lookup button's statement and writes the chosen one's values
// into the row in editing. All it knows comes from the button.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/runtime/environment.h"
#include "platform/widgets/code_combo.h"
#include "platform/widgets/data_grid.h"
#include "platform/widgets/lookup_button.h"
#include "platform/widgets/query_by_example.h"

namespace zolmar::vexora {

class TCaptura : public QDialog {
public:
    explicit TCaptura(Environment& environment, QWidget* parent = nullptr);

    // True when the user accepted a row.
    bool EjecutarCaptura(TZPField& button);

private:
    void LayOut();
    bool AbrirCaptura();
    void FormShow();
    void CdsTmpAfterOpen();
    void ClearSearch();
    void edtBusquedaChange(const QString& text);
    void BitBtnAceptarClick();
    bool TakeVariable(int line);
    void KeepLookUpValue();
    bool Complain(const QString& fault);

    Environment& environment_;
    SClientDataSet CdsTmp{{.name = "CdsTmp", .provider = "DtsPTemporal"}};
    TZPField* button_ = nullptr;
    bool FBoAbrir = true;
    QStringList FVariables, FDestino, FValores;
    SClientDataSet* FDataSet = nullptr;
    QString searched_;  // the last search text that fitted its column

    DataGrid* DBGrid1;
    TZSDBQbe* ZSDBQbe1;
    TZsCmbCodigo* CmbCampos;
    QLineEdit* edtBusqueda;
    QLineEdit* edtValor;
    QToolButton* SpeedButton1;
    QPushButton* BitBtnAceptar;
    QLabel* LblVersion;
};

}  // namespace zolmar::vexora
