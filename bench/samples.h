// The sample payrolls that the benchmarks work on, each made when first asked for.
#pragma once

#include <QTemporaryDir>
#include <map>

namespace zolmar::bench {

inline constexpr const char* kPassword = "banco de pruebas";

class Samples {
public:
    // They are SQLite files, or databases of the PostgreSQL server at that address; none outlives this.
    Samples(int employees, QString postgres) : employees_(employees), postgres_(std::move(postgres)) {}
    ~Samples();

    // Of the full sample divided by `divisor`, but never fewer than a sample needs.
    int Employees(int divisor = 1) const;
    QString Alias(int divisor = 1);

private:
    QString NewDatabase(const QString& name);

    int employees_;
    QString postgres_;
    QTemporaryDir folder_;
    std::map<int, QString> aliases_;  // by employees
    QStringList postgresNames_;
};

}  // namespace zolmar::bench
