/*
 * Checks what happens between pressing Aceptar and each report's output: which reports run, in
 * what order, and what the user is told when none do. The fixture records a report's name as its
 * output starts, so the lists compared here are the real order of production. Windows that open
 * during a run, such as previews and the cheque and mail dialogs, must be announced with WhenShown
 * before Accept is called. Many tests change the form's state step by step, so their lines depend
 * on those above.
 */
#include "platform/runtime/formats.h"
#include "platform/runtime/ini_file.h"
#include "report_dispatch/dispatch_fixture.h"
#include "report_dispatch/signature_files.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

struct Dispatcher : DispatchTest {
    // Ticked in print mode, since a preview lets only one box be ticked.
    QStringList Preview(const QStringList& boxes, int previews) {
        Options().RdGrpSalida->SetItemIndex(TFrmRep::kPrintItem);
        Tick(boxes);
        // Switched only after ticking. Each preview expected must be announced before Accept, so
        // the count has to match the reports that will open one.
        Options().RdGrpSalida->SetItemIndex(TFrmRep::kPreviewItem);
        while (previews-- > 0) WhenShown("FrmPreview", [](QDialog&) {});
        return Accept();
    }
    QStringList Run(int output, const QStringList& boxes, int previews) {
        // Messages pile up over runs, so they are cleared to let a caller compare only what this
        // run said.
        prompts.messages.clear();
        if (output == TFrmRep::kPreviewItem) return Preview(boxes, previews);
        Options().RdGrpSalida->SetItemIndex(TFrmRep::kPrintItem);
        Tick(boxes);
        return Accept();
    }

    // Whether the mailing got as far as asking for the mail's texts.
    bool Mails(const QStringList& boxes) {
        Tick(boxes);
        // Tick need not clear this option, so it is set from the number of boxes: two boxes mean
        // the grouped mailing.
        Options().ChkAgruparConceptosMail->setChecked(boxes.size() > 1);
        prompts.messages.clear();
        Accept();
        // A refused mailing leaves a message, while one that goes on opens the text dialog, which
        // the caller has to have announced.
        return prompts.messages.isEmpty();
    }
};
ON_BOTH_ENGINES(Dispatcher);

TEST_P(Dispatcher, PrintsEveryReportInItsOrderButPreviewsTheFirst) {
    Start();
    // Ticked in the reverse of the expected order, to show that the sequence is the dispatcher's
    // own.
    Tick({"ChckBxControl8", "ChckBxListados2", "ChckBxResumen02"});
    EXPECT_THAT(Accept(), ElementsAre("frxRptRep17", "frxRptRep01", "frxRptRep31"));

    EXPECT_THAT(Preview({"ChckBxListados2", "ChckBxResumen02"}, 1), ElementsAre("frxRptRep17"));
    // This pair is the exception to previewing only the first: both reports come out.
    EXPECT_THAT(Preview({"ChckBxControl9", "ChckBxControl8"}, 2), ElementsAre("frxRptRep31", "frxRptRep32"));
    prompts.files = {home.filePath("resumen.xlsx")};
    EXPECT_THAT(Preview({"ChckBxListados2", "ChckBxResumen03", "ChckBxExporExcelRGN"}, 1),
                ElementsAre("frxRptRep02_excel", "frxRptRep01"));
    EXPECT_TRUE(QFile::exists(home.filePath("resumen.xlsx")));

    // No payroll falls in these dates. Two boxes are ticked, yet only one message may appear.
    SetDates("01/03/2020", "31/03/2020");
    EXPECT_THAT(Preview({"ChckBxResumen02", "ChckBxControl7"}, 0), IsEmpty());
    EXPECT_THAT(prompts.messages, ElementsAre(HasText("No hay registros para imprimir")));
}

TEST_P(Dispatcher, SaysSoWhenNothingIsPrinted) {
    const QString nothing = "No hay registros para imprimir en las fechas y la selección escogidas.";
    const auto needsChoice = [](const QString& report) {
        return "El reporte \"" + report +
               "\" necesita primero su selección de datos: use el botón que está a su lado y vuelva a pulsar "
               "Aceptar.";
    };
    // Each case gives the first day of the range, the boxes, the reports expected and the messages
    // expected. The run is repeated for printing and previewing, which must agree.
    const struct {
        const char* first;
        QStringList boxes;
        QStringList printed;
        QStringList told;
    } cases[] = {
        {"01/03/2020", {"ChckBxResumen02"}, {}, {nothing}},
        {"01/03/2020", {"ChckBxControl9"}, {}, {nothing}},
        // A report without rows stays silent when another one printed.
        {"01/03/2020", {"ChckBxControl8", "ChckBxControl9"}, {"frxRptRep31"}, {}},
        // One whose query button has not been used has had no rows chosen, which is another matter,
        // whether the payroll has rows or not and whether another report printed or not.
        {"01/03/2026", {"ChckBxEmplSinLiqu"}, {}, {needsChoice("Empleados Sin Liquidar")}},
        {"01/03/2020", {"ChckBxAlfabetico"}, {}, {needsChoice("Alfabético ( Requiere Selección de Datos)")}},
        {"01/03/2026", {"ChckBxResumen05"}, {}, {needsChoice("Cargo / Concepto")}},
        {"01/03/2026",
         {"ChckBxControl9", "ChckBxEmplSinLiquCC"},
         {"frxRptRep32"},
         {needsChoice("Empleados Sin Liquidar / Centro Costo")}},
    };
    Start();
    for (const int output : {TFrmRep::kPrintItem, TFrmRep::kPreviewItem}) {
        for (const auto& [first, boxes, printed, told] : cases) {
            SCOPED_TRACE(testing::Message()
                         << output << ' ' << first << ' ' << boxes.join(' ').toStdString());
            // Turns the first day into the last of the same month: 01/03/2020 becomes 31/03/2020.
            // It suits only months of 31 days.
            SetDates(first, QString(first).replace("01/", "31/"));
            EXPECT_EQ(Run(output, boxes, printed.size()), printed);
            EXPECT_EQ(prompts.messages, told);
        }
    }
}

TEST_P(Dispatcher, SaysThatTooManyRowsNeedAFilter) {
    Start();
    const int rows =
        database.Value("SELECT COUNT(*) FROM nm_preno WHERE cod_empr = :c", {kMainCompany}).AsInteger();
    // One below the company's rows, so removing the filter makes the form withhold them all and
    // count zero.
    Form().MostRowsUnfiltered = rows - 1;
    Trigger("QuitarFiltro1");
    ASSERT_EQ(Form().TotRegistros(), 0);
    for (const int output : {TFrmRep::kPrintItem, TFrmRep::kPreviewItem}) {
        EXPECT_THAT(Run(output, {"ChckBxResumen02"}, 0), IsEmpty());
        EXPECT_THAT(prompts.messages,
                    ElementsAre(AllOf(HasText("No hay registros para imprimir: la empresa tiene " +
                                              FormatFloat(u"#,##0", rows) + " registros"),
                                      HasText("se necesita un filtro"))));
    }

    // Applying a filter without conditions still counts as filtering, so the rows come back
    // although the limit has not changed.
    Filter({});
    EXPECT_THAT(Run(TFrmRep::kPrintItem, {"ChckBxResumen02"}, 0), ElementsAre("frxRptRep17"));
    EXPECT_THAT(prompts.messages, IsEmpty());
}

TEST_P(Dispatcher, NeedsRowsAndDates) {
    Start();
    Tick({"ChckBxControl7"});
    SetDates("01/03/2026", "");
    // Called directly and not through the button, so the date check being tested is the one inside
    // the generator.
    Form().Reports().GenerarReporte();
    EXPECT_THAT(prompts.messages, ElementsAre(HasText("No se definieron fechas correctas")));
    EXPECT_THAT(outputs, IsEmpty());

    SetDates("01/03/2026", "31/03/2026");
    Filter({{"COD_EMPL", Comparison::Equal, {0}}});
    EXPECT_THAT(Accept(), IsEmpty());
    // This report draws on its own query button, so it prints even though the screen's selection
    // is empty.
    Tick({"ChckBxEmplSinLiqu"});
    Options().ZSDBQbe4->Zquery();
    EXPECT_THAT(Accept(), ElementsAre("frxRptRep12"));
}

TEST_P(Dispatcher, AFailureEndsTheRunAndTheNextOneWorks) {
    Start();
    IniFile settings(SignatureSettingsPath(application.paths));
    // Points the signature setting at a file that does not exist, which makes the first report
    // fail before its output.
    settings.WriteString("RptNomina09", kSignatureFileKey, home.filePath("perdido.rtf"));
    settings.Save();
    Tick({"ChckBxEntidades", "ChckBxResumen02", "ChckBFirmas"});
    const QString accounts = Data().QryNmAux01.CommandText();
    // The second report is ticked as well but must not run after the failure.
    EXPECT_THAT(Accept(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("No se encuentra el archivo .rtf que esta parametrizado"));
    // The statement changed for the report has to be put back on failure too, or the next run
    // would start from the altered text.
    EXPECT_EQ(Data().QryNmAux01.CommandText(), accounts);
    EXPECT_FALSE(Rows().ControlsDisabled());

    Options().ChckBFirmas->setChecked(false);
    atOutput = [&] {
        // The screen's controls are held off during the whole run and were released again after
        // the failed one above.
        EXPECT_TRUE(Rows().ControlsDisabled());
        if (outputs.size() == 1) {
            EXPECT_THAT(Column(Data().QryNmAux01, "cod_empr"), testing::Each(kMainCompany));
        }
    };
    EXPECT_THAT(Accept(), ElementsAre("frxRptRep09", "frxRptRep17"));
}

TEST_P(Dispatcher, ChequesNeedTheDialogAndAPaymentForm) {
    Start();
    Tick({"ChckBxChequesA"});
    // Shown but not accepted, which amounts to cancelling, so no cheque is printed.
    WhenShown("FrmCheques", [](QDialog&) {});
    EXPECT_THAT(Accept(), IsEmpty());

    WillPayByCheque();
    EXPECT_THAT(Accept(), ElementsAre("frxRptRep22"));
    EXPECT_EQ(Catalogue().gInSecCheque, 501);
    EXPECT_EQ(Catalogue().gStTipCheque, "A");
    EXPECT_TRUE(Data().gBoCheques && !Data().gBoEfectivo);

    // The dialog is accepted this time, but with no payment form ticked, which is an error and not
    // a silent stop.
    module->FrmCheques->ChckBxCheques->setChecked(false);
    WhenShown("FrmCheques", [](QDialog& dialog) { dialog.accept(); });
    EXPECT_THAT(Accept(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("No Existe Selección de Tipo de Pago")));
}

TEST_P(Dispatcher, GroupingConceptsNeedsAPrototype) {
    // Switches concept grouping on for every company while taking away the prototype it depends
    // on.
    database.Execute("UPDATE pe_confi SET agr_conc = 'S', cod_prot = NULL");
    Start();
    Tick({"ChckBxListados7"});
    EXPECT_THAT(Accept(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("no se encuentra un prototipo valido")));
}

TEST_P(Dispatcher, OneUnapprovedRowStopsEveryKindOfMailing) {
    database.Execute("UPDATE nm_eparc SET man_auto = 'S'");
    for (const int company : {kMainCompany, kChileanCompany, kHonduranCompany}) {
        for (const QString boxes : {"ChckBxListados9", "ChckBxListados9 ChkAgruparConceptosMail"}) {
            SCOPED_TRACE(testing::Message() << company << ' ' << boxes.toStdString());
            // Both fortnights on one date, so that the unapproved row hides in a group.
            database.Execute(
                "UPDATE nm_preno SET ind_pr12 = 'S', fec_res4 = act_hora, str_res5 = 'ADMIN', fec_acum = :d",
                {DateTime(2026, 3, 31)});
            Start(company);
            // The text dialog appears but is not accepted. Reaching it is all that Mails needs to
            // see.
            WhenShown("FrmMensaje", [](QDialog&) {});
            EXPECT_TRUE(Mails(boxes.split(u' ')));

            // Picks the row by its start date, because both fortnights now share fec_acum. A
            // missing mark must count as unapproved, and a check made only on the grouped line
            // could overlook it.
            database.Execute(
                "UPDATE nm_preno SET ind_pr12 = NULL WHERE cod_empl = :e AND cod_conc = :c AND fec_inic = :d",
                {+kClerk, +kSalary, DateTime(2026, 3, 1)});
            EXPECT_FALSE(Mails(boxes.split(u' ')));
            EXPECT_THAT(prompts.messages,
                        ElementsAre("No se pueden enviar los desprendibles, hay registros sin aprobar"));
        }
    }
}

TEST_P(Dispatcher, TheMailingGetsTheSelectionAndLetsTheServerWrite) {
    Start();
    Filter({{"COD_EMPL", Comparison::List, {+kClerk, +kManager}}});
    Tick({"ChckBxListados9"});
    WhenShown("FrmMensaje", [](QDialog& dialog) { Click(dialog, "BitBtn1"); });
    Accept();
    // One mail for each of the two employees chosen on the screen, and none for the others.
    EXPECT_EQ(QDir(home.filePath("outbox")).entryList({"*.eml"}).size(), 2);
}

}  // namespace
}  // namespace zolmar::vexora
