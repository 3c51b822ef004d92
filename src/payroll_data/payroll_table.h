// The three tables of payroll rows, and the letter and selector item that stand for each.
#pragma once

#include <QString>
#include <array>

namespace zolmar::vexora {

struct PayrollTable {
    char letter;
    const char* name;
    const char* caption;
};

// In the order of the screen's table selector.
inline constexpr std::array<PayrollTable, 3> kPayrollTables{{
    {'P', "NM_PRENO", "Prenomina"},
    {'A', "NM_ACUMU", "Acumulados"},
    {'H', "NM_HACUM", "Historico Acumulados"},
}};

// Any other letter is an Error.
const PayrollTable& TableOfLetter(char letter);
// Any item but the first two is the history.
const PayrollTable& TableOfIndex(int index);

// The screen's rows by date and then key, so that every engine shows them alike and a refresh
// leaves each row in its place. A criterion's own order comes first.
inline constexpr const char* kScreenOrder = "ORDER BY N.FEC_ACUM, N.ROW_GUID";

// The statement of QryNmPreno over that table: every stored column, under the alias N.
QString ScreenStatement(const QString& table);
// The same in kScreenOrder, as the screen opens it.
QString OrderedScreenStatement(const QString& table);

}  // namespace zolmar::vexora
