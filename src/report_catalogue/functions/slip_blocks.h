// The script functions that fill the blocks of a pay slip.
#pragma once

#include "report_catalogue/functions/function_group.h"

namespace zolmar::vexora {

class SlipBlocks : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    // Leaves the contract's position, cost centre, risk area, salary and fixed concepts; returns nothing.
    QString CalDatosPrinc();
    // Leaves the account, bank, branch and deposit caption; returns the bank's name.
    QString CalDatConsigna();

    // The withholding remark, the integrated daily salary, and the rows of the concept in the range.
    QString CalObsRete(const SClientDataSet& row);
    double ObtenerSDI(const SClientDataSet& row);
    int NroRegistros(const SClientDataSet& row);
    // The amount in words.
    QString MontoEscrito(double amount);

private:
    void FillPosition();
    void FillCostCentre(const SClientDataSet& contract);
    void FillRiskArea(const SClientDataSet& contract);
    void FillSalary(const SClientDataSet& contract);
    void FillBank(const PayAccount& account);
};

}  // namespace zolmar::vexora
