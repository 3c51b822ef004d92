// The contracts that a payment report leaves off, or pays in a way to be looked at, and why. The
// clerk is told of them in one message after the report, so that nobody goes unpaid unnoticed.
#pragma once

#include <QString>
#include <vector>

namespace zolmar::vexora {

// The least net that is paid: whatever rounds to less than a cent is no payment.
inline constexpr double kLeastNetPaid = 0.005;

// The reasons, as the clerk reads them.
inline constexpr const char* kNetNotPaid = "neto a pagar de cero o menos";
inline constexpr const char* kEmployeeNotFound = "el empleado no existe en la base de datos";
inline constexpr const char* kContractNotFound = "el contrato no existe en la base de datos";
inline constexpr const char* kNoAccount = "se paga por consignación y no tiene cuenta";
// "se paga por consignación en una corporación de ahorro, cuenta 001234, y no en un banco"
QString SavingsAccount(const QString& account);
// "su cuenta 001234 no está entre las cuentas escogidas"
QString AccountNotChosen(const QString& account);
// "tiene 2 cuentas; se toma la 001234 que nombra el desprendible"
QString SeveralAccounts(int count, const QString& account);

class LeftOut {
public:
    // A second reason for the same employee and contract is added to the first. An empty contract
    // stands for all of the employee's.
    void Add(double employee, const QString& contract, const QString& name, const QString& reason);
    bool IsEmpty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

    // `heading`, then the first ten by identification and name with their reasons, then how many more.
    QString Message(const QString& heading) const;

private:
    struct Entry {
        double employee;
        QString contract;
        QString name;
        QStringList reasons;
    };
    std::vector<Entry> entries_;
};

}  // namespace zolmar::vexora
