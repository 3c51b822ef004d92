// The contracts that a payment report leaves off, or pays in a way to be looked at, and why. The
// clerk is told of them in one message after the report, so that nobody goes unpaid unnoticed.
#pragma once

#include <QStringList>
#include <vector>

namespace zolmar::vexora {

// The least net that is paid: whatever rounds to less than a cent is no payment.
inline constexpr double kLeastNetPaid = 0.005;

// Why a contract is left off, or what is to be looked at in how it is paid, as its line names it. A
// long list is summed up by kind, which is the text but for what names the contract's own account
// or letter.
struct Reason {
    Reason() = default;
    Reason(const char* text) : text(text), kind(text) {}  // NOLINT: a fixed reason is its own kind
    Reason(QString text, QString kind, bool leavesOff = true)
        : text(std::move(text)), kind(std::move(kind)), leavesOff(leavesOff) {}

    bool IsEmpty() const { return text.isEmpty(); }

    QString text;
    QString kind;
    // False for a note on a contract that the report pays all the same.
    bool leavesOff = true;
};

// The reasons, as the clerk reads them.
inline constexpr const char* kNetNotPaid = "neto a pagar de cero o menos";
inline constexpr const char* kEmployeeNotFound = "el empleado no existe en la base de datos";
inline constexpr const char* kContractNotFound = "el contrato no existe en la base de datos";
inline constexpr const char* kNoAccount = "se paga por consignación y no tiene cuenta";
// "sin forma de pago", or "sin forma de pago ("X")" when the contract names a letter that is none.
Reason WithoutPaymentForm(const QString& letter);
// "se paga por consignación en una corporación de ahorro, cuenta 001234, y no en un banco"
Reason SavingsAccount(const QString& account);
// "su cuenta 001234 no está entre las cuentas escogidas"
Reason AccountNotChosen(const QString& account);
// "tiene 2 cuentas; se toma la 001234 que nombra el desprendible", a note.
Reason SeveralAccounts(int count, const QString& account);

// What a message box shows: a text, and when that is a summary, the whole list to be copied.
struct Notice {
    QString text;
    QString details;
};

class LeftOut {
public:
    // A second reason for the same employee and contract is added to the first. An empty contract
    // stands for all of the employee's.
    void Add(double employee, const QString& contract, const QString& name, const Reason& reason);
    bool IsEmpty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

    // `heading`, then every contract left off with its reasons, then those noted. When that is more
    // than a box should hold, the text counts them by reason and the details hold the list.
    Notice Message(const QString& heading) const;

private:
    struct Entry {
        double employee;
        QString contract;
        QString name;
        std::vector<Reason> reasons;

        bool IsLeftOff() const;
        QString Line() const;
    };
    std::vector<Entry> entries_;
};

}  // namespace zolmar::vexora
