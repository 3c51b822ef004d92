/*
 * Turns one company of a sample database into an office full of dangling references, blanks and
 * odd amounts, by plain SQL on its tables. Make deletes rows so that others lose what they refer
 * to, overwrites codes with ones that are not on file, and adds rows through Copy, which clones
 * existing ones by way of a temporary table. Some copies take in what an earlier statement
 * changed, so the order of the steps matters.
 */
#include "support/awkward_office.h"

namespace zolmar::awkward {
namespace {

using namespace sample;

// Adds a copy of each row of the office in `table` that `condition` picks, with `changes` made.
void Copy(TestDatabase& database, const QString& table, const QString& condition, const QString& changes) {
    // SELECT * both here and on the way back keeps the table's own column order, so the columns
    // that `changes` leaves out arrive as they were.
    database.Execute("CREATE TEMPORARY TABLE copied AS SELECT * FROM " + table +
                     " WHERE cod_empr = " + QString::number(kCompany) + " AND " + condition);
    database.Execute("UPDATE copied SET " + changes);
    database.Execute("INSERT INTO " + table + " SELECT * FROM copied");
    // The next copy on this connection creates the table under the same name, which fails while
    // this one exists.
    database.Execute("DROP TABLE copied");
}

// The same in the pre-run, whose copies need keys of their own.
void CopyRows(TestDatabase& database, const QString& condition, const QString& changes) {
    static int copies = 0;
    // The first call adds '-1' to the keys, the second '-2', so one salary row can be copied three
    // times. `changes` follows a comma and can't be empty.
    Copy(database, "nm_preno", condition, QString("row_guid = row_guid || '-%1', ").arg(++copies) + changes);
}

QString Of(EmployeeCode employee) {
    return QString("cod_empl = %1").arg(employee);
}

}  // namespace

void Make(TestDatabase& database) {
    // QString::arg fills only numbered places and leaves %c, which is replaced here wherever it
    // occurs.
    const auto execute = [&](const QString& statement) {
        database.Execute(QString(statement).replace("%c", QString::number(kCompany)));
    };
    execute("DELETE FROM bi_emple WHERE cod_empr = %c AND " + Of(kNotOnFile));
    execute("DELETE FROM nm_contr WHERE cod_empr = %c AND " + Of(kContractNotOnFile));

    // A second loan beside the first: 580.000 left after the 15th and 560.000 at the end of the month.
    CopyRows(database, Of(kTwoLoans) + QString(" AND cod_conc = %1").arg(kLoan),
             "sec_conc = 2, val_acum = 20000, val_tota = CASE WHEN fec_acum < '2026-03-20' THEN 600000 ELSE"
             " 580000 END");
    // This comes before the contracts are copied, so that the second contract of kTwoLoans has the
    // missing position too.
    execute("UPDATE nm_contr SET cod_carg = '" + kMissingPosition + "' WHERE cod_empr = %c AND " +
            Of(kTwoLoans));
    // Second contracts, without payroll: of the employee not on file, and of the position not on file.
    for (const EmployeeCode employee : {kNotOnFile, kTwoLoans})
        Copy(database, "nm_contr", Of(employee), QString("nro_cont = '%1'").arg(kUnpaidContract));

    // Each copy made from this gets another concept, so the next one picks the original row again
    // and not the copy.
    const QString managersFirstSalary =
        Of(kOddConcepts) + QString(" AND cod_conc = %1 AND fec_acum < '2026-03-20'").arg(kIntegralSalary);
    // Two fixed decimals write 12345.67; the six significant digits that arg uses by default would
    // give 12345.7.
    CopyRows(database, managersFirstSalary,
             QString("cod_conc = %1, val_acum = %2, val_tota = %2")
                 .arg(kMissingConcept)
                 .arg(QString::number(kMissingConceptAmount, 'f', 2)));
    CopyRows(database, managersFirstSalary,
             QString("cod_conc = %1, val_acum = 867533, val_tota = 867533").arg(kSeveranceProvision));
    CopyRows(database, managersFirstSalary,
             QString("cod_conc = %1, val_acum = -250000, val_tota = -250000").arg(kBonus));
    // The subquery has to give a single position, and the new level then holds for everyone in
    // that position.
    execute("UPDATE bi_cargo SET cod_nive = '" + kMissingLevel +
            "' WHERE cod_empr = %c AND cod_carg = (SELECT cod_carg FROM nm_contr WHERE cod_empr = %c AND " +
            Of(kOddConcepts) + ")");

    execute(QString("UPDATE nm_preno SET cod_ccos = %1 WHERE cod_empr = %c AND ").arg(kMissingCentre) +
            Of(kCentreNotOnFile));
    execute("UPDATE nm_preno SET cod_ccos = NULL WHERE cod_empr = %c AND " + Of(kNoCentre));
    execute("UPDATE nm_preno SET cod_niv1 = NULL WHERE cod_empr = %c AND " + Of(kNoLevel));

    execute("UPDATE nm_contr SET for_pago = NULL WHERE cod_empr = %c AND " + Of(kNoLevel));
    execute("UPDATE nm_contr SET for_pago = 'X' WHERE cod_empr = %c AND " + Of(kUnknownForm));
    execute("UPDATE nm_contr SET for_pago = ' ' WHERE cod_empr = %c AND nro_cont = '2' AND " +
            Of(kTwoContracts));

    // Transport, for example, gets hom_sind = 888: the first arg is the code to show, the second
    // the concept that is changed.
    for (const auto& [own, shown] :
         {std::pair<int, int>{kTransport, kMissingUnionCode}, {kOvertime, kUnionDues}, {kHealth, kMeals}})
        execute(QString("UPDATE nm_conce SET hom_sind = %1 WHERE cod_empr = %c AND cod_conc = %2")
                    .arg(shown)
                    .arg(own));
}

}  // namespace zolmar::awkward
