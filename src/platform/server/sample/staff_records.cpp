// The staff's rows in the employee, contract, account and history tables.
#include "platform/server/sample/staff.h"

namespace zolmar::sample {
namespace {

// An empty text is stored as null, as happens to the mail address of kPaidBySlip.
Variant OrNull(const QString& text) {
    return text.isEmpty() ? Variant::Null() : text;
}

const char* ContractType(const Contract& contract) {
    return contract.scheme == PayScheme::Apprentice ? "S" : "I";
}

// Writes one company's staff, a method for each group of tables. It holds references, so the
// database, company and staff must outlive it. RowWriter sends what is left only on Flush, so a
// method that fills one must flush it before it returns or lose the last rows.
class StaffWriter {
public:
    StaffWriter(Database& database, const Company& company, const Staff& staff)
        : database_(database), company_(company), staff_(staff) {}

    void People() const {
        RowWriter rows(database_, "bi_emple",
                       "cod_empl nom_empl ape_empl box_mail cod_inte tip_docu rel_empl", company_.Key());
        int internalCode = 1000;
        for (const Person& person : staff_.people) {
            // The foreigner's document is PPT-900123 of type V; the others have their bare number
            // and type C.
            const bool foreign = person.code == kForeigner;
            rows.Add({person.code, person.names, person.surnames, OrNull(person.mail),
                      QString::number(++internalCode), foreign ? "V" : "C",
                      (foreign ? "PPT-" : "") + QString::number(person.code)});
        }
        rows.Flush();
    }

    void Contracts() const {
        Constants constants = company_.Key();
        // Columns with one value for the whole company, which stand in the statement as literals
        // and must not appear in the rows below.
        constants.insert(constants.end(), {{"cod_arbo", 1},
                                           {"ide_arbo", "BI"},
                                           {"tip_remu", "M"},
                                           {"com_flex", "N"},
                                           {"fec_suel", DateTime(kRaiseDate)}});
        RowWriter rows(database_, "nm_contr",
                       kPlaceColumns +
                           " cod_area cod_esca for_pago tip_cont ind_acti fec_deja fec_cont fec_ingr "
                           "fec_anti sue_basi con_fij1 con_fij2 con_fij3",
                       constants);
        for (const Contract& contract : staff_.contracts) {
            const bool active = contract.left.isNull();
            const DateTime hired(contract.hired);
            // PlaceOn fills the columns of kPlaceColumns, the insert those named after them, and
            // WithPay the last four, so the three must keep the order of the column list above.
            VariantArray row = contract.PlaceOn(kPreRunMonth);
            row.insert(row.end(), {DepartmentOf(*contract.position).riskArea, contract.inUnion ? 2 : 1,
                                   contract.paymentForm, ContractType(contract), active ? "A" : "R",
                                   active ? Variant::Null() : DateTime(contract.left), hired, hired, hired});
            rows.Add(WithPay(row, contract, kPreRunMonth));
        }
        rows.Flush();
    }

    void Accounts() const {
        RowWriter rows = OfContracts(
            "nm_cuent", "rmt_cuen tip_enti cod_enti cod_sucu nro_cuen cla_cuen for_pago fec_inic ant_enti");
        // Runs on across contracts, so an account's number is unique within the company.
        int record = 0;
        for (const Contract& contract : staff_.contracts) {
            for (const Membership& account : contract.accounts) {
                const char* accountClass = contract.employee % 5 == 0 ? "CORRIENTE" : "AHORROS";
                // Until the move, the account's own fund is the previous one.
                const bool moves = contract.employee == kForeigner && account.kind == "AFP";
                const auto& funds = EntitiesOf(account.kind);
                // A fund other than the account's own, which takes two or more in the list: the
                // last if the own one is the first, else the first.
                const Entity& other = account.entity == &funds.front() ? funds.back() : funds.front();
                // For the move the row carries the coming fund from 1 May 2026 and the former one
                // in ant_enti.
                rows.Add({contract.employee, contract.number, ++record, account.kind,
                          moves ? other.code : account.entity->code, account.branch, account.number,
                          account.branch > 0 ? accountClass : Variant::Null(), contract.paymentForm,
                          moves ? DateTime(2026, 5, 1) : DateTime(contract.hired),
                          moves ? QString::number(account.entity->code) : Variant::Null()});
            }
        }
        rows.Flush();
    }

    void Histories() const {
        RowWriter salaries = OfContracts("nm_hsuel", "rmt_hsue fec_nove sue_basi con_fij1 con_fij2 con_fij3");
        RowWriter positions = OfContracts("nm_hicar", "rmt_hica fec_move fec_movi cod_carg");
        RowWriter terms =
            OfContracts("bi_hvint", "rmt_hvin fec_nove act_hora cod_carg tip_sala tip_cont tip_remu");
        RowWriter groups = OfContracts("nm_hgpro", "fec_inic cod_gpro tip_sala");
        int record = 0;
        for (const Contract& contract : staff_.contracts) {
            const int employee = contract.employee;
            // Each contract gets a salary row for its hiring and one for the raise, 1 and 2 for
            // the first contract, 3 and 4 for the next. The position and terms rows share the
            // salary row's number.
            for (const QDate day : {contract.hired, kRaiseDate}) {
                const DateTime since(day);
                salaries.Add(WithPay({employee, contract.number, ++record, since}, contract, day));
                // Without a former position the raise changes pay alone, so the other two
                // histories get no second row.
                if (day == kRaiseDate && !contract.formerPosition) continue;
                const QString& position = contract.PositionOn(day).code;
                positions.Add({employee, contract.number, record, since, since, position});
                terms.Add({employee, contract.number, record, since, since, position, contract.SalaryType(),
                           ContractType(contract), "M"});
            }
            groups.Add({employee, contract.number, DateTime(contract.hired),
                        static_cast<int>(contract.scheme), contract.SalaryType()});
        }
        for (RowWriter* rows : {&salaries, &positions, &terms, &groups}) rows->Flush();
    }

    // Mexico's integrated daily salary, for each two months that a slip may look back on.
    void DailySalaries() const {
        constexpr double kIntegrationFactor = 1.0493;
        RowWriter rows = OfContracts("nm_sadin", "fec_inic fec_fina fec_proc dia_trab sal_base val_sdis");
        for (const Contract& contract : staff_.contracts) {
            // Starts with November and December 2025. A salary of 1'120'000 counts as 1'000'000
            // there, or 33'333.33 a day and 34'976.67 with the factor before Money; January starts
            // at the raise and gives 37'333.33 a day.
            for (QDate from(2025, 11, 1); from < kPreRunMonth; from = from.addMonths(2)) {
                const DateTime to(from.addMonths(2).addDays(-1));
                const double daily = contract.SalaryOn(from) / 30.0;
                rows.Add({contract.employee, contract.number, DateTime(from), to, to, 60,
                          company_.Money(daily), company_.Money(daily * kIntegrationFactor)});
            }
        }
        rows.Flush();
    }

    void Singularities() const {
        // Skips employees that a small sample has not hired: kUnionDelegate, for one, needs twelve
        // employees.
        const auto insert = [&](EmployeeCode employee, const QString& table, const QString& columns,
                                const VariantArray& row) {
            if (std::ranges::count(staff_.people, employee, &Person::code) > 0)
                Insert(database_, table, columns, company_.Key(), {row});
        };
        insert(kUnionDelegate, "ac_plant", "cod_rtem cod_carg", {+kUnionDelegate, "TEC001"});
        insert(kManager, "nm_hocof", "cod_empl nro_cont fec_nove cod_conc val_conc",
               {+kManager, "1", DateTime(kRaiseDate), +kBonus, company_.Money(500'000)});
        insert(kClerk, "nm_inlog", "cod_empl fec_pago act_usua act_hora act_esta",
               {+kClerk, DateTime(2026, 3, 15), kAdministratorUser, DateTime(2026, 3, 16), "A"});
    }

private:
    // Rows for such a writer must begin with the employee and the contract number, which are put
    // in front of the columns given.
    RowWriter OfContracts(const QString& table, const QString& columns) const {
        return {database_, table, "cod_empl nro_cont " + columns, company_.Key()};
    }

    // Appends the salary and three fixed amounts, so a column list that uses it must end in
    // sue_basi con_fij1 con_fij2 con_fij3. The salary is that of the day; fixed pay is the same on
    // both sides of the raise.
    VariantArray WithPay(VariantArray row, const Contract& contract, QDate day) const {
        row.push_back(company_.Money(contract.SalaryOn(day)));
        for (const int amount : contract.fixedPay) row.push_back(company_.Money(amount));
        return row;
    }

    Database& database_;
    const Company& company_;
    const Staff& staff_;
};

}  // namespace

// The tables have no foreign keys, so these calls do not depend on one another's order.
void WriteStaff(Database& database, const Company& company, const Staff& staff) {
    const StaffWriter writer(database, company, staff);
    writer.People();
    writer.Contracts();
    writer.Accounts();
    writer.Histories();
    writer.Singularities();
    if (company.code == kMexicanCompany) writer.DailySalaries();
}

}  // namespace zolmar::sample
