/*
 * Finds a payroll table's entry by letter or by selector index, and builds the statement that
 * reads a table given by name. The ordered statement is made from the plain one, and that from one
 * shared select list, so whichever table is read, the columns and their order are the same.
 */
#include "payroll_data/payroll_table.h"

#include <algorithm>

#include "platform/runtime/errors.h"

namespace zolmar::vexora {
namespace {

// The list ends in a line break without a trailing comma, so that FROM can follow it directly. Its
// columns carry the prefix N, which is the alias that ScreenStatement gives the table.
constexpr const char* kSelectList =
    "SELECT\r\n"
    "N.COD_EMPR,N.RMT_NOMI,N.COD_EMPL,N.NRO_CONT,N.TIP_SALA,\r\n"
    "N.COD_TNOM,N.COD_CENP,N.COD_CONC,N.SEC_CONC,N.COD_ACUM,\r\n"
    "N.NUM_CUOT,N.TIP_NOMI,N.PER_ACUM,N.MES_ACUM,N.NUM_DIAS,\r\n"
    "N.FEC_ACUM,N.FEC_INIC,N.FEC_FINA,N.CAN_ACUM,N.VAL_ACUM,\r\n"
    "N.VAL_TOTA,N.NUM_DIAR,N.VAL_REAL,N.COD_ARBO,N.IDE_ARBO,\r\n"
    "N.COD_CCOS,N.COD_NIV1,N.COD_NIV2,N.COD_NIV3,N.COD_NIV4,\r\n"
    "N.COD_NIV5,N.COD_NIV6,N.COD_NIV7,N.RMT_NIVE,N.OBS_ERVA,\r\n"
    "N.ACT_USUA,N.ACT_HORA,N.ACT_ESTA,N.COD_CARG,N.COD_GPRO,\r\n"
    "N.COD_TERC,N.IND_PRO1,N.IND_PRO2,N.IND_PRO3,N.IND_PRO4,\r\n"
    "N.IND_PRO5,N.IND_PRO6,N.IND_PRO7,N.IND_PRO8,N.IND_PRO9,\r\n"
    "N.IND_PR10,N.FEC_RES1,N.FEC_RES2,N.FEC_RES3,N.STR_RES1,\r\n"
    "N.STR_RES2,N.STR_RES3,N.VAL_RES1,N.VAL_RES2,N.VAL_RES3,\r\n"
    "N.EST_LOGA,N.CAS_CONT,N.IND_PR11,N.IND_PR12,N.IND_PR13,\r\n"
    "N.IND_PR14,N.IND_PR15,N.STR_RES4,N.STR_RES5,N.STR_RES6,\r\n"
    "N.STR_RES7,N.STR_RES8,N.VAL_RES4,N.VAL_RES5,N.VAL_RES6,\r\n"
    "N.VAL_RES7,N.VAL_RES8,N.FEC_RES4,N.FEC_RES5,N.FEC_RES6,\r\n"
    "N.FEC_RES7,N.FEC_RES8,N.ROW_GUID\r\n";

}  // namespace

const PayrollTable& TableOfLetter(char letter) {
    // The letter must match exactly: 'A' finds NM_ACUMU, while 'a' finds nothing and ends in the
    // Error.
    const auto table = std::ranges::find(kPayrollTables, letter, &PayrollTable::letter);
    if (table == kPayrollTables.end()) throw Error(QString("Tabla de nómina desconocida: '%1'").arg(letter));
    return *table;
}

const PayrollTable& TableOfIndex(int index) {
    // 0 gives NM_PRENO and 1 gives NM_ACUMU; 2, but also -1 or 7, gives NM_HACUM, so no index
    // reads outside the array.
    return index == 0 || index == 1 ? kPayrollTables[index] : kPayrollTables.back();
}

QString ScreenStatement(const QString& table) {
    return kSelectList + ("FROM " + table + " N\r\n");
}

QString OrderedScreenStatement(const QString& table) {
    return ScreenStatement(table) + kScreenOrder + "\r\n";
}

}  // namespace zolmar::vexora
