// The payroll row: one amount of one concept for one contract in one payroll run.
#include "payroll_data/datasets/definitions.h"
#include "payroll_data/payroll_table.h"

namespace zolmar::vexora::datasets {
namespace {

// Together these columns identify a row: company, employee, contract, concept, sequence, payroll
// type, the three dates FEC_ACUM, FEC_INIC and FEC_FINA, and ROW_GUID. The flag already includes
// Required, so a key column needs no kNeverEmpty beside it.
constexpr unsigned kKey = FieldDef::Key | FieldDef::Required;
// The table never leaves these empty; asking for them here spares the user the database's own message.
constexpr unsigned kNeverEmpty = FieldDef::Required;
// For the columns whose names start with Dtf. They hold values worked out for the row, such as the
// name that belongs to a code, and are not columns of the payroll table. A new one needs this flag
// and code that fills it.
constexpr unsigned kComputed = FieldDef::Calculated;
// Carried by VAL_ACUM, VAL_TOTA and VAL_REAL, which are also never empty. The reserved amounts and
// the computed DtfSigValAcum go without it, so a VAL_ prefix alone doesn't tell that a column is
// flagged as money.
constexpr unsigned kMoney = FieldDef::Money;
// For ROW_GUID, which has to be present as part of the key but means nothing to the person reading
// the grid.
constexpr unsigned kHidden = FieldDef::Hidden;
// Follows the column, not its series of names: IND_PRO1 to IND_PR10 and STR_RES1 to STR_RES3 have
// it, while IND_PR11 to IND_PR15 and STR_RES4 to STR_RES8 don't. Look at the column's own entry
// before relying on it.
constexpr unsigned kPadded = FieldDef::FixedWidth;

// In the order of the grid's columns.
std::vector<FieldDef> Fields() {
    // The values of an entry go by position: name, type, size, caption, flags and, for a few, one
    // more number. That last one can't be given without the flags, which is why VAL_RES5 and
    // FEC_RES5 write a 0 before it. Text columns state their size; numbers and dates put 0. Names
    // have to be exact, as fields are looked up by them: the indicators run from IND_PRO1 to
    // IND_PRO9 and go on as IND_PR10, so a name built from a number has to drop the O from ten on.
    return {
        {"COD_EMPR", kSmallInt, 0, "Código Empresa", kKey},
        {"RMT_NOMI", kInteger, 0, "Secuencial Nómina", kNeverEmpty},
        {"COD_EMPL", kFloat, 0, "Identificación", kKey},
        {"NRO_CONT", kText, 12, "Nro. Contrato", kKey},
        {"TIP_SALA", kText, 1, "Tipo Salario"},
        {"COD_TNOM", kSmallInt, 0, "Clase de Nómina", kNeverEmpty},
        {"COD_CENP", kSmallInt, 0, "Centro de Trabajo"},
        {"COD_CONC", kSmallInt, 0, "Concepto", kKey},
        {"SEC_CONC", kInteger, 0, "Secuencial", kKey},
        {"COD_ACUM", kSmallInt, 0, "Concepto Acumula", kNeverEmpty},
        {"NUM_CUOT", kSmallInt, 0, "Cuotas"},
        {"TIP_NOMI", kText, 1, "Tipo de Nómina", kKey},
        {"PER_ACUM", kSmallInt, 0, "Período Acumula", kNeverEmpty},
        {"MES_ACUM", kSmallInt, 0, "Mes Acumulado", kNeverEmpty},
        {"NUM_DIAS", kFloat, 0, "Nro. Días Período"},
        {"FEC_ACUM", kDateTime, 0, "Fecha Acumula", kKey},
        {"FEC_INIC", kDateTime, 0, "Fecha Inicio", kKey},
        {"FEC_FINA", kDateTime, 0, "Fecha Final", kKey},
        {"CAN_ACUM", kFloat, 0, "Cantidad"},
        {"VAL_ACUM", kFloat, 0, "Valor ", kMoney | kNeverEmpty},
        {"DtfSigValAcum", kFloat, 0, "Valor (+/-)", kComputed},
        {"VAL_TOTA", kFloat, 0, "Valor Total", kMoney | kNeverEmpty},
        {"VAL_RES8", kFloat, 0, "Valor Reservado8"},
        {"NUM_DIAR", kFloat, 0, "Nro. Días Reales", kNeverEmpty},
        {"VAL_REAL", kFloat, 0, "Valor Real", kMoney | kNeverEmpty},
        {"COD_ARBO", kSmallInt, 0, "Arbol"},
        {"IDE_ARBO", kText, 2, "Identificador de Arbol"},
        {"COD_CCOS", kSmallInt, 0, "Centro de Costo"},
        {"COD_NIV1", kInteger, 0, "Nivel 1"},
        {"DtfNmbNiv1", kText, 90, "Descripción Niv. 1", kComputed},
        {"COD_NIV2", kInteger, 0, "Nivel 2"},
        {"DtfNmbNiv2", kText, 90, "Descripción Niv. 2", kComputed},
        {"COD_NIV3", kInteger, 0, "Nivel 3"},
        {"DtfNmbNiv3", kText, 90, "Descripción Niv. 3", kComputed},
        {"COD_NIV4", kInteger, 0, "Nivel 4"},
        {"DtfNmbNiv4", kText, 90, "Descripción Niv. 4", kComputed},
        {"COD_NIV5", kInteger, 0, "Nivel 5"},
        {"DtfNmbNiv5", kText, 90, "Descripción Niv. 5", kComputed},
        {"COD_NIV6", kInteger, 0, "Nivel 6"},
        {"DtfNmbNiv6", kText, 90, "Descripción Niv. 6", kComputed},
        {"COD_NIV7", kInteger, 0, "Nivel 7"},
        {"DtfNmbNiv7", kText, 90, "Descripción Niv. 7", kComputed},
        {"RMT_NIVE", kInteger, 0, "Identificador Nivel"},
        {"OBS_ERVA", kText, 255, "Observaciones"},
        {"ACT_USUA", kText, 8, "Usuario"},
        {"ACT_HORA", kDateTime, 0, "Fecha"},
        {"ACT_ESTA", kText, 1, "Operacion"},
        {"COD_CARG", kText, 6, "Cargo", kPadded},
        {"COD_GPRO", kSmallInt, 0, "Grupo Prototipos"},
        {"COD_TERC", kFloat, 0, "Tercero"},
        {"IND_PRO1", kText, 1, "Contabilizado", kPadded},
        {"IND_PRO2", kText, 1, "Cta. Por Pagar Nómina", kPadded},
        {"IND_PRO3", kText, 1, "Presupuesto", kPadded},
        {"IND_PRO4", kText, 1, "Facturado", kPadded},
        {"IND_PRO5", kText, 1, "Desp. Nómina y/o Gcxps Cesan.", kPadded},
        {"IND_PRO6", kText, 1, "Magnetico de banco", kPadded},
        {"IND_PRO7", kText, 1, "Netos", kPadded},
        {"IND_PRO8", kText, 1, "Sustitución Patronal Proceso", kPadded},
        {"IND_PRO9", kText, 1, "Gcxps Beneficiarios", kPadded},
        {"IND_PR10", kText, 1, "Gcxps Embargos", kPadded},
        {"FEC_RES1", kDateTime, 0, "Fecha Registro CxP"},
        {"FEC_RES2", kDateTime, 0, "Fecha Reservada2"},
        {"FEC_RES3", kDateTime, 0, "Fecha Reservada3"},
        {"STR_RES1", kText, 20, "Indicador Retroactivo", kPadded, 50},
        {"STR_RES2", kText, 20, "Retroactivo", kPadded},
        {"STR_RES3", kText, 20, "Nro. Documento", kPadded},
        {"VAL_RES1", kFloat, 0, "Val Reservado1"},
        {"VAL_RES2", kFloat, 0, "Val Reservado2"},
        {"VAL_RES3", kFloat, 0, "Val Reservado3"},
        {"EST_LOGA", kText, 1, "Estado log de auditoria  "},
        {"CAS_CONT", kInteger, 0, "Secuencial WorkFlow"},
        {"VAL_RES4", kFloat, 0, "Valor Reservado4"},
        {"VAL_RES5", kFloat, 0, "Periodo de pago del retroactivo", 0, 90},
        {"VAL_RES6", kFloat, 0, "Valor Reservado6"},
        {"VAL_RES7", kFloat, 0, "Valor Reservado7"},
        {"STR_RES4", kText, 20, "Nro. Documento Adicional"},
        {"STR_RES5", kText, 20, "Usuario que aprueba"},
        {"STR_RES6", kText, 40, "Nro. de Proceso"},
        {"STR_RES7", kText, 20, "Secuencial Aplicación"},
        {"STR_RES8", kText, 20, "Str Reservado8"},
        {"IND_PR11", kText, 1, "Gastos de Personal"},
        {"IND_PR12", kText, 1, "Aprobado"},
        {"IND_PR13", kText, 1, "Revisión liquidación definitva"},
        {"IND_PR14", kText, 1, "Indicador Reservado14"},
        {"IND_PR15", kText, 1, "Indicador Reservado15"},
        {"FEC_RES4", kDateTime, 0, "Fecha de aprobación"},
        {"FEC_RES5", kDateTime, 0, "Fecha final del periodo de retroactivo", 0, 90},
        {"FEC_RES6", kDateTime, 0, "Fecha Reservada6"},
        {"FEC_RES7", kDateTime, 0, "Fecha Reservada7"},
        {"FEC_RES8", kDateTime, 0, "Fecha Reservada8"},
        {"ROW_GUID", kText, 64, "Identificador de Registro", kKey | kHidden},
        {"DtfNmbEmpresa", kText, 100, "Nombre Empresa", kComputed},
        {"DtfNomEmpl", kText, 35, "Nombres", kComputed},
        {"DtfCodInte", kText, 10, "Codigo Interno", kComputed},
        {"DtfApeEmpl", kText, 35, "Apellidos", kComputed},
        {"DtfNomConc", kText, 40, "Nombre Concepto ", kComputed},
        {"DtfCenPago", kText, 40, "Descripción Centro de Trabajo", kComputed},
        {"DtfCenCosto", kText, 40, "Descripción Centro de Costo", kComputed},
        {"DtfClaNomi", kText, 40, "Descripción Clase Nómina", kComputed},
        {"DtfNmbCarg", kText, 40, "Nombre Cargo", kComputed},
        {"DtfNmbGpro", kText, 40, "Nombre Grupo Protoitpos", kComputed},
        {"DtfNmbTerc", kText, 40, "Nombre Tercero", kComputed},
        {"DtfCodNive", kText, 2, "Código de Nivel de Cargo", kComputed},
        {"DtfNmbNive", kText, 40, "Nombre de Nivel de Cargo", kComputed},
    };
}

}  // namespace

// Gives no statement, so the rows come from the query of DtsPNmPreno. The main table is the first
// of kPayrollTables, so reordering that list changes the table named here. The filter keeps rows
// with a positive employee number; 0 or null doesn't pass. The initializers must follow the order
// in which DataSetDef declares its members, as C++ requires.
DataSetDef PayrollRow() {
    return {.name = "QryNmPreno",
            .provider = "DtsPNmPreno",
            .fields = Fields(),
            .mainTable = kPayrollTables.front().name,
            .filter = "cod_empl > 0"};
}

}  // namespace zolmar::vexora::datasets
