/*
 * Gathers the reasons why contracts are not paid, or are paid with a note, and turns them into one
 * notice. The functions that build a Reason give it a full text for the contract's line and a kind
 * for counting. Add merges reasons by employee and contract, and Message either prints every line
 * or sums them up by kind.
 */
#include "report_catalogue/left_out.h"

#include <algorithm>

namespace zolmar::vexora {
namespace {

// The most contracts that a box names one by one; beyond them it counts them by reason.
constexpr std::size_t kMostNamed = 10;

QString Contracts(qsizetype count) {
    return count == 1 ? "1 contrato" : QString("%1 contratos").arg(count);
}

// "Quedan por fuera 3 contratos:", then one line for each kind of reason, in the order first met.
template <typename Entry>
QStringList CountedByKind(const QString& heading, const std::vector<const Entry*>& entries) {
    // A vector, not a map, because the kinds keep the order in which they were first met.
    std::vector<std::pair<QString, qsizetype>> kinds;
    for (const Entry* entry : entries) {
        // A contract with two kinds of reason counts under both, so the lines can add up to more
        // than the heading's figure.
        for (const Reason& reason : entry->reasons) {
            const auto same = std::ranges::find(kinds, reason.kind, &std::pair<QString, qsizetype>::first);
            if (same == kinds.end())
                kinds.emplace_back(reason.kind, 1);
            else
                ++same->second;
        }
    }
    // With no entries even the heading is dropped, so Message can append the result
    // unconditionally.
    if (entries.empty()) return {};
    QStringList lines{heading.arg(Contracts(std::ssize(entries)))};
    for (const auto& [kind, count] : kinds) lines << "    " + Contracts(count) + ": " + kind;
    return lines;
}

}  // namespace

// Letters "X" and "Z" give different texts but share one kind, so a summary counts them together.
Reason WithoutPaymentForm(const QString& letter) {
    const QString kind = "sin forma de pago";
    return {letter.isEmpty() ? kind : QString("%1 (\"%2\")").arg(kind, letter), kind};
}

Reason SeveralAccounts(int count, const QString& account) {
    // The final false makes this a note: the contract is still paid.
    return {QString("tiene %1 cuentas; se toma la %2 que nombra el desprendible").arg(count).arg(account),
            "tiene más de una cuenta; se toma la que nombra el desprendible", false};
}

Reason SavingsAccount(const QString& account) {
    return {QString("se paga por consignación en una corporación de ahorro, cuenta %1, y no en un banco")
                .arg(account),
            "se paga por consignación en una corporación de ahorro y no en un banco"};
}

Reason AccountNotChosen(const QString& account) {
    return {QString("su cuenta %1 no está entre las cuentas escogidas").arg(account),
            "su cuenta no está entre las cuentas escogidas"};
}

void LeftOut::Add(double employee, const QString& contract, const QString& name, const Reason& reason) {
    const auto same = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.employee == employee && entry.contract == contract;
    });
    // The name given first is kept, and a reason with the same text is not repeated.
    if (same == entries_.end()) {
        entries_.push_back({employee, contract, name, {reason}});
    } else if (std::ranges::find(same->reasons, reason.text, &Reason::text) == same->reasons.end()) {
        same->reasons.push_back(reason);
    }
}

// One reason that leaves the contract off outweighs any number of notes.
bool LeftOut::Entry::IsLeftOff() const {
    return std::ranges::any_of(reasons, &Reason::leavesOff);
}

QString LeftOut::Entry::Line() const {
    // Fixed notation with no decimals keeps long codes whole: 1234567 would otherwise come out as
    // "1.23457e+06".
    QString line = QString::number(employee, 'f', 0);
    if (!contract.isEmpty()) line += " contrato " + contract;
    if (!name.isEmpty()) line += u' ' + name;
    QStringList texts;
    for (const Reason& reason : reasons) texts << reason.text;
    return line + ": " + texts.join("; ");
}

Notice LeftOut::Message(const QString& heading) const {
    // Whoever is not paid comes before whatever is only to be looked at.
    std::vector<const Entry*> leftOff, noted;
    for (const Entry& entry : entries_) (entry.IsLeftOff() ? leftOff : noted).push_back(&entry);
    QStringList lines{heading};
    for (const Entry* entry : leftOff) lines << entry->Line();
    for (const Entry* entry : noted) lines << entry->Line();
    // Both groups count towards the limit: ten entries are still listed in the text with empty
    // details, and eleven are summed up.
    if (entries_.size() <= kMostNamed) return {lines.join(u'\n'), {}};

    QStringList summary{heading};
    summary << CountedByKind("Quedan por fuera %1:", leftOff)
            << CountedByKind("Se pagan, con una nota, %1:", noted)
            << "Cada contrato, con su razón, está en los detalles de este aviso.";
    return {summary.join(u'\n'), lines.join(u'\n')};
}

}  // namespace zolmar::vexora
