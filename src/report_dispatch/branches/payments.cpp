// How the payroll is paid: bank listing, cheques, payment forms and net amounts.
#include <algorithm>
#include <optional>
#include <set>

#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"
#include "platform/widgets/criteria.h"
#include "report_catalogue/functions/function_group.h"
#include "report_catalogue/functions/payments.h"
#include "report_dispatch/branches/branches.h"
#include "report_dispatch/dialogs/cheque_dialog.h"
#include "report_dispatch/query_builder.h"

namespace zolmar::vexora::branches {
namespace {

// The columns on which several queries here build. The amounts are single payroll rows, not sums;
// whether and how a contract is paid is not among them, but comes from the catalogue's payments.
const QStringList kAmounts{"cod_empr", "cod_empl", "nro_cont", "cod_conc", "fec_acum", "val_acum"};

// The options form and the cheque dialog have the same four boxes.
template <typename Window>
bool TakePaymentForms(const ReportRun& run, const Window& window) {
    // The flags are written even when no box is ticked, so after a false return all four are off.
    // ChosenPaymentForms reads them from run.data, which is why this has to run before it.
    TDtmNmPreno& data = run.data;
    data.gBoCheques = window.ChckBxCheques->isChecked();
    data.gBoEfectivo = window.ChckBxEfectivo->isChecked();
    data.gBoConsigna = window.ChckBxConsigna->isChecked();
    data.gBoDesprendible = window.ChckBxDesprendible->isChecked();
    if (data.gBoCheques || data.gBoEfectivo || data.gBoConsigna || data.gBoDesprendible) return true;
    run.prompts.ShowError("No Existe Selección de Tipo de Pago.Por Favor Verifique!!!!");
    return false;
}

using Reasons = std::vector<Reason>;

// Names each contract of the selection for which `reasons` give a reason.
void NoteEach(const ReportRun& run, const std::function<Reasons(const ContractPay&)>& reasons) {
    // Goes through the reckoned payments, so ReckonPayments must have run first. A contract with
    // two reasons is added twice, once for each.
    for (const ContractPay* pay : run.catalogue.payments.Selection())
        for (const Reason& reason : reasons(*pay))
            run.catalogue.leftOut.Add(pay->employee, pay->contract, pay->name, reason);
}

// Why a contract that one of `forms` pays is not paid. A contract that names no form, or is not on
// file, might be meant for any report that pays.
Reasons NotPaidIn(const ContractPay& pay, const QStringList& forms) {
    // For the forms {"G"}, a contract on file with any other form gives no reason, even if it
    // can't be paid: that is another report's concern. One with an empty form goes on to the
    // payable test.
    if (pay.contractOnFile && !pay.form.isEmpty() && !forms.contains(pay.form)) return {};
    return pay.IsPayable() ? Reasons{} : Reasons{pay.Unpayable()};
}

// Why a deposit is not made, or is made to one of several accounts; `ownReason` adds the report's own.
Reasons DepositNotes(const ContractPay& pay,
                     const std::function<Reason(const ContractPay&)>& ownReason = {}) {
    // The reasons go from the gravest down. A contract that can't be paid gets only that reason,
    // and a payable one that isn't of form G gets none.
    Reasons notes = NotPaidIn(pay, {"G"});
    if (!notes.empty() || pay.form != u'G') return notes;
    // Returning here guarantees an account to all that follows, including `ownReason`, which may
    // therefore use Account() without testing it.
    if (!pay.Account()) return {kNoAccount};
    // Having several accounts doesn't stop the deposit. The note gives their number and names the
    // one that Account() picks.
    if (pay.accounts.size() > 1)
        notes.push_back(SeveralAccounts(std::ssize(pay.accounts), pay.Account()->number));
    if (ownReason)
        if (Reason own = ownReason(pay); !own.IsEmpty()) notes.push_back(std::move(own));
    return notes;
}

// Takes what the dialog says for the run of that format, or tells the clerk after the run why the
// format is not printed.
bool AskForCheques(const ReportRun& run, const char* format) {
    // Always returns false, so that one statement both leaves the notice and ends the preparation.
    const auto notPrinted = [&](const char* why) {
        run.Notice(QString("Los cheques del formato %1 no se imprimieron: %2.").arg(format, why));
        return false;
    };
    if (run.cheques.ExecFor(format) != QDialog::Accepted)
        return notPrinted("se cancelaron en la ventana de los cheques");
    // The dialog's values are read only once it has been accepted. They go to the catalogue,
    // together with the format.
    run.catalogue.gDtFecPago = StrToDateTime(run.cheques.EdtPago->text().trimmed());
    run.catalogue.gInSecCheque = StrToInt(run.cheques.EdtCheque->text().trimmed());
    run.catalogue.gStTipCheque = format;
    if (!TakePaymentForms(run, run.cheques)) return notPrinted("no se escogió ninguna forma de pago");
    // The order of these steps matters: TakePaymentForms has set the flags that ChosenPaymentForms
    // reads, and the reckoning has to be done before the selection is walked for the notes and for
    // the test below.
    ReckonPayments(run);
    const QStringList forms = ChosenPaymentForms(run.data);
    NoteEach(run, [&](const ContractPay& pay) { return NotPaidIn(pay, forms); });
    // A page without a cheque would still use up a form of the pre-printed paper.
    if (std::ranges::none_of(run.catalogue.payments.Selection(),
                             [&](const ContractPay* pay) { return pay->IsPaidIn(forms); }))
        return notPrinted("ningún contrato de las formas de pago escogidas se puede pagar");
    return true;
}

// Formats A and B share all but `ownColumns`. The lambda keeps `format` as a bare pointer and runs
// after this function has returned, so callers must pass a text that lives on, such as a literal.
Branch Cheques(const ReportRun& run, const char* format, const QStringList& ownColumns) {
    return {
        .query = {.columns = kAmounts + QStringList{"can_acum", "cod_cenp", "cod_terc"} + ownColumns,
                  .orderBy = {"cod_empr", "cod_cenp", "cod_empl", "cod_conc"}},
        .signatureSection = "RptNomina22",
        .prepare = [&run, format] { return AskForCheques(run, format); },
        .report = "frxRptRep22",
        .leftOutHeading = "Contratos sin cheque:",
    };
}

// The banks and corporations into which the selection's deposits are made; none is "1 = 0".
QString ReceivingEntities(const ReportRun& run) {
    // Codes are gathered under their type because the same number may stand for different entities
    // in two types. The set drops repetitions: deposits to BAN 7, BAN 1, BAN 7 and CCF 3 give
    // ((b.tip_enti = 'BAN' AND b.cod_enti IN (1, 7)) OR (b.tip_enti = 'CCF' AND b.cod_enti IN
    // (3))).
    std::map<QString, std::set<int>> entities;
    for (const ContractPay* pay : run.catalogue.payments.Selection())
        if (pay->IsDeposited()) entities[pay->Account()->type].insert(pay->Account()->entity);
    QStringList each;
    for (const auto& [type, codes] : entities) {
        QStringList list;
        for (const int code : codes) list << QString::number(code);
        each << QString("(b.tip_enti = '%1' AND b.cod_enti IN (%2))").arg(type, list.join(", "));
    }
    // An empty IN list would not be valid SQL, so no deposits at all gives a condition that is
    // never true. The outer brackets keep the ORs together when other conditions are put beside
    // them.
    return each.isEmpty() ? "1 = 0" : "(" + each.join(" OR ") + ")";
}

// A deposit whose account the listing leaves out: one that the clerk's choice of accounts dropped.
void NoteListing(const ReportRun& run) {
    // An account counts as listed only if employee, contract, type, entity and number all agree.
    // The texts are trimmed so that padding in the columns can't make equal values differ.
    std::set<std::tuple<double, QString, QString, int, QString>> listed;
    SClientDataSet& accounts = run.data.QryNmAux01;
    for (accounts.First(); !accounts.Eof(); accounts.Next())
        listed.insert({accounts["cod_empl"].AsFloat(), Trim(accounts["nro_cont"].AsString()),
                       Trim(accounts["tip_enti"].AsString()), accounts["cod_enti"].AsInteger(),
                       Trim(accounts["nro_cuen"].AsString())});
    // The walk has left the cursor at the end; whoever reads the dataset next must start from the
    // first row.
    accounts.First();
    NoteEach(run, [&](const ContractPay& pay) {
        // DepositNotes asks this question only of a deposit that has an account, so the
        // dereference below holds.
        return DepositNotes(pay, [&](const ContractPay& deposit) {
            const PayAccount& account = *deposit.Account();
            const bool isListed = listed.contains(
                {deposit.employee, deposit.contract, account.type, account.entity, account.number});
            return isListed ? Reason() : AccountNotChosen(account.number);
        });
    });
}

// One page for each bank or corporation that receives deposits, with the deposit contracts alone.
bool OpenAccountsAndAmounts(const ReportRun& run, const ReportQuery& amounts) {
    // The reckoning comes first because ReceivingEntities and the notes both read it. NoteListing
    // then needs the narrowed and sorted accounts, so it can't move above VerOrd.
    ReckonPayments(run);
    SClientDataSet& accounts = run.data.QryNmAux01;
    // Until its query button has been used, the statement brings the accounts of every company.
    accounts.SetCommandText(
        Narrow(accounts.CommandText(), {"a.cod_empr = " + QString::number(run.data.Company()),
                                        "UPPER(a.for_pago) = 'G'", ReceivingEntities(run)}));
    VerOrd(" order by a.cod_empr,cod_enti,tip_enti,UPPER(a.for_pago),a.cod_empl", accounts, true);
    NoteListing(run);
    run.queries.Open(amounts, run.data.QryReportesAux);
    // The listing needs both halves: accounts without amounts, or amounts without accounts, count
    // as no rows.
    return !accounts.IsEmpty() && !run.data.QryReportesAux.IsEmpty();
}

Branch WithoutBankAccount(const ReportRun& run) {
    return {
        .query = {.columns = run.WithThirdParty(kAmounts), .orderBy = {"cod_empl", "nro_cont", "cod_conc"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina19",
        .prepare =
            [&run] {
                TDtmNmPreno& data = run.data;
                // This report doesn't ask for payment forms. It turns all four on before
                // reckoning, and they stay on in the shared data afterwards.
                data.gBoCheques = data.gBoEfectivo = data.gBoConsigna = data.gBoDesprendible = true;
                ReckonPayments(run);
                return true;
            },
        .report = "frxRptRep19",
    };
}

// Lists the contracts that lack an account of at least one of six types. Each type becomes a
// column with 'S' or 'N', and a filter on the opened rows picks those with some 'N'.
Branch LackingSomeAccount(const ReportRun& run) {
    QStringList columns = run.WithThirdParty({"cod_empr", "cod_empl", "nro_cont"});
    QStringList lacks;
    for (const QString type : {"BAN", "CCF", "AFC", "AFP", "EPS", "ARP"}) {
        const QString mark = type.toLower() + "_cuen";
        // DISTINCT reduces several accounts of one type to a single 'S', since a subselect used as
        // a value may bring only one row. With no account it brings null, which coalesce turns
        // into 'N'.
        columns << QString(
                       "coalesce((select distinct 'S' from nm_cuent where nm_cuent.cod_empr = alias.cod_empr"
                       " and nm_cuent.cod_empl = alias.cod_empl and nm_cuent.nro_cont = alias.nro_cont"
                       " and nm_cuent.tip_enti = '%1'), 'N') as %2")
                       .arg(type, mark);
        // A contract with only a BAN account has ban_cuen = 'S' and the other five 'N', so it
        // passes the joined condition; one with all six types is hidden.
        lacks << "(" + mark + " = 'N')";
    }
    SClientDataSet& rows = run.data.QryReportes;
    return {
        .query = {.distinct = true, .columns = columns, .orderBy = {"cod_empl"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina19",
        .evenWithoutRows = true,
        .prepare =
            [&rows, lacks] {
                // The marks are computed columns, whose names can't be used in the WHERE of the
                // same statement, so the dataset does the filtering. `lacks` is captured by copy
                // because it is local to the function.
                rows.SetFilter(lacks.join(" OR "));
                rows.SetFiltered(true);
                return true;
            },
        .report = "frxRptRep29",
        .cleanUp =
            [&rows] {
                // The dataset is shared, and a later query without these columns must not meet
                // this filter.
                rows.SetFiltered(false);
                rows.SetFilter({});
            },
    };
}

QString NetPay() {
    return SumOfType('I') + " - " + SumOfType('E');
}

// Leaves QryReportes with the parameters that the statement needs.
QString Ranking(const ReportRun& run, char mark, const char* direction, int count) {
    // The grouping is by contract, so an employee with two contracts is ranked once for each, by
    // that contract's own net.
    const QStringList contract{"cod_empr", "cod_empl", "nro_cont", "cod_ccos"};
    ReportQuery query{
        .columns = contract + QStringList{NetPay() + " NET_PAGO", QString("'%1' IND_CADO").arg(mark)},
        .join = kConceptJoin,
        .groupBy = contract,
        .orderBy = {"(" + NetPay() + ") " + direction, "cod_empl", "nro_cont"},
    };
    const QString limit = QString::number(count);
    // TOP has to come right after SELECT, so it is written into the first column. That works only
    // while cod_empr is the first column and the query isn't DISTINCT.
    query.columns.first() = "{IF MSSQL} TOP " + limit + " {FI} alias.cod_empr";
    run.queries.Build(query, run.data.QryReportes);
    // The order goes inside the subselect because Oracle numbers rows before sorting them: ROWNUM
    // has to be tested outside, on rows already in order, or it would take any 5 and not the top
    // 5. The mark also tells the two subselects apart, as PTOPA and PTOPB.
    return "SELECT * FROM (" + run.data.QryReportes.CommandText() + run.queries.OrderOf(query) + ") PTOP" +
           mark + " {IF ORA} WHERE ROWNUM <= " + limit + " {FI}";
}

// What each bank and branch receives, or each employee at one: the deposits of the reckoning into
// bank accounts. Deposits elsewhere, and those that can't be made, are named.
bool OpenNetByBank(const ReportRun& run, bool byEmployee) {
    // The notes and the sums both read the payments, so these are reckoned anew first.
    ReckonPayments(run);
    NoteEach(run, [](const ContractPay& pay) {
        return DepositNotes(pay, [](const ContractPay& deposit) {
            return deposit.Account()->type == "BAN" ? Reason() : SavingsAccount(deposit.Account()->number);
        });
    });
    // Keyed by entity, branch and employee, which is also the order of the lines. A missing branch
    // is a key of its own, distinct from branch 0, and sorts before the numbered ones.
    std::map<std::tuple<int, std::optional<int>, double>, std::pair<QString, double>> nets;
    for (const ContractPay* pay : run.catalogue.payments.Selection()) {
        const PayAccount* account = pay->Account();
        // IsDeposited is tested first, as the account may be null for a contract that isn't
        // deposited.
        if (!pay->IsDeposited() || account->type != "BAN") continue;
        const auto branch =
            account->branch.IsNull() ? std::nullopt : std::optional(account->branch.AsInteger());
        // A new key starts with an empty name and a net of 0. Without grouping by employee, the
        // third part is 0 for everyone: nets of 700 and 300 into one branch make a single line of
        // 1000, while by employee they make two, if the employees differ.
        auto& [name, net] = nets[{account->entity, branch, byEmployee ? pay->employee : 0}];
        if (byEmployee) name = pay->name;
        net += pay->Net();
    }
    SClientDataSet& rows = run.catalogue.CdsNetoBanco;
    // The dataset belongs to the catalogue, so rows from an earlier run have to go before the new
    // ones are added.
    rows.EmptyDataSet();
    for (const auto& [key, line] : nets) {
        rows.Append();
        rows["COD_ENTI"].SetValue(std::get<0>(key));
        // A missing branch is left unset, so the report sees null and not a code. COD_EMPL is
        // likewise left unset when the lines aren't by employee.
        if (std::get<1>(key)) rows["COD_SUCU"].SetValue(*std::get<1>(key));
        rows["TIP_ENTI"].SetValue("BAN");
        if (byEmployee) rows["COD_EMPL"].SetValue(std::get<2>(key));
        rows["NOM_EMPL"].SetValue(line.first);
        rows["NET_PAGO"].SetValue(line.second);
        rows.Post();
    }
    rows.First();
    return !rows.IsEmpty();
}

bool OpenRankings(const ReportRun& run) {
    // Both calls build into QryReportes, so each text is taken as a string before the joined
    // statement replaces it. The parameters left by the last Build then serve both halves.
    const QString highest = Ranking(run, 'A', "DESC", run.form.EdtTopAltos->value());
    const QString lowest = Ranking(run, 'B', "ASC", run.form.EdtTopBajos->value());
    SClientDataSet& rows = run.data.QryReportes;
    // The halves can't have equal rows, as their marks differ, so there is nothing for a plain
    // UNION to remove. With three contracts and limits of 5, each contract appears twice, once
    // under A and once under B.
    rows.SetCommandText(highest + " UNION ALL " + lowest);
    rows.Open();
    return !rows.IsEmpty();
}

// Gives the reckoning a result, so that it can follow TakePaymentForms after && and is skipped
// when no form was chosen.
bool Reckoned(const ReportRun& run) {
    ReckonPayments(run);
    return true;
}

}  // namespace

void ReckonPayments(const ReportRun& run) {
    const QStringList contract{"cod_empr", "cod_empl", "nro_cont"};
    SClientDataSet& rows = run.data.QryTemporal;
    run.queries.Build(
        {.columns = contract + QStringList{SumOfType('I') + " VAL_INGR", SumOfType('E') + " VAL_EGRE"},
         .join = kConceptJoin,
         .groupBy = contract},
        rows);
    rows.SetCommandText(PayReckoning::Over(rows.CommandText()));
    rows.Open();
    // Clearing first makes each call replace the previous reckoning. A run that prints both cheque
    // formats reckons once for each, and would otherwise pile up the contracts.
    run.catalogue.payments.Clear();
    run.catalogue.payments.Take(rows, true);
    rows.Close();
}

Branch BankListing(const ReportRun& run) {
    TDtmNmPreno& data = run.data;
    return {
        .query = {.columns = kAmounts, .orderBy = {"cod_empl", "cod_conc"}},
        .open = [&run](const ReportQuery& query) { return OpenAccountsAndAmounts(run, query); },
        .signatureSection = "RptNomina09",
        .report = "frxRptRep09",
        .leftOutHeading = "Contratos que el listado para bancos no incluye o que tienen más de una cuenta:",
        .cleanUp =
            [&data, prepared = data.QryNmAux01.CommandText()] {
                // OpenAccountsAndAmounts narrows the statement of QryNmAux01 in place. `prepared`
                // was copied when the branch was built, before that, so putting it back keeps the
                // next run from narrowing a statement already narrowed to other entities.
                data.QryReportesAux.Close();
                data.QryNmAux01.Close();
                data.QryNmAux01.SetCommandText(prepared);
            },
    };
}

Branch ChequesB(const ReportRun& run) {
    return Cheques(run, "B", {"sec_conc"});
}

Branch ChequesA(const ReportRun& run) {
    return Cheques(run, "A", {});
}

Branch PaymentForms(const ReportRun& run) {
    // The forms are checked first; if none is chosen, && skips the reckoning and the preparation
    // returns false.
    return {
        .query = {.columns = kAmounts, .orderBy = {"cod_empl", "nro_cont", "cod_conc"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina06",
        .prepare = [&run] { return TakePaymentForms(run, run.form) && Reckoned(run); },
        .report = "frxRptRep06",
    };
}

Branch PaymentFormsByCostCentre(const ReportRun& run) {
    // The rows without a cost centre, and those whose contract is not on file, come last, in a group
    // of their own: no contract says how they are paid.
    const QString centre =
        "CASE WHEN EXISTS (SELECT 1 FROM NM_CONTR K WHERE K.COD_EMPR = alias.COD_EMPR AND K.COD_EMPL ="
        " alias.COD_EMPL AND K.NRO_CONT = alias.NRO_CONT) THEN alias.COD_CCOS END";
    // The CASE has no ELSE, so it gives null both for a contract not on file and for a row without
    // a cost centre. Column and order use the same expression, which keeps the groups as they are
    // shown in step with the sorting.
    return {
        .query = {.columns = kAmounts + QStringList{centre + " AS cod_ccos", "cod_terc"},
                  .orderBy = {"cod_empr", centre + " NULLS LAST", "cod_empl", "nro_cont", "cod_conc"}},
        .page = Page::Landscape,
        .signatureSection = "RptNomina24",
        .prepare = [&run] { return TakePaymentForms(run, run.form) && Reckoned(run); },
        .report = "frxRptRep24",
    };
}

Branch WithoutAccount(const ReportRun& run) {
    // The two reports find their contracts differently: the first reckons the payments, while the
    // second looks in nm_cuent for six types of account and doesn't reckon at all.
    return run.form.ChBCuenBan->isChecked() ? WithoutBankAccount(run) : LackingSomeAccount(run);
}

Branch HighestAndLowest(const ReportRun& run) {
    run.Describe(run.form.ChckBxControl9->text());
    // No query is given, because OpenRankings writes its own statement and ignores the one it
    // receives.
    return {
        .open = [&run](const ReportQuery&) { return OpenRankings(run); },
        .report = "frxRptRep32",
        .endsPreview = false,
    };
}

Branch NetByBank(const ReportRun& run) {
    const auto& grouping = *run.form.RgpNetoBancoAgrup;
    // The choice is read now and captured by value, so the rows follow the same grouping that the
    // description names, even if the form changes before they are opened.
    const bool byEmployee = grouping.ItemIndex() == 1;
    run.Describe(run.form.ChckBxControl10->text() + " Agrupado por " + grouping.ItemText());
    return {
        .open = [&run, byEmployee](const ReportQuery&) { return OpenNetByBank(run, byEmployee); },
        .report = "frxRptRep33",
        .leftOutHeading =
            "Contratos que el neto a pagar por banco no incluye o que tienen más de una cuenta:",
        .endsPreview = false,
    };
}

}  // namespace zolmar::vexora::branches
