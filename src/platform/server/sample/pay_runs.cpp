/*
 * Writes a company's payroll, two runs a month from its first month to the pre-run month, and then
 * the novelties that go with the pre-run. A run turns the pay lines of the contracts into rows:
 * the run's columns are constant, a contract's place is repeated on its lines, and the rest comes
 * from the line. The month decides the table and whether the run counts as approved. The novelties
 * are read back from the pre-run's rows, so they must come last.
 */
#include "platform/server/sample/pay_runs.h"

#include "platform/server/sample/pay_lines.h"

namespace zolmar::sample {
namespace {

// With three months, January goes to nm_hacum, February to nm_acumu and March to nm_preno. A
// company of one month has the pre-run alone.
QString TableOf(const Company& company, QDate month) {
    if (month == kPreRunMonth) return "nm_preno";
    return company.IsHistory(month) ? "nm_hacum" : "nm_acumu";
}

// The run's number joins the year and the fortnight: the second half of February 2026 is 202604.
// The fortnight's last day serves as pay day.
Constants RunColumns(const Company& company, Fortnight period) {
    const DateTime payDay(period.To());
    const bool approved = period.month < kPreRunMonth;
    Constants columns = company.Key();
    columns.insert(columns.end(), {{"rmt_nomi", period.month.year() * 100 + period.NumberInYear()},
                                   {"tip_nomi", "N"},
                                   {"per_acum", period.NumberInYear()},
                                   {"mes_acum", period.month.month()},
                                   {"fec_inic", DateTime(period.From())},
                                   {"fec_fina", payDay},
                                   {"fec_acum", payDay},
                                   {"num_dias", 15},
                                   {"num_diar", 15},
                                   {"sec_conc", 1},
                                   {"cod_arbo", 1},
                                   {"ide_arbo", "BI"},
                                   {"act_usua", kAdministratorUser},
                                   {"act_hora", DateTime(period.To().addDays(-2), QTime(17, 30))},
                                   {"act_esta", "A"},
                                   {"ind_pr12", approved ? "S" : "N"}});
    // These two columns are left out of a pre-run's rows altogether.
    if (approved)
        columns.insert(columns.end(), {{"fec_res4", payDay.AddDays(-1)}, {"str_res5", kAdministratorUser}});
    return columns;
}

void WriteRun(Database& database, const Company& company, const std::vector<Contract>& contracts,
              Fortnight period) {
    // The names must follow the order of the values: first those that PlaceOn gives, then the ten
    // added for each line.
    RowWriter rows(
        database, TableOf(company, period.month),
        kPlaceColumns +
            " cod_conc cod_acum can_acum val_acum val_real val_tota num_cuot cod_terc obs_erva row_guid",
        RunColumns(company, period));
    // Identifiers in rising order keep the table's key quick to build.
    const QString run =
        QString::asprintf("%08d-%04d-%04d-0000-", company.code, period.month.year(), period.NumberInYear());
    // Starting here keeps the last group at twelve digits, so the text sorts as the numbers do.
    // The count begins again with each run; the company, year and fortnight in front keep the
    // identifiers apart.
    qint64 serial = 100'000'000'000;
    for (const Contract& contract : contracts) {
        // The place is taken on the fortnight's last day, the same day that sets the salary.
        const VariantArray place = contract.PlaceOn(period.To());
        for (const PayLine& line : PayLines(company, contract, period)) {
            VariantArray row = place;
            // A line without a third party or a remark stores null, not 0 or an empty text. The
            // company's own loan is such a case, with third party 0.
            row.insert(
                row.end(),
                {+line.code, +AccumulatorOf(line.code), line.quantity, line.amount, line.amount, line.total,
                 line.instalment, line.thirdParty > 0 ? line.thirdParty : Variant::Null(),
                 line.remark.isEmpty() ? Variant::Null() : line.remark, run + QString::number(++serial)});
            rows.Add(std::move(row));
        }
    }
    rows.Flush();
}

// The novelties behind the pre-run: one for each salary row, and each loan with what is owed
// before the month's first instalment.
void WriteNovelties(Database& database, const Company& company) {
    const QString preRun = " FROM nm_preno WHERE cod_empr = :empresa AND ";
    // Contracts on an integral salary or an apprentice's support have no kSalary row, so they get
    // nothing here. The others get one row for each half of the month.
    database.Execute(
        "INSERT INTO nm_novss (cod_empr, cod_empl, nro_cont, fec_acum, tip_nomi) "
        "SELECT cod_empr, cod_empl, nro_cont, fec_acum, tip_nomi" +
            preRun + "cod_conc = :sueldo",
        {+company.code, +kSalary});
    // An instalment number above zero marks the loan lines. The start date keeps the first half
    // alone; without it a loan would appear twice, with two different balances.
    database.Execute(
        "INSERT INTO nm_noved (cod_empr, cod_empl, nro_cont, cod_conc, sec_conc, sal_nove, fec_pago) "
        "SELECT cod_empr, cod_empl, nro_cont, cod_conc, sec_conc, val_tota, fec_acum" +
            preRun + "num_cuot > 0 AND fec_inic = :inicio",
        {+company.code, DateTime(kPreRunMonth)});
}

}  // namespace

void WritePayRuns(Database& database, const Company& company, const std::vector<Contract>& contracts) {
    for (QDate month = company.FirstMonth(); month <= kPreRunMonth; month = month.addMonths(1))
        for (const int half : {1, 2}) WriteRun(database, company, contracts, {month, half});
    WriteNovelties(database, company);
}

}  // namespace zolmar::sample
