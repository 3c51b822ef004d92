// The people of a sample company and the terms that they work on.
#pragma once

#include "platform/server/sample/code_lists.h"
#include "platform/server/sample/organisation.h"

namespace zolmar::sample {

// Its number is that of its prototype group.
enum class PayScheme { Ordinary = 1, Integral, Apprentice };

// An account with a bank or a fund.
struct Membership {
    QString kind;
    const Entity* entity = nullptr;
    int branch = 0;
    QString number;
};

// Amounts are Colombian pesos a month.
struct Contract {
    int employee = 0;
    QString number = "1";
    const Position* position = nullptr;
    const Position* formerPosition = nullptr;  // until the raise
    PayScheme scheme = PayScheme::Ordinary;
    int salary = 0;                 // since the raise
    std::array<int, 3> fixedPay{};  // meals, phone and travel
    QString paymentForm = "G";
    QDate hired;
    QDate left;  // null while it lasts
    std::vector<Membership> accounts;
    int loanInstalment = 0;
    int bankLoanInstalment = 0;
    bool saves = false;
    bool hasFuneralPlan = false;
    bool inUnion = false;

    int SalaryOn(QDate day) const;
    const Position& PositionOn(QDate day) const;
    const char* SalaryType() const { return scheme == PayScheme::Integral ? "I" : "F"; }
    // Of the entity of that kind that it belongs to, or 0.
    int ThirdPartyOf(const QString& kind) const;
    // The values of kPlaceColumns.
    VariantArray PlaceOn(QDate day) const;
};

// What a payroll row copies from its contract.
inline const QString kPlaceColumns =
    "cod_empl nro_cont tip_sala cod_gpro cod_carg cod_ccos cod_cenp cod_tnom rmt_nive "
    "cod_niv1 cod_niv2 cod_niv3 cod_niv4 cod_niv5 cod_niv6 cod_niv7";

struct Person {
    int code;
    QString names;
    QString surnames;
    QString mail;
};

struct Staff {
    std::vector<Person> people;
    std::vector<Contract> contracts;
};

Staff HireStaff(const Company& company);
void WriteStaff(Database& database, const Company& company, const Staff& staff);

}  // namespace zolmar::sample
