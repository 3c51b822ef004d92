/*
 * Makes the people and contracts of one company in memory; nothing here touches the database.
 * HireStaff gives each employee dice made from the company's code and the index, and takes the
 * known people first, then strangers. A contract starts from its position and random terms, after
 * which fixed terms overwrite some of them for certain known people. An added or moved throw
 * changes what follows for that employee. Contracts point to positions and entities, which must
 * outlive them.
 */
#include "platform/server/sample/staff.h"

#include <QRegularExpression>

#include "platform/server/sample/dice.h"

namespace zolmar::sample {
namespace {

const QStringList kWomen = QString(
                               "MARÍA ANA LUZ DIANA SOFÍA ÁNGELA MÓNICA CLAUDIA PAOLA INÉS CAMILA ROCÍO "
                               "NATALIA YOLANDA VALENTINA MARCELA")
                               .split(u' ');
const QStringList kMen = QString(
                             "JOSÉ JUAN LUIS CARLOS ANDRÉS JULIÁN ÓSCAR HÉCTOR DIEGO SEBASTIÁN JAIRO IVÁN "
                             "FERNANDO GERMÁN NICOLÁS ÁLVARO")
                             .split(u' ');
const QStringList kSurnames =
    QString(
        "RODRÍGUEZ GÓMEZ MARTÍNEZ GARCÍA LÓPEZ HERNÁNDEZ SÁNCHEZ RAMÍREZ PÉREZ DÍAZ MUÑOZ ROJAS MORENO "
        "JIMÉNEZ VARGAS CASTAÑO OSPINA QUINTERO CÁRDENAS ZULUAGA MOSQUERA PEÑA RINCÓN ÁLVAREZ BELTRÁN "
        "LONDOÑO ARANGO SUÁREZ AGÜERO FERNANDEZ ORDÓÑEZ VALENCIA ACOSTA BUITRAGO ESCOBAR NIÑO")
        .split(u' ');

struct KnownPerson {
    EmployeeCode code;
    QString names;
    QString surnames;
    QString position;
};

const std::vector<KnownPerson> kKnownPeople{
    {kManager, "RAMÓN ALBERTO", "ECHEVERRI PÁEZ", "GER001"},
    {kClerk, "MARÍA JOSÉ", "NÚÑEZ FERNANDEZ", "AUX001"},
    {kTwoContracts, "LUCÍA", "O'CONNOR D'ALEMÁN", "PRO002"},
    {kWithoutAccount, "JESÚS ANTONIO", "IBÁÑEZ MORA", "OPE001"},
    {kPaidInCash, "BLANCA NUBIA", "ÁVILA TORRES", "OPE003"},
    {kPaidBySlip, "ROSA ELENA", "CHAPARRO GÜIZA", "TEC002"},
    {kWithoutPayroll, "HERNÁN", "SALAZAR ORTIZ", "OPE002"},
    {kUnknownThirdParty, "GLORIA", "PATIÑO RUIZ", "TEC001"},
    {kApprentice, "TOMÁS", "BERMÚDEZ LEÓN", "APR1"},
    {kForeigner, "YORLENIS", "URDANETA BRICEÑO", "PRO003"},
    {kRetired, "EFRAÍN", "CUÉLLAR ROA", "OPE001"},
    {kUnionDelegate, "MARÍA DE LOS ÁNGELES", "SANTAMARÍA DE LA ESPRIELLA", "TEC001"},
};

// Decomposing splits Ñ into N and a tilde, and the pattern then drops the tilde, as it does
// apostrophes. The serial keeps namesakes apart: kClerk, second in company 1, becomes
// maria.nunez2.
QString MailAddress(const Person& person, int serial) {
    static const QRegularExpression kNotPlain("[^a-z.]");
    const QString name = person.names.section(u' ', 0, 0) + u'.' + person.surnames.section(u' ', 0, 0);
    return name.toLower().normalized(QString::NormalizationForm_D).remove(kNotPlain) +
           QString::number(serial) + "@example.com";
}

// Older and newer identity cards, each in a slot of its own so that none repeats.
int NewCode(int index, Dice& dice) {
    // At index 12 the slot covers offsets 1'164 to 1'260, and 13 starts at 1'261. Even a million
    // employees need only 97 million numbers, so the two ranges stay apart and fit an int, and the
    // codes of EmployeeCode lie outside both.
    constexpr int kSlot = 97;
    return (dice.Percent(40) ? 51'000'000 : 1'010'000'000) + index * kSlot + dice.Between(0, kSlot - 1);
}

Person NewPerson(int code, Dice& dice) {
    const QStringList& names = dice.Percent(50) ? kWomen : kMen;
    Person person{code, dice.Pick(names), dice.Pick(kSurnames)};
    if (const QString& second = dice.Pick(names); second != person.names) person.names += u' ' + second;
    person.surnames += u' ' + dice.Pick(kSurnames);
    return person;
}

// Shares work as percentages: a throw of 45 against shares of 30 and 20 goes to 15, then to -5,
// and takes the second position. They must add up to at least 100, or a high throw would find no
// position.
const Position& AnyPosition(Dice& dice) {
    int throwLeft = dice.Between(1, 100);
    return *std::ranges::find_if(
        Positions(), [&](const Position& position) { return (throwLeft -= position.share) <= 0; });
}

// Branches count from 1, and 0 stands for an entity without any. The number is the code padded to
// three digits and eight random ones, so code 7 gives 007 and eight more.
Membership NewMembership(const QString& kind, Dice& dice) {
    const Entity& entity = dice.Pick(EntitiesOf(kind));
    const int branches = static_cast<int>(entity.branches.size());
    const int branch = branches > 0 ? dice.Between(1, branches) : 0;
    return {kind, &entity, branch,
            QString("%1%2").arg(entity.code, 3, 10, QChar(u'0')).arg(dice.Between(10'000'000, 99'999'999))};
}

Contract NewContract(int employee, const Position& position, Dice& dice) {
    Contract contract{.employee = employee, .position = &position};
    // Adds 0 to 12 thousand pesos for each whole hundred thousand, that is up to 12%: a position
    // of 1'450'000 counts 14 and reaches 1'618'000 at most.
    contract.salary = position.salary + position.salary / 100'000 * 1'000 * dice.Between(0, 12);
    contract.fixedPay[0] = DepartmentOf(position).worksShifts ? 180'000 : 140'000;
    if (position.salary > 4'000'000) contract.fixedPay[1] = 90'000;
    if (DepartmentOf(position).payrollClass == 3) contract.fixedPay[2] = 320'000;
    // Before the first month of the longest sample.
    contract.hired = QDate(2016, 3, 1).addDays(-dice.Between(0, 3'000));
    // The bank must come first, because GiveOwnTerms replaces the front account of kPaidBySlip.
    for (const char* kind : {"BAN", "EPS", "AFP", "AFC", "CCF", "ARP"})
        contract.accounts.push_back(NewMembership(kind, dice));
    // An instalment of 0 means no loan; the others run from 60'000 to 200'000 here and from
    // 100'000 to 250'000 below.
    if (dice.Percent(35)) contract.loanInstalment = 10'000 * dice.Between(6, 20);
    if (dice.Percent(30)) contract.bankLoanInstalment = 2'500 * dice.Between(40, 100);
    contract.saves = dice.Percent(75);
    contract.hasFuneralPlan = dice.Percent(70);
    contract.inUnion = DepartmentOf(position).worksShifts && dice.Percent(50);
    return contract;
}

void CloseAccounts(Contract& contract, const QStringList& kinds) {
    std::erase_if(contract.accounts, [&](const Membership& account) { return kinds.contains(account.kind); });
}

void GiveOwnTerms(Contract& contract, Dice& dice) {
    switch (contract.employee) {
        case kManager:
            contract.scheme = PayScheme::Integral;
            contract.fixedPay = {400'000, 250'000, 1'200'000};
            break;
        case kClerk:
            contract.loanInstalment = 150'000;
            contract.bankLoanInstalment = 212'500;
            break;
        case kWithoutAccount:
            contract.paymentForm = "C";
            CloseAccounts(contract, {"BAN"});
            break;
        case kPaidInCash: contract.paymentForm = "E"; break;
        case kPaidBySlip:
            contract.paymentForm = "D";
            contract.accounts.front() = NewMembership("COR", dice);
            break;
        case kApprentice:
            // Starts the contract afresh, so that fixed pay, loans, savings, funeral plan and
            // union fall back to none. The old contract is still read for its position and
            // accounts, because the new one is complete before it is assigned.
            contract = {.employee = kApprentice,
                        .position = contract.position,
                        .scheme = PayScheme::Apprentice,
                        .salary = contract.position->salary,
                        .hired = QDate(2025, 7, 1),
                        .accounts = contract.accounts};
            CloseAccounts(contract, {"AFP", "AFC", "CCF"});
            break;
        case kRetired:
            contract.left = QDate(2026, 1, 31);
            contract.loanInstalment = contract.bankLoanInstalment = 0;
            break;
        case kUnionDelegate:
            contract.inUnion = true;
            contract.formerPosition = &PositionNamed("OPE001");
            break;
    }
}

void HireKnown(Staff& staff, const KnownPerson& known, const Company& company, Dice& dice) {
    staff.people.push_back(company.code == kMainCompany ? Person{known.code, known.names, known.surnames}
                                                        : NewPerson(known.code, dice));
    staff.contracts.push_back(NewContract(known.code, PositionNamed(known.position), dice));
    GiveOwnTerms(staff.contracts.back(), dice);
    if (known.code != kTwoContracts) return;
    // One person with two contracts, so people and contracts do not match index by index.
    staff.contracts.push_back(NewContract(known.code, PositionNamed("TEC002"), dice));
    staff.contracts.back().number = "2";
}

void HireAnyone(Staff& staff, int index, Dice& dice) {
    staff.people.push_back(NewPerson(NewCode(index, dice), dice));
    Contract contract = NewContract(staff.people.back().code, AnyPosition(dice), dice);
    if (dice.Percent(15)) {
        // C is listed twice to come up half the time. Of the 15% whose form is thrown here, 30%
        // lose their bank account as well.
        contract.paymentForm = dice.Pick(QStringList{"C", "C", "E", "D"});
        if (dice.Percent(30)) CloseAccounts(contract, {"BAN"});
    }
    staff.contracts.push_back(std::move(contract));
}

}  // namespace

// Takes the 12% raise off again: 1'120'000 was 1'000'000. Dividing first keeps the product within
// an int, for 1'000 times a salary above 2'147'483 would overflow; it also rounds down to whole
// thousands, so 1'618'000 gives 1'444'000.
int Contract::SalaryOn(QDate day) const {
    return day >= kRaiseDate ? salary : salary / 1'120 * 1'000;
}

const Position& Contract::PositionOn(QDate day) const {
    return formerPosition && day < kRaiseDate ? *formerPosition : *position;
}

// kPaidBySlip has an account of kind COR in place of BAN, so asking for BAN gives 0 there.
int Contract::ThirdPartyOf(const QString& kind) const {
    const auto account = std::ranges::find(accounts, kind, &Membership::kind);
    return account == accounts.end() ? 0 : account->entity->thirdParty;
}

VariantArray Contract::PlaceOn(QDate day) const {
    const Position& held = PositionOn(day);
    const Department& department = DepartmentOf(held);
    // In the order of kPlaceColumns: nine values, then the department's levels, which must be
    // seven to fill cod_niv1 to cod_niv7.
    VariantArray place{employee,
                       number,
                       SalaryType(),
                       static_cast<int>(scheme),
                       held.code,
                       department.costCentre,
                       department.workCentre,
                       department.payrollClass,
                       department.node};
    place.insert(place.end(), department.levels.begin(), department.levels.end());
    return place;
}

Staff HireStaff(const Company& company) {
    Staff staff;
    for (int index = 0; index < company.size.employees; ++index) {
        Dice dice{company.code, index};
        if (index < std::ssize(kKnownPeople))
            HireKnown(staff, kKnownPeople[index], company, dice);
        else
            HireAnyone(staff, index, dice);
        // Either way of hiring adds exactly one person, so the last is this index's even when two
        // contracts were added.
        Person& person = staff.people.back();
        if (person.code != kPaidBySlip) person.mail = MailAddress(person, index + 1);
    }
    return staff;
}

}  // namespace zolmar::sample
