// The menus, tool bar, grid and status bar that every master form has. They only stand in place
// here; the form gives them their meaning.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>

#include "platform/widgets/code_combo.h"
#include "platform/widgets/data_grid.h"
#include "platform/widgets/navigator.h"
#include "platform/widgets/query_by_example.h"

namespace zolmar {

class MasterControls : public QMainWindow {
public:
    DataGrid* const DBGFrm;
    Navigator* const DBNFrm;
    TZSDBQbe* const DBQbe1;
    TZsCmbCodigo* const cmbEmpresa;
    QLabel* const LblRegistros;  // the record count, as a plain integer
    QLabel* const LblFiltro;
    QLabel* const LblAviso;  // says that the rows are too many to show unfiltered

    QAction* const Imprimir1;  // print; the button spbReporte shows it
    QAction* const Imprimir3;  // preview; the button spbPreview shows it
    QAction* const Exportar1;
    QAction* const Salir1;
    QAction* const Filtrar1;
    QAction* const QuitarFiltro1;
    QAction* const BorrarSeleccion1;
    QAction* const LogGeneral1;
    QAction* const LogGeneral2;
    QAction* const LogRegistro2;

protected:
    explicit MasterControls(Prompts& prompts);

    // Places for what a program adds.
    void AddSelector(const QString& caption, QWidget* selector);
    void SetRecordPanel(QWidget* panel);

private:
    QAction* Command(const char* name, const QString& text, const char* shortcut = "",
                     const QIcon& icon = {});
    void BuildMenus();
    void BuildToolBar();
    void BuildBody();

    QToolBar* const tools_;
};

}  // namespace zolmar
