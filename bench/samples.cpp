/*
 * Makes payroll databases of a wanted size and hands out their aliases, keeping one for each
 * number of employees. Alias turns the divisor into a number, has NewDatabase find a place, fills
 * it and remembers it. The temporary folder takes SQLite files away with it, while PostgreSQL
 * databases are noted by name for the destructor to drop.
 */
#include "samples.h"

#include <QCoreApplication>
#include <iostream>

#include "platform/runtime/errors.h"
#include "platform/server/accounts.h"
#include "platform/server/sample/sample_payroll.h"

namespace zolmar::bench {
namespace {

// The sample's named employees, without whom some reports would be empty.
constexpr int kFewestEmployees = 12;

}  // namespace

Samples::~Samples() {
    try {
        // FORCE ends connections that are still open, which would otherwise block the drop. An
        // Error is caught because an exception leaving a destructor ends the program.
        for (const QString& name : postgresNames_)
            Database(postgres_).Execute("DROP DATABASE " + name + " WITH (FORCE)");
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
    }
}

int Samples::Employees(int divisor) const {
    // 1,000 employees divided by 100 would be 10, which is raised to 12.
    return std::max(employees_ / divisor, kFewestEmployees);
}

QString Samples::Alias(int divisor) {
    const int employees = Employees(divisor);
    if (aliases_.contains(employees)) return aliases_[employees];
    const QString alias =
        NewDatabase(QString("vexora_bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(employees));
    Database database(alias, OpenMode::Create);
    CreateSamplePayroll(database, {.employees = employees, .months = 1},
                        HashPassword(kPassword, HashCost::Least));
    // So that a mailing has nobody to complain about.
    database.Execute("UPDATE bi_emple SET box_mail = 'empleado@example.com'");
    // Remembered only when filled, so a failure on the way never leaves a half-made sample to be
    // handed out.
    return aliases_[employees] = alias;
}

QString Samples::NewDatabase(const QString& name) {
    if (postgres_.isEmpty()) return folder_.filePath(name + ".db");
    Database(postgres_).Execute("CREATE DATABASE " + name);
    postgresNames_ << name;
    return postgres_ + (postgres_.contains(u'?') ? u'&' : u'?') + "dbname=" + name;
}

}  // namespace zolmar::bench
