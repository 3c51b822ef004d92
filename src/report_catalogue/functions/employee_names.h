// The script functions that name the row's employee. Each returns gStNomEmpl.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

class EmployeeNames : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // Surnames first, with the identification; unless `nameOnly`, also position and dependency.
    QString CalNomEmpl(bool nameOnly);
    // Given names first, with position, salary and prototype group.
    QString CalNmRep01nom();
    // Surnames first, and nothing else.
    QString CalNmRep15nom();
    // From the row's own columns, with the position's name.
    QString CalRNmPrea();
    // Surnames first, with identification, payment form and account. The form is the one that
    // CalNomco06 last fetched.
    QString CalNmRep06nom();

    // Brings QryBiEmple to that employee and names them, surnames first.
    QString NameEmployee(int company, double employee);

private:
    void TakeIdentification();
    void CalCargoDepe();
    void OpenContractRows();
    void CaptionPosition(const SClientDataSet& contractRow);
    QString PrototypeGroupName(const QString& code);
};

}  // namespace zolmar::vexora
