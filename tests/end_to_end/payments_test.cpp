// Every contract is paid once, into one account: the bank listing, the net by bank, the cheques and
// the slips agree with each other and with sums taken straight from the tables.
#include "end_to_end/printing_fixture.h"
#include "report_dispatch/dialogs/cheque_dialog.h"

namespace zolmar::vexora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

// "26.606.404,00"
double ReadAmount(QString text) {
    return text.remove(u'.').replace(u',', u'.').toDouble();
}

// Tests that need the odd contracts call MakeAwkwardPayments and then Open, in that order, because
// Open collects names from the tables as they are at that moment. The helpers below share what
// those two leave behind: odd and twoClasses for the changed employees, names for those on file.
struct Payments : PrintingTest {
    // Warning() recognises a message by how it begins, so this text and the next must match the
    // printed headings to the letter.
    const QString kListing =
        "Contratos que el listado para bancos no incluye o que tienen más de una cuenta:";
    const QString kNetByBank =
        "Contratos que el neto a pagar por banco no incluye o que tienen más de una cuenta:";

    // Each awkward case once, in the pre-run of the main company, on top of the sample's own: a cheque
    // contract, a cash one and a slip one that have accounts.
    void MakeAwkwardPayments() {
        const auto execute = [&](const QString& statement, const VariantArray& values = {}) {
            database.Execute(statement, values);
        };
        // Only builds the statement; nothing is deleted until execute() gets it. The code is
        // written out by Code() because a large number in default notation would not be a usable
        // identification.
        const auto ofEmployee = [this](const QString& table, double employee) {
            return QString("DELETE FROM %1 WHERE cod_empr = 1 AND cod_empl = %2").arg(table, Code(employee));
        };
        // Deposits with a bank account, none of the sample's own.
        const std::vector<VariantArray> deposits = database.Rows(
            "SELECT k.cod_empl FROM nm_contr k WHERE k.cod_empr = 1 AND k.for_pago = 'G' AND k.cod_empl NOT IN (" +
            kKnown +
            ")"
            " AND EXISTS (SELECT 1 FROM nm_preno p WHERE p.cod_empr = 1 AND p.cod_empl = k.cod_empl)"
            " AND (SELECT COUNT(*) FROM nm_cuent c WHERE c.cod_empr = 1 AND c.cod_empl = k.cod_empl"
            " AND c.tip_enti IN ('BAN', 'COR')) = 1 AND k.cod_empl NOT IN (SELECT cod_empl FROM nm_contr"
            " WHERE cod_empr = 1 AND nro_cont <> '1') ORDER BY k.cod_empl");
        // Ten odd cases and the employee with two classes need eleven deposits. The query takes
        // only employees whose contracts are all numbered 1 and who have exactly one account, so
        // each change below has one known effect; its ORDER BY gives the same employees in each
        // run.
        ASSERT_GE(deposits.size(), std::size(odd) + 1);
        for (std::size_t at = 0; at < std::size(odd); ++at) odd[at] = deposits[at][0].AsFloat();
        twoClasses = deposits[std::size(odd)][0].AsFloat();
        // A subquery and not a number, so each insert works out the next record number anew. MAX
        // passes over the null record number that is added later.
        const QString newRecord = "(SELECT MAX(rmt_cuen) + 1 FROM nm_cuent)";
        // A copy of the employee's own bank account, with other values in the columns named.
        const QString account =
            "INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, rmt_cuen, tip_enti, cod_enti, cod_sucu, nro_cuen,"
            " cla_cuen, for_pago) SELECT cod_empr, cod_empl, nro_cont, %1, tip_enti, %2, %3, %4, cla_cuen, for_pago"
            " FROM nm_cuent WHERE cod_empr = 1 AND cod_empl = %5 AND tip_enti = 'BAN' AND rmt_cuen <= " +
            database.Value("SELECT MAX(rmt_cuen) FROM nm_cuent").AsString();

        // A cheque contract with an account, whose deductions fall in a work centre of their own.
        execute(account.arg(newRecord, "1", "1", "'000777000777'").arg(sample::kManager));
        // The account was copied from the manager, who has one to copy, and is now handed to the
        // cheque contract. This must happen before the manager gets the second account below, or
        // he would be left with three.
        execute(QString("UPDATE nm_cuent SET cod_empl = %1 WHERE nro_cuen = '000777000777'")
                    .arg(sample::kWithoutAccount));
        // Moves the deductions away from the earnings. Centre 99 then has a negative net by itself
        // while the contract as a whole stays positive, which is what the test of work centres
        // relies on.
        execute(
            QString("UPDATE nm_preno SET cod_cenp = 99 WHERE cod_empr = 1 AND cod_empl = %1 AND cod_conc IN"
                    " (SELECT cod_conc FROM nm_conce WHERE cod_empr = 1 AND tip_conc = 'E')")
                .arg(sample::kWithoutAccount));
        // Two accounts; on PostgreSQL an ordinary update moves the first behind the second.
        execute(account.arg(newRecord, "1", "1", "'" + kSecondAccount + "'").arg(sample::kManager));
        // The smallest record number is the manager's original account, since the copy was
        // numbered above the maximum. Its date changes, but which account pays should not.
        execute(QString("UPDATE nm_cuent SET fec_movi = '2026-03-02' WHERE cod_empl = %1 AND rmt_cuen ="
                        " (SELECT MIN(rmt_cuen) FROM nm_cuent WHERE cod_empl = %1)")
                    .arg(sample::kManager));
        // Three: a branch change keeps the bank and number, and one without a record number sorts last.
        execute(account.arg(newRecord, "cod_enti", "cod_sucu + 1", "nro_cuen").arg(sample::kClerk));
        // NULL goes in as a word of the statement, not as a quoted value. The copy is taken from
        // the original account alone: the template accepts record numbers only up to the maximum
        // read before the first insert.
        execute(
            account.arg("NULL", "cod_enti", "cod_sucu", "'" + kNullRecordAccount + "'").arg(sample::kClerk));

        execute(QString("UPDATE nm_preno SET val_acum = 0 WHERE cod_empr = 1 AND cod_empl = %1")
                    .arg(Code(odd[kZeroNet])));
        // Only the earnings are cleared. The deductions remain, so the net drops below zero,
        // unlike the case before it, where everything is zero.
        execute(
            QString("UPDATE nm_preno SET val_acum = 0 WHERE cod_empr = 1 AND cod_empl = %1 AND cod_conc IN"
                    " (SELECT cod_conc FROM nm_conce WHERE cod_empr = 1 AND tip_conc = 'I')")
                .arg(Code(odd[kNegativeNet])));
        execute(ofEmployee("bi_emple", odd[kNotOnFile]));
        execute(ofEmployee("nm_cuent", odd[kNoAccount]));
        // Makes the bank account one of a savings corporation, borrowing the entity of an employee
        // who already has such an account. The bank listing must still pay it, and the net by bank
        // must leave it out.
        execute(
            QString(
                "UPDATE nm_cuent SET tip_enti = 'COR', cod_enti = (SELECT cod_enti FROM nm_cuent WHERE"
                " cod_empr = 1 AND cod_empl = %1 AND tip_enti = 'COR') WHERE cod_empr = 1 AND cod_empl = %2"
                " AND tip_enti = 'BAN'")
                .arg(sample::kPaidBySlip)
                .arg(Code(odd[kSavings])));
        // Renumbers the payroll rows but not the contract itself, so they point to a contract 9
        // that nm_contr does not hold.
        execute(QString("UPDATE nm_preno SET nro_cont = '9' WHERE cod_empr = 1 AND cod_empl = %1")
                    .arg(Code(odd[kContractNotOnFile])));
        // Payment forms that are none, and one in lower case, which is its capital.
        for (const auto& [which, form] :
             {std::pair{kNullForm, "NULL"}, {kBlankForm, "' '"}, {kOtherLetter, "'X'"}, {kLowerCase, "'g'"}})
            execute(QString("UPDATE nm_contr SET for_pago = %1 WHERE cod_empr = 1 AND cod_empl = %2")
                        .arg(form, Code(odd[which])));

        // Every deposit with one account gets a second, so that the notes outnumber a box.
        execute(
            "INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, rmt_cuen, tip_enti, cod_enti, cod_sucu, nro_cuen,"
            " cla_cuen, for_pago) SELECT cod_empr, cod_empl, nro_cont, rmt_cuen + 100000, tip_enti, cod_enti,"
            " cod_sucu, '9' || TRIM(nro_cuen), cla_cuen, for_pago FROM nm_cuent c WHERE cod_empr = 1 AND"
            " tip_enti IN ('BAN', 'COR') AND (SELECT COUNT(*) FROM nm_cuent d WHERE d.cod_empr = 1 AND d.cod_empl ="
            " c.cod_empl AND d.nro_cont = c.nro_cont AND d.tip_enti IN ('BAN', 'COR')) = 1");
        // The same bank and number in another class, entered later with an earlier record number: it
        // is the one that pays.
        execute(QString("INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, rmt_cuen, tip_enti, cod_enti,"
                        " cod_sucu, nro_cuen, cla_cuen, for_pago) SELECT cod_empr, cod_empl, nro_cont, 0,"
                        " tip_enti, cod_enti, cod_sucu, nro_cuen, CASE WHEN cla_cuen = 'AHORROS' THEN"
                        " 'CORRIENTE' ELSE 'AHORROS' END, for_pago FROM nm_cuent WHERE cod_empr = 1 AND"
                        " cod_empl = %1 AND tip_enti = 'BAN' AND rmt_cuen < 100000")
                    .arg(Code(twoClasses)));
    }
    // The sample's own employees.
    static inline const QString kKnown =
        "19456789, 41987654, 32654321, 17222333, 24555111, 28777444, 16888222, 39111999, 1001234567, 900123,"
        " 14333666, 43210987";
    // The values are indexes into odd, and the last one gives its size, so a new case goes before
    // kOddCases. It also uses up one more deposit of the sample.
    enum Odd {
        kZeroNet,
        kNegativeNet,
        kNotOnFile,
        kNoAccount,
        kSavings,
        kContractNotOnFile,
        kNullForm,
        kBlankForm,
        kOtherLetter,
        kLowerCase,
        kOddCases
    };
    // The identification of the employee chosen for each case, zero until MakeAwkwardPayments has
    // run.
    double odd[kOddCases] = {};
    // Ends up with three accounts: the original, the copy with a 9 in front, and one with record
    // number 0 that repeats the original's number in the other class. Only the class printed on
    // the listing tells the first and the last apart.
    double twoClasses = 0;
    // The account without a record number. It sorts last, so the listing must not show it.
    static inline const QString kNullRecordAccount = "000000000001";

    // Of the contracts that can be paid in those forms: on file, with more than nothing to be paid.
    std::vector<Pay> Payable(const QString& forms, const QString& condition = "1 = 1") {
        // Form and personnel record are left to the query; the sign of the net is tested here, on
        // the sum PaysBy returns for the contract. UPPER lets 'g' count as 'G'. A contract that is
        // not on file has a null form, which is in no list, so it drops out.
        std::vector<Pay> payable;
        for (const Pay& pay :
             PaysBy(kByContract, "UPPER(k.for_pago) IN (" + forms + ") AND " + condition +
                                     " AND EXISTS (SELECT 1 FROM bi_emple e WHERE"
                                     " e.cod_empr = p.cod_empr AND e.cod_empl = p.cod_empl)"))
            if (pay.Net() > 0) payable.push_back(pay);
        return payable;
    }

    // The cheques of a run for those forms, as amount by employee, and their numbers.
    std::map<QString, double> Cheques(const QString& form, QStringList* numbers = {},
                                      const QString& first = "1") {
        // Set before Print, which opens the dialog. The lambda captures by reference, which holds
        // because Print runs before this method returns.
        WhenShown("FrmCheques", [&](QDialog& dialog) {
            auto& cheques = dynamic_cast<TFrmCheques&>(dialog);
            // Sets each box of the dialog, not just the wanted one, so a box that is ticked from
            // the start cannot bring other forms into the run.
            for (QCheckBox* box : cheques.findChildren<QCheckBox*>())
                box->setChecked(box->objectName() == form);
            cheques.EdtPago->setText("05/04/2026");
            cheques.EdtCheque->setText(first);
            cheques.accept();
        });
        const QString text = Print("frxRptRep22", {"ChckBxChequesA"}).simplified();
        std::map<QString, double> amounts;
        // From "41 5 4 2026 1.250.000,00 NAME" the pattern takes 41 as the cheque's number and
        // 1.250.000,00 as its amount. The closing blank belongs to the match, so the payee's name
        // begins right where the match ends.
        for (const auto& match : QRegularExpression(R"((\d+) 5 4 2026 ([\d.]+,\d\d) )").globalMatch(text)) {
            if (numbers) *numbers << match.captured(1);
            // The blank added after the name makes the comparison stop at a word's end, so ANA is
            // not taken for ANABEL.
            const auto payee = std::ranges::find_if(names, [&](const auto& name) {
                return text.mid(match.capturedEnd()).startsWith(name.second + u' ');
            });
            // A cheque to a name that is not known is kept under "?", where a comparison with the
            // expected map brings it out. Several cheques to one employee are added together.
            amounts[payee == names.end() ? "?" : payee->first] += ReadAmount(match.captured(2));
        }
        return amounts;
    }

    // The warning under that heading, line by line; when the box sums it up, the list of its details.
    // The box's own text is left in `summary`.
    QStringList Warning(const QString& heading) {
        // Both queues are emptied, so each call sees only what has come since the last one, and
        // messages under other headings are dropped. When there is a list of details it replaces
        // the text of the box, which gives callers one line for each contract either way. With no
        // message the result is empty.
        QStringList warning;
        for (const QString& message : std::exchange(prompts.messages, {}))
            if (message.startsWith(heading)) summary = warning = message.split(u'\n');
        for (const QString& list : std::exchange(prompts.details, {}))
            if (list.startsWith(heading)) warning = list.split(u'\n');
        return warning;
    }
    // Keeps the text of the last box that Warning() found; a call that finds none leaves it
    // unchanged, so it should be read right after the call it belongs to.
    QStringList summary;

    // The line by which a warning names an odd contract.
    QString OddLine(Odd which, const QString& reason, const QString& contract = "1") {
        // Gives, for instance, "19456789 contrato 1 NAME: reason". It looks the name up, so the
        // line for the employee who is not on file is written out by hand where it is expected.
        return Code(odd[which]) + " contrato " + contract + " " + NameOf(Code(odd[which])) + ": " + reason;
    }

    // Opens the payroll and then fills names. Employees without a personnel record are skipped
    // before NameOf is asked for them, so a deleted one never enters the map.
    void Open() {
        PrintingTest::Open({});
        for (const VariantArray& row :
             database.Rows("SELECT DISTINCT cod_empl FROM nm_preno WHERE cod_empr = 1"))
            if (const QString code = QString::number(row[0].AsFloat(), 'f', 0);
                !database.Rows("SELECT 1 FROM bi_emple WHERE cod_empr = 1 AND cod_empl = " + code).empty())
                names[code] = NameOf(code);
    }

    // In default notation QString::number keeps six digits and would write 1001234567 as
    // 1.00123e+09. The format 'f' with no decimals writes every digit.
    QString Code(double employee) const { return QString::number(employee, 'f', 0); }

    std::map<QString, QString> names;  // by identification, of those on file
};
ON_BOTH_ENGINES(Payments);

TEST_P(Payments, EveryContractIsPaidOnceAndThePayingReportsAddUpToThePositiveNets) {
    MakeAwkwardPayments();
    Open();
    // PaidAccount gives an SQL expression for a column of the account that pays. It refers to the
    // contract as p, so the queries below have to use that alias.
    const QString account = PaidAccount("TRIM(a.nro_cuen)");
    const QString bank = PaidAccount("a.tip_enti || ' ' || a.cod_enti");

    // The bank listing: one line for each deposit that can be made, under the bank of its slip, with
    // the class of the account that pays.
    const QString listing = Print("frxRptRep09", {"ChckBxEntidades"});
    // Sums by entity, under keys made of the kind and the code, such as "BAN 7". The kind at the
    // start is what later separates banks from savings corporations.
    std::map<QString, double> byEntity;
    double deposited = 0;
    for (const Pay& pay : Payable("'G'", account + " IS NOT NULL")) {
        const QString employee = pay.key.section(u' ', 0, 0);
        // Splits a key such as "19456789 1" into employee and contract, and names nm_contr p so
        // that the account expressions can be selected from it.
        const QString ofContract = " FROM nm_contr p WHERE p.cod_empr = 1 AND p.cod_empl = " + employee +
                                   " AND p.nro_cont = '" + pay.key.section(u' ', 1) + "'";
        const QString line = database.Value("SELECT " + account + ofContract).AsString() + u' ' + employee +
                             u' ' + names[employee] + u' ' + Shown(pay.Net());
        const QString accountClass =
            database.Value("SELECT " + PaidAccount("TRIM(a.cla_cuen)") + ofContract).AsString();
        // Counts whole lines: account, employee, name and net, then a number, then the class of
        // the account at the line's end. Exactly one is required, so a contract paid twice fails
        // as one left out does. The text is escaped because the dots in amounts would otherwise
        // match any character.
        EXPECT_EQ(listing.count(QRegularExpression(QRegularExpression::escape(line) + R"( \d+ ?)" +
                                                   QRegularExpression::escape(accountClass) + "\n")),
                  1)
            << line.toStdString() << " " << accountClass.toStdString();
        byEntity[database.Value("SELECT " + bank + ofContract).AsString()] += pay.Net();
        deposited += pay.Net();
    }
    // The contract in lower case among the others, under one heading of deposits for each bank.
    EXPECT_THAT(listing, HasText(Code(odd[kLowerCase]) + u' ' + names[Code(odd[kLowerCase])]));
    // One heading for each entity: if the lower-case form were grouped apart from the capital one,
    // a heading would be printed in excess.
    EXPECT_EQ(listing.count("CONSIGNACION"), std::ssize(byEntity));
    for (const auto& [entity, total] : byEntity)
        EXPECT_THAT(listing, HasText("TOTAL ENTIDAD " + Shown(total))) << entity.toStdString();
    EXPECT_THAT(listing, HasText("TOTAL NÓMINA.................... " + Shown(deposited)));
    // These three have accounts but are paid in other forms, so having an account must not be
    // enough to be listed.
    for (const sample::EmployeeCode other :
         {sample::kWithoutAccount, sample::kPaidInCash, sample::kPaidBySlip})
        EXPECT_THAT(listing, Not(HasText(names[QString::number(other)])));
    EXPECT_THAT(listing, AllOf(Not(HasText("NO EXISTE")), Not(HasText(kSecondAccount)),
                               Not(HasText(kNullRecordAccount))));

    // Every contract left off is named with its reason, before the notes on those paid to one of
    // several accounts; there are too many for the box, which counts them by reason.
    const QStringList unpaid{
        OddLine(kZeroNet, "neto a pagar de cero o menos"),
        OddLine(kNegativeNet, "neto a pagar de cero o menos"),
        Code(odd[kNotOnFile]) + " contrato 1: el empleado no existe en la base de datos",
        OddLine(kNoAccount, "se paga por consignación y no tiene cuenta"),
        OddLine(kContractNotOnFile, "el contrato no existe en la base de datos", "9"),
        OddLine(kNullForm, "sin forma de pago"),
        OddLine(kBlankForm, "sin forma de pago"),
        OddLine(kOtherLetter, "sin forma de pago (\"X\")"),
    };
    // Counts the deposits that should carry a note about several accounts. The three codes
    // excluded at the end have two accounts as well, but are already listed as unpaid and would be
    // counted twice. The contract numbered 9 drops out by itself, as nm_contr has no such row.
    const int several =
        database
            .Value(
                "SELECT COUNT(*) FROM nm_contr k WHERE k.cod_empr = 1 AND UPPER(k.for_pago) ="
                " 'G' AND (SELECT COUNT(*) FROM nm_cuent a WHERE a.cod_empr = 1 AND"
                " a.cod_empl = k.cod_empl AND a.nro_cont = k.nro_cont AND a.tip_enti IN"
                " ('BAN', 'COR')) > 1 AND EXISTS (SELECT 1 FROM nm_preno p WHERE p.cod_empr = 1 AND p.cod_empl ="
                " k.cod_empl AND p.nro_cont = k.nro_cont) AND k.cod_empl NOT IN (" +
                Code(odd[kZeroNet]) + ", " + Code(odd[kNegativeNet]) + ", " + Code(odd[kNotOnFile]) + ")")
            .AsInteger();
    // Guards the premise of the next checks: with few notes the box would name them all and there
    // would be no summary to read.
    ASSERT_GT(several, 10);
    const QStringList listingWarning = Warning(kListing);
    // The first line is the heading and the next eight must be the unpaid contracts, in whatever
    // order among themselves.
    for (const QString& line : unpaid) EXPECT_THAT(listingWarning.mid(1, unpaid.size()), Contains(line));
    // What follows those eight must consist of notes on several accounts. The size checked next
    // leaves no room for a line of another kind.
    EXPECT_EQ(listingWarning.mid(unpaid.size() + 1).filter(": tiene ").size(), several);
    EXPECT_EQ(listingWarning.size(), 1 + unpaid.size() + several) << listingWarning.join(u'\n').toStdString();
    // The three without a form are the null, the blank and the letter X. The X is counted with the
    // others although its own line also names the letter.
    EXPECT_THAT(summary, AllOf(Contains(QString("Quedan por fuera %1 contratos:").arg(unpaid.size())),
                               Contains("    3 contratos: sin forma de pago"),
                               Contains(QString("    %1 contratos: tiene más de una cuenta; se toma la que"
                                                " nombra el desprendible")
                                            .arg(several))));

    // The net by bank: the same deposits, into banks only.
    for (const int grouping : {0, 1}) {
        // The grouping is chosen on the report's form before it prints. Both choices must leave
        // the same totals and the same warning.
        const QString byBank = Print("frxRptRep33", {"ChckBxControl10"}, [&](TFrmRep& form) {
                                   form.RgpNetoBancoAgrup->SetItemIndex(grouping);
                               }).simplified();
        // Holds both ways: a bank's total must be there, and the total of a savings corporation
        // must not.
        for (const auto& [entity, total] : byEntity)
            EXPECT_EQ(byBank.contains(Shown(total) + " BANCOS DESTINO"), entity.startsWith("BAN"))
                << entity.toStdString();
        const QStringList warning = Warning(kNetByBank);
        // Also when it has a note besides.
        const QString savings = "se paga por consignación en una corporación de ahorro, cuenta ";
        // This report leaves out one contract more than the listing, the savings deposit, so the
        // unpaid lines number nine. That contract has two accounts too, and its single line must
        // carry both remarks.
        EXPECT_THAT(
            warning.mid(1, unpaid.size() + 1),
            Contains(AllOf(HasText(OddLine(kSavings, "tiene 2 cuentas; se toma la ")), HasText(savings))));
        for (const QString& line : unpaid) EXPECT_THAT(warning.mid(1, unpaid.size() + 1), Contains(line));
    }

    // Cheques, cash and slips, each paid by its own run of cheques; with the deposits they are the
    // positive nets of those on file, but for the deposit that has no account and those of no form.
    double paid = deposited;
    for (const auto& [form, box] :
         {std::pair{"'C'", "ChckBxCheques"}, {"'E'", "ChckBxEfectivo"}, {"'D'", "ChckBxDesprendible"}}) {
        SCOPED_TRACE(form);
        // Added by employee, because a cheque is made out to a person and may cover several
        // contracts, while Payable returns them one by one.
        std::map<QString, double> expected;
        for (const Pay& pay : Payable(form)) expected[pay.key.section(u' ', 0, 0)] += pay.Net();
        const std::map<QString, double> cheques = Cheques(box);
        // Comparing whole maps catches a missing payee, one paid in excess and an amount under "?"
        // all at once.
        EXPECT_EQ(cheques, expected);
        for (const auto& [employee, amount] : cheques) paid += amount;
        // Contracts without a usable form belong to no run in particular, so each of the three
        // runs has to name them. The employee with deductions in centre 99 must not be among them,
        // since his net as a whole is positive.
        EXPECT_THAT(Warning("Contratos sin cheque:"),
                    AllOf(Contains(HasText(Code(odd[kContractNotOnFile]) + " contrato 9 ")),
                          Contains(OddLine(kNullForm, "sin forma de pago")),
                          Contains(OddLine(kOtherLetter, "sin forma de pago (\"X\")")),
                          Not(Contains(HasText(QString::number(sample::kWithoutAccount))))));
    }
    double positive = 0;
    for (const Pay& pay :
         Payable("'G', 'C', 'E', 'D'", "(UPPER(k.for_pago) <> 'G' OR " + account + " IS NOT NULL)"))
        positive += pay.Net();
    // The two sums are added up in a different order, so they may differ in the last binary
    // digits; half a cent is allowed.
    EXPECT_NEAR(paid, positive, 0.005);
    // Makes sure that cheques, cash or slips added something, or the comparison above would say
    // nothing beyond the deposits.
    EXPECT_GT(positive, deposited);
}

TEST_P(Payments, AChequePaysTheWholeNetOfItsContractsWhateverTheirWorkCentres) {
    MakeAwkwardPayments();
    Open();
    const QString employee = QString::number(sample::kWithoutAccount);
    const Pay whole = Total("p.cod_empl = " + employee);
    // The test proves something only if centre 99 is negative by itself. With earnings of 100 in
    // one centre and deductions of 20 in centre 99, a cheque reckoned by centre would pay 100 in
    // place of 80.
    ASSERT_LT(Total("p.cod_empl = " + employee + " AND p.cod_cenp = 99").Net(), 0);
    QStringList numbers;
    const std::map<QString, double> cheques = Cheques("ChckBxCheques", &numbers, "41");
    EXPECT_NEAR(cheques.at(employee), whole.Net(), 0.005);
    EXPECT_EQ(numbers.first(), "41");
    EXPECT_THAT(Warning("Contratos sin cheque:"), Not(Contains(HasText(employee))));
}

TEST_P(Payments, EveryReportNamesTheOneAccountThatPays) {
    MakeAwkwardPayments();
    Open();
    // All four forms are ticked so that both listings show every contract; the deposits checked
    // below are among them.
    const QString everyForm[] = {"ChckBxCheques", "ChckBxEfectivo", "ChckBxConsigna", "ChckBxDesprendible"};
    const QStringList forms(std::begin(everyForm), std::end(everyForm));
    const QStringList slips = Print("frxRptRep03", {"ChckBxListados7"}).split("Comprobante de Nómina No");
    const QString byContract = Print("frxRptRep06", QStringList{"ChckBxControl2"} + forms);
    const QString byCentre = Print("frxRptRep24", QStringList{"ChckBxControl5"} + forms);
    // These two have several accounts, so a report that chose by a rule of its own would name a
    // different one.
    for (const sample::EmployeeCode each : {sample::kManager, sample::kClerk}) {
        const QString employee = QString::number(each);
        const QString account =
            database
                .Value("SELECT " + PaidAccount("TRIM(a.nro_cuen)") +
                       " FROM nm_contr p WHERE p.cod_empr = 1 AND p.cod_empl = " + employee)
                .AsString();
        SCOPED_TRACE(account.toStdString());
        EXPECT_THAT(slips.filter(names[employee]), Contains(HasText("Cuenta No " + account)));
        for (const QString& listing : {byContract, byCentre}) {
            // Takes what follows the first appearance of the name, up to the end of that line, so
            // an account printed for someone else cannot satisfy the check.
            const QString line = listing.section(names[employee], 1).section(u'\n', 0, 0);
            EXPECT_THAT(line, HasText("CONSIGNACION " + account));
        }
    }
}

TEST_P(Payments, AChequeRunBeginsAtNumberOneOrAbove) {
    Open();
    // The value just below the limit and a negative one. Each must give no cheque and exactly one
    // error, and TakeErrors clears it for the next round.
    for (const QString first : {"0", "-5"}) {
        QStringList numbers;
        EXPECT_TRUE(Cheques("ChckBxCheques", &numbers, first).empty());
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasText("Número de cheque inválido")));
    }
    QStringList numbers;
    // One is the lowest number accepted and must reach the first cheque unchanged.
    EXPECT_FALSE(Cheques("ChckBxCheques", &numbers, "1").empty());
    EXPECT_EQ(numbers.first(), "1");
}

TEST_P(Payments, AContractOfNoFormIsListedAndTotalledWithThoseThatNameNone) {
    MakeAwkwardPayments();
    Open();
    // Gathers the contract that is not on file, whose joined columns are null, and the null, blank
    // and unknown forms. COALESCE is needed because a null is neither in a list nor out of it, and
    // the row would be lost. The lower-case 'g' is raised to a capital and stays out.
    const double noForm =
        Total("(k.cod_empl IS NULL OR COALESCE(UPPER(TRIM(k.for_pago)), '') NOT IN ('G', 'C', 'E', 'D'))")
            .Net();
    // Shows that the unknown letter brings money into the total, so a report that left it out
    // would not reach the expected amount.
    ASSERT_GT(Total("k.for_pago = 'X'").Net(), 0);
    const QStringList everyForm{"ChckBxCheques", "ChckBxEfectivo", "ChckBxConsigna", "ChckBxDesprendible"};
    const QString byContract = Print("frxRptRep06", QStringList{"ChckBxControl2"} + everyForm);
    EXPECT_THAT(byContract, AllOf(HasText("TOTAL SIN FORMA DE PAGO................ " + Shown(noForm)),
                                  HasText("TOTAL NOMINA................ " + Shown(Total().Net()))));
    const QString byCentre = Print("frxRptRep24", QStringList{"ChckBxControl5"} + everyForm);
    EXPECT_THAT(byCentre, AllOf(HasText("TOTAL SIN FORMA DE PAGO ....................... " + Shown(noForm)),
                                HasText("TOTAL NÓMINA................................................ " +
                                        Shown(Total().Net()))));

    EXPECT_THAT(Print("frxRptRep19", {"ChckBxControl4", "ChBCuenBan"}),
                HasText("TOTAL SIN FORMA DE PAGO ................ " + Shown(noForm)));
    // A lower-case letter is its capital: the contract is paid by deposit, to its account.
    const QString employee = Code(odd[kLowerCase]);
    const QString account = AccountNumber(sample::EmployeeCode(odd[kLowerCase]), "'BAN'");
    // The rest of the line after the name must show a deposit and the account, so the contract is
    // not merely counted under the right form but also printed with it.
    for (const QString& listing : {byContract, byCentre})
        EXPECT_THAT(listing.section(names[employee], 1).section(u'\n', 0, 0),
                    HasText("CONSIGNACION " + account));
}

TEST_P(Payments, BothChequeFormatsPrintOnceTheirDialogTakesWhatItWasGiven) {
    Open();
    QStringList captions;
    const auto answer = [&](const QString& first) {
        // The number is captured by value because the dialog opens later, during Print, when the
        // argument of answer() is gone. The captions are captured by reference and outlive both
        // dialogs.
        WhenShown("FrmCheques", [&, first](QDialog& dialog) {
            auto& cheques = dynamic_cast<TFrmCheques&>(dialog);
            captions << cheques.windowTitle();
            for (QCheckBox* box : cheques.findChildren<QCheckBox*>())
                box->setChecked(box == cheques.ChckBxCheques);
            cheques.EdtCheque->setText(first);
            // April has thirty days, so the first date must be refused with the dialog still open,
            // and the second is then typed into the same dialog.
            for (const QString date : {"31/04/2026", "05/04/2026"}) {
                cheques.EdtPago->setText(date);
                cheques.accept();
            }
            if (cheques.isVisible()) {  // the number was refused, and is corrected in the same dialog
                cheques.EdtCheque->setText("7");
                cheques.accept();
            }
            EXPECT_FALSE(cheques.isVisible());
        });
    };
    // Two answers for two dialogs, used in the order given: format B gets 0, which is refused and
    // corrected to 7, and format A gets 100.
    answer("0");
    answer("100");
    const QString formatB = Print("frxRptRep22", {"ChckBxChequesB", "ChckBxChequesA"}).simplified();
    // The second print of a run has its own name, with -2 at the end; Print itself returns the
    // first.
    const QString formatA = Printed("frxRptRep22-2").simplified();
    EXPECT_THAT(captions, testing::ElementsAre("- Nómina - Generación de Cheques Formato B",
                                               "- Nómina - Generación de Cheques Formato A"));
    // The order tells the story of both dialogs: B refuses the date and then the number 0, A
    // refuses only the date.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasText("Fecha de pago inválida"), HasText("Número de cheque inválido"),
                                     HasText("Fecha de pago inválida")));
    // The cheque bears 7, the corrected number, and format B writes the year in two digits where
    // format A writes four.
    EXPECT_TRUE(formatB.startsWith("7 5 4 26 ")) << formatB.left(80).toStdString();
    EXPECT_TRUE(formatA.startsWith("100 5 4 2026 ")) << formatA.left(80).toStdString();

    // A format that is not printed is named after the run.
    WhenShown("FrmCheques", [](QDialog& dialog) { dialog.reject(); });
    // The cancelled dialog leaves no print, and the clerk must be told which format is missing and
    // why.
    EXPECT_THAT(Print("frxRptRep22", {"ChckBxChequesA"}), HasText("Nothing printed"));
    EXPECT_THAT(
        prompts.messages,
        Contains("Los cheques del formato A no se imprimieron: se cancelaron en la ventana de los cheques."));
}

TEST_P(Payments, ASlipNamesTheAccountOfADepositAloneAndSaysWhyAnotherIsNotPaid) {
    MakeAwkwardPayments();
    Open();
    const QStringList slips = Print("frxRptRep03", {"ChckBxListados7"}).split("Comprobante de Nómina No");
    // An employee's slips, continued ones too, begin a line with his identification: the number, or
    // the document that holds it.
    const auto slipOf = [&](double employee) {
        // For 19456789 the pattern accepts "19.456.789" at the start of a line, with the dots that
        // German grouping puts in, or a document such as "CC-19456789". The blank after it keeps a
        // longer number from matching.
        const QStringList found = slips.filter(QRegularExpression(
            "\n(" + QRegularExpression::escape(QLocale(QLocale::German).toString(employee, 'f', 0)) +
            "|\\S+-" + Code(employee) + ") "));
        // Several checks below only ask that a text be absent, and an empty slip would pass them.
        EXPECT_FALSE(found.isEmpty()) << employee;
        return found.join(u'\n');
    };
    const auto accountOf = [&](double employee) {
        // Takes the smallest of the employee's account numbers. Between an original and its copy
        // with a 9 in front that is the original: of 123 and 9123 it gives 123. Without accounts
        // the result is empty.
        return database
            .Value(QString("SELECT MIN(TRIM(nro_cuen)) FROM nm_cuent WHERE cod_empr = 1 AND cod_empl = %1 AND"
                           " tip_enti IN ('BAN', 'COR')")
                       .arg(Code(employee)))
            .AsString();
    };
    const struct {
        double employee;
        const char* says;
    } cases[] = {
        {odd[kNotOnFile], "No se paga: el empleado no existe en la base de datos"},
        {odd[kContractNotOnFile], "No se paga: el contrato no existe en la base de datos"},
        {odd[kNegativeNet], "No se paga: neto a pagar de cero o menos"},
        {odd[kOtherLetter], "No se paga: sin forma de pago (\"X\")"},
        {sample::kWithoutAccount, "Forma de Pago CHEQUE"},
        {sample::kPaidInCash, "Forma de Pago EFECTIVO"},
        {sample::kPaidBySlip, "Forma de Pago DESPRENDIBLE"},
        {odd[kNoAccount], "Forma de Pago CONSIGNACIÓN SIN CUENTA"},
    };
    // Each slip must state its reason or its form of payment and must not claim a deposit. Some of
    // these employees do have accounts, which is what makes the next check worthwhile.
    for (const auto& each : cases) {
        const QString slip = slipOf(each.employee).simplified();
        EXPECT_THAT(slip, AllOf(HasText(each.says), Not(HasText("Consignado en")))) << each.says;
        // Every text contains the empty string, so for an employee without an account the check
        // would fail for no reason.
        if (const QString account = accountOf(each.employee); !account.isEmpty()) {
            EXPECT_THAT(slip, Not(HasText(account))) << each.says;
        }
    }
    EXPECT_THAT(slipOf(odd[kLowerCase]).simplified(),
                AllOf(HasText("Consignado en"), HasText("Cuenta No " + accountOf(odd[kLowerCase]))));
    // Only the slip of a deposit that is made says so.
    std::set<QString> deposited;
    // Kept by employee, since slipOf joins all slips of one person: a single contract that is
    // deposited is enough for the words to be expected.
    for (const Pay& pay : Payable("'G'", PaidAccount("TRIM(a.nro_cuen)") + " IS NOT NULL"))
        deposited.insert(pay.key.section(u' ', 0, 0));
    // Goes through everyone in the pre-run, odd or not, and compares both ways: a deposit that is
    // not mentioned fails as much as one that is claimed and not made.
    for (const VariantArray& row : database.Rows("SELECT DISTINCT cod_empl FROM nm_preno WHERE cod_empr = 1"))
        EXPECT_EQ(slipOf(row[0].AsFloat()).contains("Consignado en"),
                  deposited.contains(Code(row[0].AsFloat())))
            << Code(row[0].AsFloat()).toStdString();
}

}  // namespace
}  // namespace zolmar::vexora
