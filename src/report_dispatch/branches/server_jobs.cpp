// The two branches whose work the server does: the mailed pay slips and the social-security file.
#include "mailing/mailing_run.h"
#include "mailing/social_security_fetch.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "report_dispatch/branches/branches.h"
#include "report_dispatch/dialogs/slip_message_dialog.h"

namespace zolmar::vexora::branches {
namespace {

// To the database this is just a comment, so the report's statement runs with it in place. It
// marks the spot in the where clause at which HasUnapprovedRows puts kUnapproved.
constexpr const char* kApprovalMarker = "/*AUTO*/";
// A row counts as approved only with IND_PR12 'S' and both FEC_RES4 and STR_RES5 filled. IND_PR12
// needs its own null test, because in SQL null <> 'S' isn't true and such a row would be missed.
constexpr const char* kUnapproved =
    " and (IND_PR12 is null or IND_PR12 <> 'S' or FEC_RES4 is null or STR_RES5 is null) ";

const QStringList kSlipKeys{"cod_empr", "cod_empl", "nro_cont", "cod_ccos", "cod_terc"};

QStringList RowColumns() {
    return kSlipKeys +
           QStringList{"cod_conc", "sec_conc", "fec_acum", "val_acum", "can_acum", "val_tota", "tip_sala"};
}

ReportQuery AccumulatorQuery(bool grouped, int grouping) {
    ReportQuery query{.columns = RowColumns(),
                      .orderBy = {"cod_empr", "cod_empl", "cod_ccos", grouped ? "cod_acum" : "cod_conc"}};
    if (grouping == ReportOptions::ByContract) query.orderBy.insert(2, "nro_cont");
    if (grouped) {
        // The accumulator stands in for the concept under the names cod_conc and sec_conc.
        // fec_acum and tip_sala drop out, since the rows aren't grouped by them.
        query.columns =
            kSlipKeys + QStringList{"alias.cod_acum AS cod_conc", "alias.cod_acum AS sec_conc",
                                    Sum("val_acum"), Sum("can_acum"), "MAX(alias.val_tota) AS val_tota"};
        query.groupBy = kSlipKeys + QStringList{"cod_acum"};
    }
    return query;
}

ReportQuery GeneralQuery(bool grouped, int grouping) {
    ReportQuery query{.columns = RowColumns(), .orderBy = {"cod_empr", "cod_empl", "cod_conc", "fec_acum"}};
    if (grouping == ReportOptions::ByContract) query.orderBy.insert(2, "nro_cont");
    if (grouping == ReportOptions::ByCostCentre) query.orderBy.insert(2, "cod_ccos");
    if (grouped) {
        // A row for each debt, of which the slip makes one line.
        query.groupBy = kSlipKeys + QStringList{"cod_conc", "sec_conc", "fec_acum", "tip_sala"};
        query.columns = query.groupBy + QStringList{Sum("val_acum"), Sum("can_acum"), Sum("val_tota")};
    }
    return query;
}

ReportQuery MailedRows(const ReportRun& run) {
    if (run.Country() == kCountryHonduras) return AffiliationSlipQuery();
    auto& grouping = *run.form.RdgAgrupamientoPor;
    if (run.Country() == kCountryByAccumulator)
        return AccumulatorQuery(run.data.gBoAgrupa, grouping.ItemIndex());
    // Written back to the form and not just used here, because OrderOf reads the group again at
    // hand-over and must send the grouping that the rows were ordered for.
    if (grouping.ItemIndex() < 0) grouping.SetItemIndex(ReportOptions::ByEmployee);
    return GeneralQuery(run.data.gBoAgrupa, grouping.ItemIndex());
}

// Looks for the unapproved rows themselves: comparing counts would miss those inside a group.
bool HasUnapprovedRows(TDtmNmPreno& data) {
    SClientDataSet& unapproved = data.QryTemporal;
    unapproved.Close();
    unapproved.SetCommandText(
        sql_text::ReplaceFirst(data.QryReportes.CommandText(), kApprovalMarker, kUnapproved));
    for (const Param& param : data.QryReportes.Params)
        unapproved.ParamByName(param.name).value = data.QryReportes.ParamByName(param.name).value;
    unapproved.Open();
    return !unapproved.IsEmpty();
}

// MAN_AUTO 'S' turns the approval check on: a single unapproved row then stops the whole mailing,
// with a warning. Otherwise the mailing is refused only when the report has no rows, and without a
// message.
bool MayMail(const ReportRun& run) {
    if (run.data.QryNmEparc["MAN_AUTO"].AsString() != "S") return !run.data.QryReportes.IsEmpty();
    if (!HasUnapprovedRows(run.data)) return true;
    run.prompts.Warn("No se pueden enviar los desprendibles, hay registros sin aprobar",
                     run.screen.MessageCaption());
    return false;
}

SlipOrder OrderOf(const ReportRun& run) {
    // Only the first two lines are sent. value() gives an empty string for a line that isn't
    // there, so a notice of one line or none is no error.
    const QStringList notice = run.slipMessage.Lines();
    return {
        .statement = run.data.QryReportes.CommandText(),
        .grouping = run.form.RdgAgrupamientoPor->ItemIndex(),
        .withoutSalary = run.form.ChckBxListados9Bas->isChecked(),
        .groupConcepts = run.data.gBoAgrupa,
        .showBalances = run.form.CBSaldos->isChecked(),
        .signatureImage = run.slipMessage.gStImagenFirma,
        .notice = notice.value(0) + "  " + notice.value(1),
        .showNegativeBalances = run.catalogue.gBoSaldoNeg,
        .showAffiliation = run.catalogue.gBoNroAfiliacion,
        .showThirdParty = run.catalogue.gBlNomTer,
    };
}

void Mail(const ReportRun& run) {
    if (!MayMail(run)) return;
    TFrmProgreso progress(run.data.application, &run.form);
    run.form.MostrarProgreso(progress);
    // Declared after progress, so it runs before progress is destroyed, also when the mailing
    // throws.
    const ScopeExit hide([&] { run.form.OcultarProgreso(progress); });
    run.mailing.EnviarComprobantesCorreo(progress, OrderOf(run), run.screen.OffersMailTrace());
}

}  // namespace

Branch MailedSlips(const ReportRun& run) {
    // Both flags are set before the hand-over, as OrderOf reads them; gBoAgrupa also before
    // MailedRows, which picks the grouped or ungrouped query by it.
    run.data.gBoAgrupa = run.form.ChkAgruparConceptosMail->isChecked();
    run.catalogue.gBoNroAfiliacion = run.form.ChkNroAfilia->isChecked();
    ReportQuery query = MailedRows(run);
    query.where += kApprovalMarker;
    // The hand-over holds run by reference, so run has to outlive the branch.
    return {.query = query, .page = Page::Landscape, .handOver = [&run] { Mail(run); }};
}

Branch SocialSecurityFile(const ReportRun& run) {
    // There is no query here, so the branch must go ahead without rows to reach its hand-over.
    return {.evenWithoutRows = true,
            .handOver = [&run] { ReporteWeb(run.data, run.screen.MessageCaption()); },
            .endsPreview = false};
}

}  // namespace zolmar::vexora::branches
