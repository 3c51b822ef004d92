// The code lookups and the three ways to choose a level.
#include "query_screen/lookup_dialog.h"
#include "query_screen/screen_fixture.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::ElementsAre;

// Every test starts on a browsed row of kPaidInCash; those that need an edit open it themselves.
struct Lookups : ScreenTest {
    void SetUp() override {
        Load();
        GoTo(kPaidInCash);
    }

    // The record number of the first or last level at that depth of the row's tree.
    int Level(const QString& pick, const QString& depth) {
        // Pick is MIN or MAX and depth is any SQL expression, both joined into the statement, so a
        // subquery can stand for the depth. The tree is that of the current row, which must
        // therefore have one.
        return database
            .Value(
                "SELECT " + pick +
                    "(rmt_aniv) FROM gn_anive WHERE cod_empr = 1 AND cod_arbo = :a AND num_nive = " + depth,
                {Rows()["COD_ARBO"].Value()})
            .AsInteger();
    }
};
ON_BOTH_ENGINES(Lookups);

TEST_P(Lookups, EachListsTheCompanysCodesAndWritesTheChosenOne) {
    // The last member is a table with the start of its condition, completed below by the company:
    // the cost centres become "gn_ccost WHERE ind_acti = 'A' AND cod_empr = 1".
    const struct {
        QString button, field, list;
    } cases[] = {
        {"ZPFNmConce", "COD_CONC", "nm_conce WHERE"},
        {"ZPFNmCentp", "COD_CENP", "nm_centp WHERE"},
        {"ZPFGnCcost", "COD_CCOS", "gn_ccost WHERE ind_acti = 'A' AND"},
        {"ZPFNmTnomi", "COD_TNOM", "nm_tnomi WHERE"},
        {"ZPFCodCarg", "COD_CARG", "bi_cargo WHERE"},
        {"ZPFCodGpro", "COD_GPRO", "nm_gprot WHERE"},
        {"ZPFCodTerc", "COD_TERC", "gn_terce WHERE"},
    };
    Trigger("nbEdit");
    for (const auto& lookup : cases) {
        SCOPED_TRACE(lookup.button.toStdString());
        // Emptied first, so the value found afterwards can only come from the dialog.
        Rows()[lookup.field].Clear();
        QStringList codes;
        WhenShown("Captura", [&](QDialog& dialog) {
            codes = ColumnTexts(dialog, "DBGrid1", 0);
            auto& grid = Find<QTableView>(dialog, "DBGrid1");
            // Takes the last row, because a dialog that always returned its first row would
            // otherwise go unnoticed.
            DoubleClick(grid, grid.model()->index(codes.size() - 1, 0));
        });
        Click(Form(), lookup.button);
        // Equal counts mean that no code of another company and no inactive cost centre is listed.
        ASSERT_EQ(codes.size(), Count(lookup.list + " cod_empr = 1"));
        EXPECT_EQ(Rows()[lookup.field].AsString().trimmed(), codes.last());
    }
}

TEST_P(Lookups, EmployeeFoundByNameMakesANewRow) {
    Click(Form(), "ZPField2");  // shows nothing while the row is only browsed
    const QString surname = database
                                .Value("SELECT ape_empl FROM bi_emple WHERE cod_empr = 1 AND cod_empl = :e",
                                       {int{kWithoutPayroll}})
                                .AsString();
    Trigger("nbInsert");
    WhenShown("Captura", [&](QDialog& dialog) {
        Find<QComboBox>(dialog, "CmbCampos").setCurrentText("Apellidos");
        // Typed in lower case and without its last letter, so the search has to ignore case and
        // accept a part: "PEREZ" would be sought as "pere".
        TypeInto(dialog, "edtBusqueda", surname.toLower().chopped(1));
        QTest::keyClick(&Find(dialog, "edtBusqueda"), Qt::Key_Return);
    });
    Find(Form(), "DBECodEmpl").setFocus();
    // F4 in the employee's edit has to open the same lookup as its button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    Activate();
    EXPECT_EQ(Text("DBEdit16"), surname);
    // Only the first pair names its type; the others are converted to it.
    for (const auto& [edit, text] : {std::pair{"DBEcod_conc", "30"},
                                     {"DBEval_acum", "90000"},
                                     {"DBEval_tota", "90000"},
                                     {"DBEfec_acum", "31/03/2026"}})
        Enter(edit, text);
    Trigger("nbPost");
    // Neither val_real nor nro_cont was typed: the first follows val_acum and the second comes
    // with the chosen employee.
    EXPECT_EQ(Count(QString("nm_preno WHERE val_real = 90000 AND nro_cont = '1' AND cod_empl = %1")
                        .arg(kWithoutPayroll)),
              1);
}

TEST_P(Lookups, SearchUndoesLettersOverNumbersAndBrowsingChangesNothing) {
    WhenShown("Captura", [&](QDialog& dialog) {
        // The letter is taken out again as the code is typed, leaving the digits around it.
        TypeInto(dialog, "edtBusqueda", "1x0");
        EXPECT_EQ(Find<QLineEdit>(dialog, "edtBusqueda").text(), "10");
        TypeInto(dialog, "edtValor", "120");
        Click(dialog, "SpeedButton1");
        Click(dialog, "BitBtnAceptar");
    });
    Click(Form(), "ZPFNmConce");
    // The lookup reports the chosen code, but in a browsed row it must not reach the field.
    EXPECT_THAT(Form().PageControl1->Lookup("COD_CONC").Valores, ElementsAre("120"));
    EXPECT_EQ(Rows().State(), DataSetState::Browse);
    EXPECT_EQ(Rows()["COD_CONC"].AsInteger(), kSalary);
}

TEST_P(Lookups, FaultsInAButtonsSettingsAreReported) {
    const struct {
        QStringList titles, variables, destinations;
        QString fault;
    } cases[] = {
        {{"Uno"}, {""}, {}, "[Error en TITULOS][Falta definicion de titulos]"},
        {{}, {"cod_mone", " "}, {"NUM_CUOT"}, "[Error en VARIABLES][Linea (2) vacia ]"},
        {{}, {"otra"}, {"NUM_CUOT"}, "[Error en VARIABLES][no existe variable <OTRA> en Query ]"},
        {{}, {"cod_mone"}, {}, "[Error en DESTINO][Linea (1) vacia ]"},
    };
    Trigger("nbEdit");
    // Held by reference, so the changes below reach the button itself.
    TZPField& button = Form().PageControl1->Lookup("COD_CONC");
    button.SQL = {"select cod_mone, nom_mone from gn_moned"};
    for (const auto& [titles, variables, destinations, fault] : cases) {
        // Sets the three lists together for each case, so nothing of the previous fault remains.
        std::tie(button.Titulos, button.Variables, button.Destino) =
            std::tie(titles, variables, destinations);
        // Cleared so that the first message belongs to this case; value(0) gives an empty text
        // when there is none, which fails the comparison instead of reading out of range.
        prompts.messages.clear();
        WhenShown("Captura", [](QDialog& dialog) { Click(dialog, "BitBtnAceptar"); });
        EXPECT_FALSE(module->Captura->EjecutarCaptura(button));
        EXPECT_EQ(prompts.messages.value(0), fault);
    }
}

TEST_P(Lookups, PickerTakesOnlyALevelDeepEnough) {
    database.Execute("UPDATE gn_arbol SET cap_fija = 'N'");
    // Loaded again because the fixture's load came before the change to the trees.
    Load();
    const int top = Level("MIN", "1");
    // The subquery gives the greatest depth of the company's trees, so this is a level with
    // nothing below it.
    const int bottom = Level("MAX", "(SELECT MAX(can_nive) FROM gn_arbol WHERE cod_empr = 1)");
    WhenShown("FrmNiveles", [&](QDialog& picker) {
        // The top level is tried first and must leave the picker open, which the second pass
        // checks before choosing the bottom one.
        for (const int level : {top, bottom}) {
            EXPECT_TRUE(picker.isVisible());
            EXPECT_TRUE(Find<LevelTreeView>(picker, "TreeNiveles").FocusLevel(level));
            Click(picker, "BtnAceptar");
        }
    });
    Click(Form(), "ZNivel1");
    // No edit was opened beforehand; accepting the level does it.
    EXPECT_EQ(Rows().State(), DataSetState::Edit);
    EXPECT_EQ(Rows()["RMT_NIVE"].AsInteger(), bottom);
    EXPECT_EQ(Form().LevelTree().FocusedLevel(), bottom);

    // Without a tree there is nothing to pick from, so the button reports an error.
    Rows()["COD_ARBO"].Clear();
    Click(Form(), "ZNivel1");
    EXPECT_THAT(TakeErrors(), ElementsAre("Código de Árbol no puede ser nulo!!!"));
}

TEST_P(Lookups, TreeFollowsTheRowAndChangesItOnlyWhileEditing) {
    Form().PageControl1->setCurrentIndex(1);
    LevelTreeView& tree = Form().LevelTree();
    const int own = Rows()["RMT_NIVE"].AsInteger();
    const int top = Level("MIN", "1");
    EXPECT_EQ(tree.FocusedLevel(), own);
    // The same double click is made twice: ignored while browsing, and taken once the row is being
    // edited.
    DoubleClick(tree, tree.model()->index(0, 0));
    EXPECT_EQ(Rows()["RMT_NIVE"].AsInteger(), own);
    Trigger("nbEdit");
    DoubleClick(tree, tree.model()->index(0, 0));
    EXPECT_EQ(Rows()["RMT_NIVE"].AsInteger(), top);

    TypeInto(Form(), "DBErmt_nive", "987654");
    // Leaving the field is what triggers the check of the identifier.
    QTest::keyClick(&Find(Form(), "DBErmt_nive"), Qt::Key_Tab);
    // Lets queued events run, so the focus is checked after it has settled back on the refused
    // field.
    QCoreApplication::processEvents();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasText("No existe asociación de Niveles")));
    EXPECT_TRUE(Find(Form(), "DBErmt_nive").hasFocus());
}

}  // namespace
}  // namespace zolmar::vexora
