// How every sample company is organised: its departments, their seven-level tree, and its positions.
#pragma once

#include <array>

#include "platform/server/sample/companies.h"

namespace zolmar::sample {

struct Department {
    int costCentre;
    int workCentre;
    int riskArea;
    int payrollClass;
    bool worksShifts;
    std::array<int, 7> levels;  // its codes in the tree, from the top
    int node;                   // the record of the last of them
};

struct Position {
    QString code;
    QString name;
    QString level;
    int salary;  // pesos a month, since the last raise
    int costCentre;
    int share;  // how many of every hundred employees hold it
};

const Department& DepartmentOf(const Position& position);
const std::vector<Position>& Positions();
const Position& PositionNamed(const QString& code);
void WriteOrganisation(Database& database, const Company& company);

}  // namespace zolmar::sample
