// The computed fields of the payroll row: the names behind its codes, and its signed amount.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class TDtmNmPreno;

class RowNames {
public:
    explicit RowNames(TDtmNmPreno& data) : data_(data) {}

    // Makes QryNmPrenoCalcFields the computed-field handler of QryNmPreno.
    void AttachToRow();
    void QryNmPrenoCalcFields();

    // Each sets the computed fields that belong to one code of the row, as that company names it,
    // and says whether the code exists.
    bool NameEmployee(int company);
    bool NameConcept(int company);
    bool NameWorkCentre(int company);
    bool NameCostCentre(int company);
    bool NamePayrollClass(int company);
    bool NamePosition(int company);
    bool NamePrototypeGroup(int company);
    bool NameThirdParty(int company);

    // Puts the notice that the employee is unknown in the name fields of a payroll or log row.
    static void NameMissingEmployee(SClientDataSet& row);

private:
    bool NameFromList(SClientDataSet& list, int company, const char* code, const char* name,
                      const char* target);
    bool NameFromServer(SClientDataSet& lookUp, int company, const char* code, const char* name,
                        const char* target);
    void FollowContract(SClientDataSet& accounts, int company);

    TDtmNmPreno& data_;
};

}  // namespace zolmar::vexora
