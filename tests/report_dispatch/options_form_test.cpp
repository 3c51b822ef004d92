/*
 * Drives the options form and its dialogs by ticking, clicking and typing, and reads the outcome
 * from the widgets, the recorded prompts and the fields and queries of the data module. Most cases
 * change the shared state first (company, screen rows, clock), then show the form, because showing
 * is when it takes in dates and country. The OptionsForm cases run on the first test engine only.
 * The AuxiliaryQuery cases run on both engines and compare the rows each query button brings with
 * a count taken straight from the database.
 */
#include <QTest>

#include "mailing/progress_window.h"
#include "report_dispatch/options_fixture.h"

namespace zolmar::vexora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kThirdParty = "¿Desea Mostrar El Nombre Del Tercero?";
const QString kFixedConcepts = "Desea Incluir Conceptos Fijos En el Reporte?";

struct OptionsForm : OptionsFixture {
    QStringList Ticked() const {
        QStringList names;
        // The names follow the order of gArrCheckBox, not the order of ticking.
        for (QCheckBox* box : form.gArrCheckBox)
            if (box->isChecked()) names << box->objectName();
        return names;
    }
    // The form fills in its dates when shown, so hiding and showing it gives what the next showing
    // offers.
    QString ShownDates() {
        form.hide();
        form.show();
        return form.Edit2->text() + " " + form.Edit3->text();
    }
};
INSTANTIATE_TEST_SUITE_P(, OptionsForm, testing::Values(TestEngines().front()),
                         testing::PrintToStringParamName());

TEST_P(OptionsForm, PreviewKeepsOneReportAndPrintingAnyNumber) {
    form.show();
    // In preview each new tick has to clear the one before, so the list holds just the box of this
    // pass.
    for (QCheckBox* box : form.gArrCheckBox) {
        box->setChecked(true);
        EXPECT_THAT(Ticked(), ElementsAre(box->objectName()));
    }
    form.findChild<QAction*>("Imprimir")->trigger();
    EXPECT_EQ(form.gSalidaReporte(), "R");
    for (QCheckBox* box : form.gArrCheckBox) box->setChecked(true);
    // Going back to preview with many reports ticked clears none of them. The 37 has to follow
    // when gArrCheckBox grows or shrinks.
    form.findChild<QAction*>("Preliminar")->trigger();
    EXPECT_EQ(Ticked().size(), 37);
    EXPECT_THAT(prompts.errors, IsEmpty());
}

TEST_P(OptionsForm, OptionsAreOnOnlyWithTheirReport) {
    // Neighbouring pairs need different options, because each pass also expects the option of the
    // pass before to be off. RdGrpNivel serves two reports, which are therefore kept apart. The
    // last report stands as its own option, so that ZSDBQbe4 is still checked for going off.
    const std::pair<QCheckBox*, QWidget*> cases[] = {
        {form.ChckBxListados1, form.ChkAgrContratos},
        {form.ChckBxAlfabetico, form.ZSDBQbe1},
        {form.ChckBxListados2, form.RdGrpNivel},
        {form.ChckBxListados3, form.RgrOrden},
        {form.ChckBxListados8, form.RdGrpNivel},
        {form.ChckBxListados7, form.ChckBxListados7Page},
        {form.ChckBxListados10, form.RgpOrdPeriodos},
        {form.ChkJerarquico, form.ChkAgrupaConcJerar},
        {form.ChbDespHonduras, form.ChkNroAfilia},
        {form.ChckBxControl2, form.ChckBxCheques},
        {form.ChckBxControl9, form.EdtTopBajos},
        {form.ChckBxControl10, form.RgpNetoBancoAgrup},
        {form.ChckBxResumen03, form.ChckBxExporExcelRGN},
        {form.ChckBxResumen06, form.ChckBxExporExcelRGE},
        {form.ChckBxResumen07, form.ZSDBQbe3},
        {form.ChckBxEntidades, form.ZSDBQbe2},
        {form.ChckBxEmplSinLiquCC, form.ZSDBQbe4},
        {form.ChckBxColumnares1, form.ChckBxColumnares1},
    };
    QWidget* previous = nullptr;
    for (const auto& [report, option] : cases) {
        // The form is in preview, so this tick also clears the previous report and with it the use
        // of its option.
        report->setChecked(true);
        EXPECT_TRUE(option->isEnabled()) << qPrintable(report->objectName());
        EXPECT_FALSE(previous && previous->isEnabled()) << qPrintable(report->objectName());
        previous = option;
    }
}

TEST_P(OptionsForm, QuestionsAreAskedAtTickingAndNotAtClearing) {
    bool thirdParty = false;
    form.OnThirdPartyAnswer = [&](bool answer) { thirdParty = answer; };
    // One answer for each question, taken in order: the third party first, then the fixed
    // concepts.
    prompts.answers = {true, true};
    form.ChckBxListados1->click();
    form.ChckBxListados3->click();
    // Ticking the second report clears the first; a question asked at clearing would appear here
    // as a third entry.
    EXPECT_THAT(prompts.questions, ElementsAre(kThirdParty, kFixedConcepts));
    EXPECT_TRUE(thirdParty && data.gBoAlfabeticoCf);
    EXPECT_EQ(form.RgrOrden->ItemIndex(), 0);

    // The first click ticks the box and the second clears it again, after which RgrOrden has no
    // item chosen (-1).
    form.ChkJerarquico->click();
    form.ChkJerarquico->click();
    EXPECT_FALSE(data.gBoAlfabeticoCf);
    EXPECT_TRUE(data.gBoOrdernarJerarquico);
    EXPECT_EQ(form.RgrOrden->ItemIndex(), -1);
}

TEST_P(OptionsForm, PaySlipsAskForTheirMessageBesideTheForm) {
    WorkIn(sample::kUnionCompany);
    Select("WHERE N.COD_EMPR = 7 ORDER BY N.FEC_ACUM");
    form.show();
    auto* pages = message.findChild<QTabWidget*>();
    form.ChckBxListados7->click();
    EXPECT_TRUE(message.isVisible() && form.CBAgruparConceptosstandar->isChecked());
    // The date differs from the fixture's gfecHast, which is 31 March, so the text is not built
    // from that field.
    EXPECT_EQ(message.MessageText(), "Desprendible 15/03/2026");
    EXPECT_FALSE(pages->isTabVisible(1));

    // Without this, the questions of the earlier click would be counted with those of
    // ChckBxListados9, which asks the same one twice.
    prompts.questions.clear();
    form.ChckBxListados9->click();
    EXPECT_THAT(prompts.questions, ElementsAre(kThirdParty, kThirdParty));
    EXPECT_TRUE(pages->isTabVisible(1));
    EXPECT_FALSE(form.GroupsConcepts());

    // Spaces and a line break alone count as no message: the dialog reports it and stays open.
    message.Memo1->setPlainText("  \n ");
    message.findChild<QPushButton*>("SpBReporte")->click();
    EXPECT_THAT(prompts.errors,
                ElementsAre("Debe diligenciar el campo 'Mensaje Institucional Desprendible'"));
    EXPECT_TRUE(message.isVisible());

    // Ticked before the dialog opens, to show that opening it starts from a cleared box.
    fixedConcepts.ChkConFij2->setChecked(true);
    form.ChkComFlex->click();
    EXPECT_TRUE(fixedConcepts.isVisible() && !fixedConcepts.ChkConFij2->isChecked());
    // Closing the form has to take both dialogs along, even the one that has just refused its
    // message.
    form.BitBtn2->click();
    EXPECT_FALSE(form.isVisible() || message.isVisible() || fixedConcepts.isVisible());
}

TEST_P(OptionsForm, DatesComeFromTheLastRunElseTheRowElseTheMonth) {
    // With no rows open and no run yet, the clock decides: 10 February gives the whole month, 1 to
    // 28, and not the March dates the fixture puts in the data module.
    clock.start = {2026, 2, 10};
    EXPECT_EQ(ShownDates(), "01/02/2026 28/02/2026");
    Select("WHERE N.COD_EMPR = 1 ORDER BY N.FEC_ACUM");
    EXPECT_EQ(ShownDates(), "01/03/2026 15/03/2026");
    // Accepting is what keeps the typed date. The next showing prefers it to the row's 01/03/2026.
    form.Edit2->setText("05/01/2026");
    form.SpBReporte->click();
    EXPECT_EQ(ShownDates(), "05/01/2026 15/03/2026");
}

TEST_P(OptionsForm, BadDatesAreRefused) {
    form.show();
    // Focus events reach only an active window, and the checks below depend on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Edit2->setFocus();
    form.Edit2->clear();
    // The x and the hyphen are dropped while typing. What remains has the form of a date, but
    // February has no 31st, which is reported only on leaving the field.
    QTest::keyClicks(form.Edit2, "3x1/0-2/2026");
    EXPECT_EQ(form.Edit2->text(), "31/02/2026");
    QTest::keyClick(form.Edit2, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_THAT(prompts.errors, ElementsAre("Fecha Inicial del Reporte Invalida. Por Favor Verifique!!!!"));
    EXPECT_EQ(form.focusWidget(), form.Edit2);

    // Accepting with the bad date must show the error a second time and never get as far as the
    // handler.
    form.OnAccept = [] { FAIL(); };
    form.SpBReporte->click();
    EXPECT_EQ(prompts.errors.size(), 2);

    // A start after the end is kept, and the end is emptied instead. Until the end is filled in, a
    // click on the start field sends the focus back to the end.
    form.ZsFecha1->Pick({2026, 4, 1});
    EXPECT_EQ(prompts.errors.last(), "Fecha final de Reporte Inconsistente con la inicial!!!");
    EXPECT_EQ(form.gDtFecInic, DateTime(2026, 4, 1));
    EXPECT_EQ(form.Edit3->text(), "");
    QTest::mouseClick(form.Edit2, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.focusWidget(), form.Edit3);
}

TEST_P(OptionsForm, AcceptIsOffDuringARunAndBackAfterAFailure) {
    // The thrown text carries the state of the button during the run, so the recorded error shows
    // that it was off.
    form.OnAccept = [&] { throw Error(form.SpBReporte->isEnabled() ? "activo" : "inactivo"); };
    form.SpBReporte->click();
    EXPECT_THAT(prompts.errors, ElementsAre("inactivo"));
    EXPECT_TRUE(form.SpBReporte->isEnabled());
}

TEST_P(OptionsForm, EachShowingFollowsTheCompanysCountry) {
    WorkIn(sample::kHonduranCompany);
    form.show();
    EXPECT_TRUE(form.ChbDespHonduras->isVisible());
    form.ChbDespHonduras->click();
    form.hide();

    database.Execute("UPDATE GN_EMPRE SET PAI_EMPR = 2 WHERE COD_EMPR = 1");
    // This comes after the update because it reopens QryEmpresa, which would otherwise still hold
    // the old country. The report ticked for the other company must be cleared as well as hidden.
    WorkIn(sample::kMainCompany);
    form.show();
    EXPECT_FALSE(form.ChbDespHonduras->isVisible() || form.ChbDespHonduras->isChecked());
    EXPECT_EQ(form.ChckBxEfectivo->text(), "Transferencia");
}

TEST_P(OptionsForm, ProgressIsShownOnlyForSeveralRows) {
    TFrmProgreso window(application);
    for (const int rows : {1, 2}) {
        data.gInQryRecordCount = rows;
        form.MostrarProgreso(window);
        EXPECT_EQ(window.isVisible(), rows > 1);
        // Hiding has to work for one row too, where the window was never shown.
        form.OcultarProgreso(window);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(window.gInSessionID, application.session.gInSessionID);
}

using AuxiliaryQuery = OptionsFixture;
ON_BOTH_ENGINES(AuxiliaryQuery);

TEST_P(AuxiliaryQuery, EachButtonBringsTheCompanysRowsUntilItsReportIsCleared) {
    data.gTablaUsadaA = 'A';
    form.show();
    form.Edit2->setText("01/02/2026");
    form.Edit3->setText("15/02/2026");
    // The count names a single date while the form asks for 1 to 15 February; the two agree as
    // long as the sample has no other pay date in that range.
    const QString paid = "NM_ACUMU WHERE COD_EMPR = 1 AND FEC_ACUM = TO_DATE('2026-02-15', 'YYYY-MM-DD')";
    // The last two reports share ZSDBQbe4 but fill different datasets, so the button has to go by
    // the report that is ticked.
    const std::tuple<QCheckBox*, TZSDBQbe*, SClientDataSet&, QString> cases[] = {
        {form.ChckBxAlfabetico, form.ZSDBQbe1, data.QryNmAux02, paid},
        {form.ChckBxEntidades, form.ZSDBQbe2, data.QryNmAux01,
         "NM_CUENT WHERE COD_EMPR = 1 AND TIP_ENTI IN ('BAN', 'COR')"},
        {form.ChckBxResumen05, form.ZSDBQbe3, data.QryNmAux03, paid},
        {form.ChckBxEmplSinLiqu, form.ZSDBQbe4, data.QryNmAux04, "NM_CONTR WHERE COD_EMPR = 1"},
        {form.ChckBxEmplSinLiquCC, form.ZSDBQbe4, data.QryNmContrAux, "NM_CONTR WHERE COD_EMPR = 1"},
    };
    for (const auto& [report, button, rows, source] : cases) {
        SCOPED_TRACE(qPrintable(report->objectName()));
        report->click();
        // Ticking alone brings no rows; that takes the button.
        EXPECT_TRUE(rows.IsEmpty());
        button->Zquery();
        // Keeps the comparison below from passing with zero on both sides.
        EXPECT_GT(rows.RecordCount(), 0);
        EXPECT_EQ(rows.RecordCount(), database.Value("SELECT COUNT(*) FROM " + source).AsInteger());
        report->click();
        EXPECT_FALSE(rows.Active() || button->isEnabled());
    }
    EXPECT_THAT(prompts.errors, IsEmpty());
}

TEST_P(AuxiliaryQuery, PositionsFollowTheScreensFilterAndLeaveThePrototypeOut) {
    WorkIn(sample::kFlaggedCompany);
    Select("WHERE N.COD_EMPR = 5 and (N.COD_EMPL = 41987654) ORDER BY N.COD_CONC");
    const QString count = "SELECT COUNT(*) FROM NM_PRENO WHERE COD_EMPR = 5 AND COD_EMPL = 41987654";
    form.show();
    form.Edit2->setText("01/03/2026");
    form.Edit3->setText("31/03/2026");
    form.ChckBxResumen05->click();
    form.ZSDBQbe3->Zquery();
    // The employee condition of the screen still applies here, and the rows stop below concept
    // 200. After the click on ChkBExcluirProto the second query brings the higher concepts too.
    EXPECT_EQ(data.QryNmAux03.RecordCount(), database.Value(count + " AND COD_CONC < 200").AsInteger());

    form.ChkBExcluirProto->click();
    form.ChckBxResumen07->click();
    form.ZSDBQbe3->Zquery();
    EXPECT_EQ(data.QryNmAux03.RecordCount(), database.Value(count).AsInteger());

    // An incomplete date aborts the query and leaves the dataset closed, so the rows fetched
    // before cannot pass for those of the new dates.
    form.Edit3->setText("99");
    EXPECT_THROW(form.ZSDBQbe3->Zquery(), Abort);
    EXPECT_FALSE(data.QryNmAux03.Active());
}

}  // namespace
}  // namespace zolmar::vexora
