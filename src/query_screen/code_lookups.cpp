/*
 * Describes the lookups as a table and wires each entry to its button on the record panel.
 * ConnectLookups copies the fixed parts, such as titles, variables and destinations, to the button
 * once. A click calls Run, which fills in the company, gives the button its SQL and opens the
 * shared dialog on it.
 */
#include "query_screen/code_lookups.h"

namespace zolmar::vexora {
namespace {

// One button's lookup. Variables and destinations pair up by position: the first column listed
// goes to the first field listed.
struct Lookup {
    QString field;
    QString hint;
    QString title;
    QStringList titles;
    QStringList statement;  // %1 is the company
    // With none, the field's own column goes to the field.
    QStringList variables;
    QStringList destinations;
};

const QString kEmployee = "COD_EMPL";

// The number of titles must equal the number of selected columns, or the dialog complains and
// drops the titles: the employee query selects six columns and has six titles. Its sixth,
// ind_acti, is shown but not copied, as it is absent from the variables.
std::vector<Lookup> Lookups() {
    return {
        {kEmployee,
         "Selección Empleados",
         " Listado de Empleados",
         {"Contrato", "Identificación", "Apellidos", "Nombres", "Código Interno", "Indicador"},
         {"select b.nro_cont,a.cod_empl,a.ape_empl,a.nom_empl,cod_inte,b.ind_acti ",
          "from Bi_emple a,NM_contr b ", " where a.cod_empr = %1", " and a.cod_empr = b.cod_empr ",
          " and a.cod_empl = b.cod_empl "},
         {"nro_cont", "cod_empl", "ape_empl", "nom_empl", "cod_inte"},
         {"nro_cont", "cod_empl", "DtfApeEmpl", "DtfNomEmpl", "DtfCodInte"}},
        {"COD_CONC",
         "Lupa de Ayuda Conceptos",
         " Lista de Conceptos",
         {"Concepto", "Nombre del Concepto"},
         {"select cod_conc, nom_conc", "from nm_conce", "where cod_empr =%1"}},
        {"COD_CENP",
         "Lupa de Ayuda Centros de Trabajo",
         " Lista de Centros de Trabajo",
         {"Centro de Trabajo", "Nombre del Centros de Trabajo"},
         {"select cod_cenp, nom_cenp", "from nm_centp", "where cod_empr =%1"}},
        {"COD_CCOS",
         "Lupa de Ayuda Centros de Costo",
         " Lista de Centros de Costo",
         {"Centro de Costo", "Nombre del Centro de Costo"},
         {"select cod_ccos, nom_ccos", "from gn_ccost", "where cod_empr =%1", "  and ind_acti = 'A'"}},
        {"COD_TNOM",
         "Lupa de Clases de Nómina",
         " Lista de Clases de Nómina",
         {"Clase de Nómina", "Nombre de la Clase de Nómina"},
         {"select cod_tnom, nom_tnom", "from nm_tnomi", "where cod_empr =%1"}},
        {"COD_CARG",
         "Lupa de Cargos",
         " Lista de Cargos",
         {"Código", "Nombre"},
         {"select cod_carg, nom_carg ", "  FROM bi_cargo ", " WHERE cod_empr = %1"}},
        {"COD_GPRO",
         "Lupa de Grupos de Prototipos",
         " Lista de Grupos de Prototipos",
         {"Código", "Nombre"},
         {"select cod_gpro, nom_gpro ", "  FROM nm_gprot ", " WHERE cod_empr = %1"}},
        {"COD_TERC",
         "Lupa de Terceros",
         " Lista de Terceros",
         {"Código", "Nombre"},
         {"select cod_terc, nom_terc ", "  FROM gn_terce ", " WHERE cod_empr = %1"}},
    };
}

void Run(const Lookup& lookup, int company, TZPField& button, TCaptura& dialog) {
    const bool employee = lookup.field == kEmployee;
    // The employee list opens only for a row in editing. The other lookups open regardless, and
    // the dialog then leaves a row that is not in editing unchanged.
    if (employee && !button.DataSet->Editing()) return;
    // Starts from the template at each click, because the replacements below use up the %1 and the
    // company may differ next time.
    button.SQL = lookup.statement;
    // With company 0 the condition "a.cod_empr = %1" becomes "a.cod_empr > 0", which lists
    // employees of every company with a positive code. It must precede the general replacement,
    // which would leave no %1 to match.
    if (employee && company == 0) button.SQL.replaceInStrings("= %1", "> 0 ");
    button.SQL.replaceInStrings("%1", QString::number(company));
    dialog.EjecutarCaptura(button);
}

}  // namespace

void ConnectLookups(TfrmFormaMaestro& form, RecordPanel& panel, TCaptura& dialog) {
    for (const Lookup& lookup : Lookups()) {
        TZPField& button = panel.Lookup(lookup.field);
        button.setToolTip(lookup.hint);
        button.RemoteServer = form.DCOMCnction.get();
        // Taken once, here: a dataset given to the form's data source later does not reach the
        // button by itself.
        button.DataSet = form.dtsFrm.DataSet;
        button.Titulo = lookup.title;
        button.Titulos = lookup.titles;
        button.Variables = lookup.variables.isEmpty() ? QStringList{lookup.field} : lookup.variables;
        button.Destino = lookup.destinations.isEmpty() ? QStringList{lookup.field} : lookup.destinations;
        // The lookup is captured by value because the table is a temporary that is gone after the
        // loop. The company is read from the application's Tag at the click, so a change of
        // company needs no new connection.
        QObject::connect(&button, &QToolButton::clicked, &dialog,
                         Guarded(form.application.prompts, [lookup, &form, &button, &dialog] {
                             Run(lookup, form.application.Tag, button, dialog);
                         }));
    }
}

}  // namespace zolmar::vexora
