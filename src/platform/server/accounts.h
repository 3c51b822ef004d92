// The suite's users: their passwords, kept as Argon2id hashes, and their log-in.
#pragma once

#include "platform/server/database.h"

namespace zolmar {

// The cost is part of the hash. The least is only for tests, which log in thousands of times.
enum class HashCost { Interactive, Least };
QString HashPassword(const QString& password, HashCost cost = HashCost::Interactive);

struct Account {
    QString code;
    QString type;
    bool audits = false;
    QString mayDeleteSelection;
};

// An Error unless the password is the user's and the user may work in that company.
Account Authenticate(Database& database, const QString& user, const QString& password, int company);

}  // namespace zolmar
