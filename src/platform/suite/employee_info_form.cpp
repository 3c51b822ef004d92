/*
 * Shows one employee in a read-only dialog, with the employee's own row as a column of edits and
 * the contracts in a grid. The constructor binds the widgets to the two datasets before any row is
 * read. Execute then gives both datasets a connection, opens them for one company and employee,
 * and runs the dialog modally. Both statements take the same two parameters in the same order, so
 * one loop can open both.
 */
#include "platform/suite/employee_info_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>

#include "platform/runtime/formats.h"
#include "platform/runtime/named.h"
#include "platform/widgets/data_edit.h"
#include "platform/widgets/data_grid.h"

namespace zolmar {
namespace {

using enum FieldType;

DataSetDef Employee() {
    return {.name = "CdsBiEmple",
            .provider = "DtsPTemporal",
            .statement = "SELECT * FROM BI_EMPLE WHERE COD_EMPR = :PSM_COD_EMPR AND COD_EMPL = :PFL_COD_EMPL",
            .fields = {{"COD_EMPL", Float, 0, "Identificación"},
                       {"APE_EMPL", Text, 0, "Apellidos"},
                       {"NOM_EMPL", Text, 0, "Nombres"},
                       {"COD_INTE", Text, 0, "Código Interno"},
                       {"BOX_MAIL", Text, 0, "Correo"}}};
}

// The left join keeps a contract whose COD_CARG has no match in BI_CARGO; its NOM_CARG is then
// null. The latest FEC_INGR comes first.
DataSetDef Contracts() {
    return {.name = "CdsNmContr",
            .provider = "DtsPTemporal",
            .statement =
                "SELECT C.NRO_CONT, C.IND_ACTI, C.FEC_INGR, C.FEC_DEJA, G.NOM_CARG FROM NM_CONTR C"
                " LEFT JOIN BI_CARGO G ON G.COD_EMPR = C.COD_EMPR AND G.COD_CARG = C.COD_CARG"
                " WHERE C.COD_EMPR = :PSM_COD_EMPR AND C.COD_EMPL = :PFL_COD_EMPL"
                " ORDER BY C.FEC_INGR DESC",
            .fields = {{"NRO_CONT", Text, 12, "Contrato"},
                       {"IND_ACTI", Text, 1, "Estado"},
                       {"FEC_INGR", FieldType::DateTime, 0, "Ingreso"},
                       {"FEC_DEJA", FieldType::DateTime, 0, "Retiro"},
                       {"NOM_CARG", Text, 0, "Cargo"}}};
}

}  // namespace

TFrmInfoP50::TFrmInfoP50(Prompts& prompts, QWidget* parent)
    : QDialog(parent), employee_(Employee()), contracts_(Contracts()) {
    setObjectName("FrmInfoP50");
    setWindowTitle("Información del Empleado");
    resize(640, 340);
    auto* form = new QFormLayout(this);
    // The rows follow the dataset's own field list, so the form needs no second list of names.
    // COD_EMPL, for example, gets an edit named DBEcod_empl.
    for (const auto& field : employee_.Fields()) {
        auto* edit =
            Named<DataEdit>("DBE" + field->FieldName().toLower(), prompts, employee_, field->FieldName());
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        form->addRow(field->DisplayLabel(), edit);
    }
    auto* grid = Named<DataGrid>("DBGrdContratos", prompts);
    grid->SetReadOnly(true);
    grid->SetDataSet(&contracts_);
    grid->horizontalHeader()->setStretchLastSection(true);
    form->addRow(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void TFrmInfoP50::Execute(SDCOMConnection& connection, int company, double employee) {
    for (SClientDataSet* rows : {&employee_, &contracts_}) {
        rows->RemoteServer = &connection;
        // The values go by position, company to :PSM_COD_EMPR and employee to :PFL_COD_EMPL.
        rows->Reopen({company, employee});
    }
    // Thrown before exec(), so an unknown employee never brings up an empty dialog. An employee
    // without contracts passes, and the grid is merely empty.
    if (employee_.IsEmpty()) throw Error("El empleado " + FloatToStr(employee) + " no existe");
    exec();
}

}  // namespace zolmar
