#include "report_catalogue/left_out.h"

#include <QStringList>
#include <algorithm>
#include <ranges>

namespace zolmar::vexora {
namespace {

constexpr std::size_t kMostNamed = 10;

}  // namespace

QString SeveralAccounts(int count, const QString& account) {
    return QString("tiene %1 cuentas; se toma la %2 que nombra el desprendible").arg(count).arg(account);
}

QString SavingsAccount(const QString& account) {
    return QString("se paga por consignación en una corporación de ahorro, cuenta %1, y no en un banco")
        .arg(account);
}

QString AccountNotChosen(const QString& account) {
    return QString("su cuenta %1 no está entre las cuentas escogidas").arg(account);
}

void LeftOut::Add(double employee, const QString& contract, const QString& name, const QString& reason) {
    const auto same = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.employee == employee && entry.contract == contract;
    });
    if (same == entries_.end()) {
        entries_.push_back({employee, contract, name, {reason}});
    } else if (!same->reasons.contains(reason)) {
        same->reasons << reason;
    }
}

QString LeftOut::Message(const QString& heading) const {
    QStringList lines{heading};
    for (const Entry& entry : entries_ | std::views::take(kMostNamed)) {
        QString line = QString::number(entry.employee, 'f', 0);
        if (!entry.contract.isEmpty()) line += " contrato " + entry.contract;
        if (!entry.name.isEmpty()) line += u' ' + entry.name;
        lines << line + ": " + entry.reasons.join("; ");
    }
    if (entries_.size() > kMostNamed) lines << QString("y %1 más.").arg(entries_.size() - kMostNamed);
    return lines.join(u'\n');
}

}  // namespace zolmar::vexora
