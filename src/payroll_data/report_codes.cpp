/*
 * Builds a fixed table that pairs the name of a report's section with the description of that
 * report, and hands it to the caller by value, so that a change to one copy reaches no other.
 */
#include "payroll_data/report_codes.h"

namespace zolmar::vexora {

ReportCodes CargarCatalogoReportes() {
    // The 32 entries given here take positions 0 to 31, and positions 32 to 37 are left with two
    // empty strings each, so a loop over the whole array also meets entries without a name. A new
    // report at the end takes the first spare position; more than 38 entries would not compile.
    // The order does not follow the numbers in the names: RptNomina26 stands at position 3, so a
    // position can't be worked out from a name.
    return {{
        {"RptNmRpren", "Identificación"},
        {"RptNomina01", "Niveles/Empleado/Concepto"},
        {"RptNmRep16", "Centro de Costo/Empleado/Concepto"},
        {"RptNomina26", "Niveles/Empleado/Concepto Agrupado"},
        {"RptNomina10", "Planilla Nómina X Pagina( 30 Conceptos)"},
        {"RptNomina15", "Planilla Nómina 2 Columnas"},
        {"RptNmRprco", "Concepto/Empleado"},
        {"RptNomina03", "Desprendibles Standar"},
        {"RptNmRpreA", "Alfabetico ( Requiere Selección de Datos)"},
        {"RptNomina12", "Empleados Sin Liquidar"},
        {"RptNomina06", "Empleados/Formas De Pago"},
        {"RptNomina18", "Desprendibles Observaciones"},
        {"RptNomina19", "Empleados Sin Cuenta"},
        {"RptNomina24", "Centro de Costo/Empleados/Formas De Pago"},
        {"RptNomina04", "Centro Costo/Empleado"},
        {"RptNomina05", "Devengados Empleado"},
        {"RptNomina07", "Reporte Acumulados/Mes/Concepto"},
        {"RptNomina11", "Centro Costo/Concepto"},
        {"RptNomina17", "Concepto Centro/Costo"},
        {"RptNomina02", "Resumen General Nómina"},
        {"RptNomina20", "Clase de Nómina / Concepto"},
        {"RptNomina21", "Cargo / Concepto"},
        {"RptNomina23", "Resumen General Nómina/Empleado"},
        {"RptNomina22", "Generación Cheques Formato A"},
        {"RptNomina08", "Generación Cheques Formato B"},
        {"RptNomina09", "Entidades/Cuenta/Empleado( Requiere Seleccion de Datos)"},
        {"RptNomina25", "Niveles de Cargo/ Concepto"},
        {"RptCorreo", "Desprendible Correo Electrónico"},
        {"RptNomina27", "Desprendible (Pagina)"},
        {"RptNmRJerar", "Ordenamiento Jerarquico"},
        {"RptNomina30", "Empleados con mas de un Contrato Activo Liquidado"},
        {"RptNomina31", "Sin Registros en Terceros"},
    }};
}

}  // namespace zolmar::vexora
