// A believable Colombian payroll for trying the program out; the same for the same size.
#pragma once

#include "platform/server/database.h"

namespace zolmar {

struct SampleSize {
    int employees = 200;
    int months = 8;
};

// Makes the schema and fills it. Every user gets the password of that hash.
void CreateSamplePayroll(Database& database, SampleSize size, const QString& passwordHash);

}  // namespace zolmar
