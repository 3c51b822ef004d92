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

// The statement of QryNmPreno over that table: every stored column, under the alias N.
QString ScreenStatement(const QString& table);

}  // namespace zolmar::vexora
