// Start-up, the two selectors and the sibling programs.
#include <QGroupBox>
#include <QStyleOptionFrame>

#include "platform/runtime/formats.h"
#include "platform/suite/amount_in_words.h"
#include "query_screen/screen_fixture.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

using StartUp = ScreenTest;
ON_BOTH_ENGINES(StartUp);

TEST_P(StartUp, HostParametersChooseTableAndTitle) {
    // An empty first word gives nm_preno, A gives nm_acumu, and both 'p' and TRAZA_CORREO in that
    // place give nm_hacum. The title is the third word, or a quoted group: in the last case 'Uno'
    // is taken and 'dos' is not. The trace word counts in either letter case and need not stand
    // first. The table selector is free only when there are no parameters at all, since even a
    // quoted empty word locks it.
    const struct {
        QString parameters, table;
        char letter;
        QString title;
        bool free, trace;
    } cases[] = {
        {"", "nm_preno", 'P', "PreNomina", true, false},
        {"A ZNmAcumu \"Los Acumulados\"", "nm_acumu", 'A', "Los Acumulados", false, false},
        {"p", "nm_hacum", 'H', "PreNomina", false, false},
        {"TRAZA_CORREO", "nm_hacum", 'H', "PreNomina", false, true},
        {"\"\" ZNmPreno Uno dos traza_correo", "nm_preno", 'P', "Uno", false, true},
    };
    for (const auto& [parameters, table, letter, title, free, trace] : cases) {
        SCOPED_TRACE(parameters.toStdString());
        Load(parameters);
        EXPECT_EQ(Data().gTablaUsadaA, letter);
        EXPECT_EQ(Form().windowTitle(), "ORVESTA - Nómina - " + title);
        EXPECT_EQ(Form().ComboBox1->isEnabled(), free);
        EXPECT_EQ(Form().OffersMailTrace(), trace);
        // Guards the next line, which would also hold for an empty table and an empty screen.
        EXPECT_GT(Form().TotRegistros(), 0);
        EXPECT_EQ(Form().TotRegistros(), Count(table + " WHERE cod_empr = 1"));
    }
}

TEST_P(StartUp, WindowFitsASmallScreenAndReachesEveryStoredField) {
    Load();
    // Both companies are measured, because the flags of the second one bring further fields onto
    // the form.
    for (const int company : {kMainCompany, kFlaggedCompany}) {
        ChooseCompany(company);
        EXPECT_LE(Form().minimumSizeHint().width(), 1280);
        EXPECT_LE(Form().minimumSizeHint().height(), 600);
    }
    QStringList reached;
    // findChildren goes through all levels and includes hidden edits, so a field counts as reached
    // even when its tab is not the current one. Edits that are not bound to a field are passed
    // over.
    for (QLineEdit* edit : Form().PageControl1->findChildren<QLineEdit*>())
        if (const auto* bound = dynamic_cast<DataEdit*>(edit)) reached << bound->FieldName();
    // Calculated fields are excused, as the table does not store them.
    for (const auto& field : Rows().Fields())
        EXPECT_TRUE(field->Is(FieldDef::Calculated) || reached.contains(field->FieldName()))
            << field->FieldName().toStdString();
}

// The width that the edit has for its text, inside its frame and margins.
int TextRoom(const QLineEdit& edit) {
    constexpr int kInnerMargin = 2;  // QLineEdit's own, on either side
    QStyleOptionFrame frame;
    // initFrom copies the widget's general state but not the frame width, so that is set by hand.
    // Otherwise the style would not take the frame off the width.
    frame.initFrom(&edit);
    frame.lineWidth = edit.hasFrame() ? 1 : 0;
    const QMargins margins = edit.textMargins();
    // With a contents rectangle 100 pixels wide and text margins of 3 and 5, the room is 100 - 4 -
    // 3 - 5 = 88.
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit).width() -
           2 * kInnerMargin - margins.left() - margins.right();
}

TEST_P(StartUp, AtTheLeastSizeEveryValueShowsWhole) {
    Load();
    Form().resize(Form().minimumSizeHint());
    // The window must be shown, because isVisible is false for every child of a hidden window and
    // nothing would be measured.
    Form().show();
    auto* others = Form().PageControl1->findChild<QTabWidget*>("PgcOtrosCampos");
    QStringList clipped;
    for (const int company : {kMainCompany, kFlaggedCompany}) {
        ChooseCompany(company);
        // The first page needs one pass. The second holds the inner tabs, and each of them is
        // opened in turn, since only visible edits are measured.
        for (const int page : {0, 1})
            for (int other = 0; other < (page == 0 ? 1 : others->count()); ++other) {
                Form().PageControl1->setCurrentIndex(page);
                others->setCurrentIndex(other);
                // Lets the layout settle after the change of page, so that the widths read next
                // are the final ones.
                QApplication::processEvents();
                // The room is worked out once for each page, as it does not depend on the row, and
                // then every row's text is held against it.
                std::vector<std::pair<QLineEdit*, int>> shown;
                for (auto* edit : Form().PageControl1->findChildren<DataEdit*>())
                    if (edit->isVisible()) shown.emplace_back(edit, TextRoom(*edit));
                for (Rows().First(); !Rows().Eof(); Rows().Next())
                    for (const auto& [edit, room] : shown)
                        if (edit->fontMetrics().horizontalAdvance(edit->text()) > room)
                            clipped << edit->objectName() + " " + edit->text();
            }
    }
    // The same text can be cut in many rows, and one mention is enough in the failure message.
    clipped.removeDuplicates();
    EXPECT_THAT(clipped, IsEmpty());
}

TEST_P(StartUp, TheEmployeesButtonsStayInSightOnASmallScreen) {
    Load();
    Form().show();
    for (const QSize size : {QSize(1366, 740), Form().minimumSizeHint()}) {
        Form().resize(size);
        QApplication::processEvents();
        for (const char* name : {"SpdBttnInfoEmpl", "ZNtCodEmpl", "SpdBttnInsertaLog", "SpdBttnBorrarLog",
                                 "SpdBttnConsultaLog"}) {
            const auto& button = Find<QWidget>(Form(), name);
            // The visible region leaves out what a parent cuts off. A button of 24 by 24 with its
            // right half beyond the edge would give 12 by 24, so equal sizes mean that the whole
            // button is in sight.
            EXPECT_EQ(button.visibleRegion().boundingRect().size(), button.size())
                << name << " at " << size.width();
        }
    }
}

// The window as the shell shows it on a screen of 1366 by 768: every label and box of the record's
// first page in sight without scrolling.
TEST_P(StartUp, OnAScreenOf1366TheRecordNeedsNoScrolling) {
    Load();
    Form().resize(1366, 740);
    Form().show();
    Form().PageControl1->setCurrentIndex(0);
    QApplication::processEvents();
    const auto* page = Form().PageControl1->findChild<QWidget*>("TshInfoBasic");
    QStringList hidden;
    // Labels that are hidden on purpose are skipped. The group boxes below have no such condition:
    // a hidden box has an empty region and is reported.
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && label->visibleRegion().boundingRect().size() != label->size())
            hidden << label->text();
    for (const QLineEdit* edit : page->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->visibleRegion().boundingRect().size() != edit->size())
            hidden << edit->objectName();
    for (const QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->visibleRegion().boundingRect().size() != box->size()) hidden << box->title();
    EXPECT_THAT(hidden, IsEmpty());
}

TEST_P(StartUp, SwitchingTableOrCompanyDropsTheFilterAndShowsOnlyThatCompany) {
    Load();
    // The filter makes the row count smaller than the table's total, so the count after the switch
    // shows whether it was dropped. It is set again below before the company changes.
    Select(kManager);
    Form().ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(Form().TotRegistros(), Count("nm_hacum WHERE cod_empr = 1"));
    EXPECT_THAT(Form().BaseStatement, HasText("FROM NM_HACUM N"));
    Form().ComboBox1->setCurrentIndex(0);
    Select(kManager);
    ChooseCompany(kMexicanCompany);
    EXPECT_EQ(application.Tag, kMexicanCompany);
    EXPECT_EQ(Form().TotRegistros(), Count("nm_preno WHERE cod_empr = 3"));
    // The name is looked up under company 3 explicitly, so the box must show this company's
    // employee, not one with the same code elsewhere.
    EXPECT_EQ(Text("DBEdit16"),
              database
                  .Value("SELECT ape_empl FROM bi_emple WHERE cod_empr = 3 AND cod_empl = :e",
                         {Rows()["COD_EMPL"].Value()})
                  .AsString());

    // A new log-in followed by a new Load: this user's company list has a single entry.
    LogIn(kClerkUser, 1);
    Load();
    EXPECT_EQ(Form().cmbEmpresa->count(), 1);
}

TEST_P(StartUp, TooManyRowsOpenEmptyUntilFiltered) {
    Load();
    // The limit equals the number of rows, and that is still allowed: the unfiltered table opens
    // without the notice. The second table has more rows than this and so opens empty.
    Form().MostRowsUnfiltered = Form().TotRegistros();
    Trigger("QuitarFiltro1");
    EXPECT_FALSE(Form().LblAviso->isVisible());
    Form().ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(Form().TotRegistros(), 0);
    EXPECT_TRUE(Form().LblAviso->isVisible());
    // The limit is unchanged. The filter alone is what lets the rows in again.
    Select(kManager);
    EXPECT_GT(Form().TotRegistros(), 0);
    EXPECT_FALSE(Form().LblAviso->isVisible());
}

TEST_P(StartUp, CompanyChangeReadsCurrencyTaxNumberAndFlags) {
    // Currency 91 has a blank symbol, which the switch to company 3 depends on below.
    database.Execute("INSERT INTO gn_moned (cod_mone, sim_mone) VALUES (90, 'Bs'), (91, ' ')");
    // Each company gets both numbers, so the expectations tell which one is read: company 1 shows
    // nit_empr, while companies 2 and 3 show rif_empr.
    database.Execute("UPDATE gn_empre SET nit_empr = 800123456, rif_empr = 'RIF-' || cod_empr");
    database.Execute("UPDATE gn_empre SET cod_mone = 90 WHERE cod_empr = 2");
    database.Execute("UPDATE gn_empre SET cod_mone = 91, pai_empr = NULL WHERE cod_empr = 3");
    Load();
    EXPECT_EQ(module->DtmRfpre->gStNroNit, "800123456");
    EXPECT_EQ(module->DtmRfpre->gInFactInte, kBenefitsFactor);
    EXPECT_EQ(Form().NumCol("val_res8"), -1);
    EXPECT_FALSE(Find(Form(), "DBEdit20").isVisible());

    ChooseCompany(kChileanCompany);
    EXPECT_EQ(module->DtmRfpre->gStNroNit, "RIF-2");
    EXPECT_THAT(Text("DBEval_acum"), HasText("Bs"));
    ChooseCompany(kMexicanCompany);
    EXPECT_EQ(module->DtmRfpre->gStNroNit, "RIF-3");
    // A blank symbol leaves the one before in place: company 3 has ' ' and comes right after
    // company 2 with 'Bs'. The order of these two switches therefore matters.
    EXPECT_EQ(Data().gStCurrency, "Bs");
    EXPECT_EQ(gSmEmpPais, 4);

    ChooseCompany(kFlaggedCompany);
    EXPECT_TRUE(Data().gBoDigiMarvosta && Form().ShowsStoredEmployeeCode());
    // Three flags checked in one comparison, joined in this order.
    EXPECT_EQ(Data().gStDigfDian + Data().gStDigiDesSueldo + Data().gStDigiProtc, "SS0");
    EXPECT_EQ(Form().DBGFrm->model()->headerData(Form().NumCol("val_res8"), Qt::Horizontal), "Saldo Actual");
    EXPECT_TRUE(Find(Form(), "DBEdit20").isVisible());
    // 1500.5 is shown with a point for thousands, a comma for decimals and two decimal places.
    EXPECT_EQ(Rows()["VAL_RES7"].DisplayText(1500.5), Formats().currencyString + " 1.500,50");
    ChooseCompany(kUnionCompany);
    EXPECT_TRUE(Form().UsesCustomerSummaries());
}

TEST_P(StartUp, FailedSwitchGoesBackToWhatWasShown) {
    Load();
    const int shown = Form().TotRegistros();
    // The selector has already moved to the dropped table when opening it fails, so its text, the
    // table letter and the rows all have to be brought back together.
    database.Execute("DROP TABLE nm_hacum");
    Form().ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form().ComboBox1->currentText(), "PRENOMINA");
    EXPECT_EQ(Data().gTablaUsadaA, 'P');
    EXPECT_EQ(Form().TotRegistros(), shown);

    module.reset();
    // A module that is just starting has no earlier table to return to, so here the error leaves
    // Load itself.
    EXPECT_THROW(Load("H"), Error);
}

TEST_P(StartUp, SwitchingPostsTheRowInEditingOrStaysWhenThatFails) {
    Load();
    // TypeInto leaves the row in editing with a concept that does not exist. The switch tries to
    // post it first, fails, and the selector goes back to company 1.
    TypeInto(Form(), "DBEcod_conc", "9999");
    ChooseCompany(kChileanCompany);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("No Existe")));
    EXPECT_EQ(Form().cmbEmpresa->Codigo(), "1");
    TypeInto(Form(), "DBEobs_erva", "A MEDIAS");
    ChooseCompany(kChileanCompany);
    // The remark is saved under the company being left, not under the one chosen.
    EXPECT_EQ(Count("nm_preno WHERE cod_empr = 1 AND obs_erva = 'A MEDIAS'"), 1);
}

TEST_P(StartUp, LinksStartTheirProgramWithoutThePassword) {
    database.Execute("DELETE FROM gn_progr");
    // The path holds a blank and a semicolon. It must reach the start of the program as one item,
    // neither split at the blank nor read as two commands.
    database.Execute("INSERT INTO gn_progr VALUES ('ZGnCcost', '/opt/la suite/ccost; rm')");
    Load();
    for (const char* label : {"LblLinkNomina", "Label7", "LblCentroCosto"})
        QTest::mouseClick(&Find(Form(), label), Qt::LeftButton);
    // Two of the three labels have no registered program and each gives its own message, in the
    // order of the clicks. The third one starts its program.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasText("ZNmLinom no está registrado"), HasText("Concepto no está registrado")));

    database.Execute("INSERT INTO gn_progr VALUES ('ZNmLinom', '/opt/linom')");
    QTest::mouseClick(&Find(Form(), "LblLinkNomina"), Qt::LeftButton);
    // The list covers both rounds of clicks. Each entry is the path followed by its arguments: the
    // cost centre of the current row for the first program, none for the second.
    EXPECT_THAT(prompts.programs, ElementsAre(QStringList{"/opt/la suite/ccost; rm",
                                                          "cod_ccos=" + Stored("cod_ccos").AsString()},
                                              QStringList{"/opt/linom"}));
    EXPECT_THAT(prompts.programVariables.toStringList(), IsEmpty());
}

}  // namespace
}  // namespace zolmar::vexora
