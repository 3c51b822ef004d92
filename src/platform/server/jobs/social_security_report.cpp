/*
 * Makes the contributions statement of one employee's contract as a PDF and files it in the
 * document store. GenerarReporteSS builds a SlipOrder from the nine input values, then reads and
 * lays out the result with the same functions as the pay slips. Invalid input, an empty result or
 * a problem with the employee throws before anything is filed.
 */
#include "platform/report/export/export.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/sql_text.h"
#include "platform/server/document_store.h"
#include "platform/server/jobs/jobs.h"
#include "platform/server/jobs/slip_document.h"

namespace zolmar {
namespace {

// Takes the index of the day; month and year follow it. With 3 it reads values 3 to 5, with 6
// values 6 to 8.
DateTime DateAt(const VariantArray& in, int day) {
    const QDate date(in[day + 2].AsInteger(), in[day + 1].AsInteger(), in[day].AsInteger());
    if (!date.isValid()) throw Error("Las fechas del reporte de seguridad social no son válidas");
    return date;
}

QString ContributionsStatement(const VariantArray& in, int company) {
    const QString table = in[0].AsString().toUpper();
    // A table name can't be passed as a quoted value, so only these three get into the statement.
    if (!QStringList{"NM_PRENO", "NM_ACUMU", "NM_HACUM"}.contains(table))
        throw Error(table + " no es una tabla de nómina");
    // The dates stay as named parameters, and the order carries them apart. All the texts go into
    // one arg call, so a percent sign inside a value isn't taken for a placeholder.
    return QString(
               "SELECT n.cod_empr, n.cod_empl, n.nro_cont, n.cod_ccos, n.cod_conc, n.can_acum, n.val_acum "
               "FROM %1 n JOIN nm_parco p ON p.cod_empr = n.cod_empr "
               "WHERE n.cod_empr = %2 AND n.cod_empl = %3 AND n.nro_cont = %4 AND n.fec_acum BETWEEN :PFECDESD AND :PFECHAST "
               "AND n.cod_conc IN (p.cod_pens, p.cod_volu, p.cod_salu, p.cod_fons) ORDER BY n.cod_conc")
        .arg(table, sql_text::Literal(company), sql_text::Literal(in[1].AsFloat()),
             sql_text::Quote(in[2].AsString()));
}

QString File(const JobContext& job, const QString& name, const QByteArray& pdf) {
    const QString address =
        job.Query("SELECT wes_urlu FROM gn_webse WHERE cod_empr = :empr AND tip_serv = 'M'", {job.company})
            .Text(u"wes_urlu");
    const auto response =
        TMTOMDBStoreNativeObject(job.paths.Resolve(address))
            .LoadFileOnNativeStorage(
                {.company = job.company, .program = "ZPeRepss", .table = "PE_REPSS", .fileName = name}, pdf);
    // The same text field holds the reason after a failure and the store's answer otherwise.
    if (response.errorCode != 0) throw Error(response.text);
    return response.text;
}

}  // namespace

VariantArray GenerarReporteSS(const JobContext& job, const VariantArray& in) {
    // The helpers index up to in[8] without checking, so the count comes first.
    if (in.size() != 9) throw Error("El reporte de seguridad social necesita 9 valores");
    const SlipOrder order{.statement = ContributionsStatement(in, job.company),
                          .from = DateAt(in, 3),
                          .to = DateAt(in, 6),
                          .groupConcepts = true,
                          .showAffiliation = true};
    const auto employees = ReadPaySlips(job, order);
    if (employees.empty()) throw Error("El contrato no tiene aportes a la seguridad social en el periodo");
    // The statement is limited to one employee and one contract, so the first recipient is the one
    // wanted.
    const SlipRecipient& employee = employees.front();
    if (!employee.problem.isEmpty()) throw Error(employee.identification + ": " + employee.problem);

    // The two flags leave out the balance column and the net box. Notice and signature stay empty,
    // so no signature block is printed either.
    const SlipStationery stationery{
        Letterhead::Read(job), "Aportes a la Seguridad Social", order.from, order.to, false, false};
    const QByteArray pdf = ExportToBytes(PrepareSlips(stationery, employee, job.clock.Now()),
                                         ExportFormat::Pdf, {.author = stationery.letterhead.company});
    return {File(job, "SeguridadSocial_" + employee.identification + ".pdf", pdf)};
}

}  // namespace zolmar
