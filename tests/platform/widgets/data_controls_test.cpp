/*
 * Drives a navigator, a query-by-example button, a grid and an edit box that share one dataset,
 * against a real database. Criteria set through the query control decide which rows the dataset
 * holds; the other controls move through those rows and change them. The tests then read the
 * dataset or the tables to see which rows were chosen, what was posted and what was refused.
 */
#include <QAbstractItemModelTester>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/widgets/data_edit.h"
#include "platform/widgets/data_grid.h"
#include "platform/widgets/navigator.h"
#include "platform/widgets/query_by_example.h"
#include "support/matchers.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

// A name's index is its concept code. The names hold quotes, SQL words, a parameter-like :x and
// the LIKE wildcards; "50%" taken as a pattern would also find "500".
const QStringList kNames{"O'HARA", "PLAN. B", "x' OR '1'='1", "A ORDER BY B", "50% :x_y!", "500"};

struct DataControls : BareTest {
    DataControls() {
        // Both companies get the same codes and names, so a query that lost its company condition
        // would return each code twice.
        for (int code = 0; code < kNames.size(); ++code)
            for (const int company : {1, 2})
                database.Execute("INSERT INTO nm_conce (cod_empr, cod_conc, nom_conc) VALUES (:e, :c, :n)",
                                 {company, code, kNames[code]});
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* control : std::initializer_list<QWidget*>{navigator, qbe, grid, edit})
            layout->addWidget(control);
        navigator->SetDataSet(&rows);
        grid->SetDataSet(&rows);
        new QAbstractItemModelTester(grid->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     grid);
        qbe->Empresa = "1";
        qbe->SetDataSet(&rows);
        // Ascending order makes the row number equal the concept code, which the tests that pick
        // row 2 or 3 of the grid rely on.
        qbe->SetCriteria({.order = {{"COD_CONC"}}});
        qbe->Zquery();
        form.show();
    }

    // Runs one condition and returns the codes in descending order, because the true in the sort
    // asks for that. Reading them leaves the dataset at its end.
    std::vector<int> Select(const QString& field, Comparison comparison, const QString& text,
                            const QString& upper = {}) {
        qbe->SetCriteria(
            {{ParseCondition(rows[field].Def(), comparison, text, upper)}, {{"COD_CONC", true}}});
        qbe->Zquery();
        std::vector<int> codes;
        for (; !rows.Eof(); rows.Next()) codes.push_back(rows["COD_CONC"].AsInteger());
        return codes;
    }

    // Ctrl+A selects the present text first, so the typed text replaces it instead of being added
    // to it.
    void Type(QWidget* into, const QString& text) {
        QTest::keyClick(into, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(into, text);
    }

    // Declared before the form and the controls: the edit box takes it when constructed, and
    // members are destroyed in reverse order, so the form deletes its child controls while the
    // dataset still exists.
    SClientDataSet rows{{.provider = "DtsPTemporal",
                         .statement = "SELECT N.COD_EMPR, N.COD_CONC, N.NOM_CONC, N.COD_ACUM FROM NM_CONCE N",
                         .fields = {{"COD_EMPR", FieldType::SmallInt, 0, {}, FieldDef::Key},
                                    {"COD_CONC", FieldType::SmallInt, 0, "Concepto", FieldDef::Key},
                                    {"NOM_CONC", FieldType::Text, 40},
                                    {"COD_ACUM", FieldType::SmallInt}},
                         .mainTable = "NM_CONCE"},
                        connection.get()};
    QWidget form;
    Navigator* navigator = new Navigator(prompts);
    TZSDBQbe* qbe = new TZSDBQbe(prompts);
    DataGrid* grid = new DataGrid(prompts);
    DataEdit* edit = new DataEdit(prompts, rows, "COD_ACUM");
};
ON_BOTH_ENGINES(DataControls);

TEST_P(DataControls, ACriterionSelectsExactlyTheCompanysRowsThatHoldItsValue) {
    for (int code = 0; code < kNames.size(); ++code) {
        // The braces build a vector with the single element code, not one of code elements.
        EXPECT_EQ(Select("NOM_CONC", Comparison::Equal, kNames[code]), std::vector{code});
        EXPECT_EQ(Select("NOM_CONC", Comparison::Contains, kNames[code].left(3)), std::vector{code});
    }
    EXPECT_EQ(Select("COD_CONC", Comparison::Between, "1", "3"), (std::vector{3, 2, 1}));
    EXPECT_EQ(Select("COD_CONC", Comparison::List, "0; 4"), (std::vector{4, 0}));
    // The company condition is joined to the user's own, so asking for other companies finds
    // nothing rather than company 2.
    EXPECT_EQ(Select("COD_EMPR", Comparison::Different, "1"), std::vector<int>{});
    // The inserts leave COD_ACUM null, so all six rows of company 1 match.
    EXPECT_EQ(Select("COD_ACUM", Comparison::Empty, "").size(), 6);
}

TEST_P(DataControls, TheDialogRefusesAValueThatDoesNotFit) {
    // Must be queued before the click, which doesn't return until the modal dialog closes; the
    // dialog's own event loop runs this. The refused value leaves the dialog open, so a second one
    // can be accepted.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        dialog->findChild<QComboBox*>("Field0")->setCurrentText("Concepto");
        dialog->findChild<QLineEdit*>("Value0")->setText("1 OR 1=1");
        dialog->findChild<QPushButton*>("BtnAceptar")->click();
        EXPECT_THAT(dialog->findChild<QLabel*>("LblProblema")->text(), HasText("no es un número"));
        dialog->findChild<QLineEdit*>("Value0")->setText("5");
        dialog->findChild<QPushButton*>("BtnAceptar")->click();
    });
    qbe->click();
    // The parentheses keep the user's conditions together, so none of them can widen the query
    // past the company.
    EXPECT_THAT(rows.CommandText(), HasText("WHERE N.COD_EMPR = 1 and (N.COD_CONC = 5)"));
    EXPECT_EQ(grid->model()->rowCount(), 1);
}

TEST_P(DataControls, WhatIsTypedIsPostedToItsOwnRowWhenTheUserMovesOn) {
    Type(edit, "7");
    // Leaving row 0 has to post the 7 there first; the edit box then shows the empty value of row
    // 2.
    grid->setCurrentIndex(grid->model()->index(2, 2));
    EXPECT_EQ(edit->text(), "");
    QTest::keyClick(grid, Qt::Key_F2);
    Type(grid->indexWidget(grid->currentIndex()), "EN LA GRILLA");
    navigator->Action(NavigatorButton::Last)->trigger();
    EXPECT_EQ(grid->currentIndex().row(), 5);
    // The query covers both companies, so a value written to the other company's row as well would
    // show up as a repeated code.
    EXPECT_EQ(database.Rows(
                  "SELECT cod_conc FROM nm_conce WHERE cod_acum = 7 OR nom_conc = 'EN LA GRILLA' ORDER BY 1"),
              (std::vector<VariantArray>{{0}, {2}}));
    EXPECT_EQ(prompts.errors, QStringList{});
}

TEST_P(DataControls, AnOpenCellIsSavedAndNeverDroppedByARefresh) {
    grid->setCurrentIndex(grid->model()->index(2, 2));
    QTest::keyClick(grid, Qt::Key_F2);
    Type(grid->indexWidget(grid->currentIndex()), "EN LA GRILLA");
    // The cell editor is still open here, so its text is not yet in the table; it has to survive
    // the refresh for the post to save it.
    navigator->Action(NavigatorButton::Refresh)->trigger();
    navigator->Action(NavigatorButton::Post)->trigger();
    EXPECT_EQ(database.Value("SELECT cod_conc FROM nm_conce WHERE nom_conc = 'EN LA GRILLA'"), 2);
}

TEST_P(DataControls, ARefusedValueStopsThePostAndTheMove) {
    Type(edit, "siete");
    navigator->Action(NavigatorButton::Post)->trigger();
    EXPECT_THAT(prompts.errors, testing::ElementsAre(HasText("no es un número")));
    EXPECT_EQ(rows.State(), DataSetState::Edit);

    Type(edit, "ocho");
    grid->setCurrentIndex(grid->model()->index(3, 0));
    // Runs the queued events, so the checks see where the grid settles after the refused move.
    QApplication::processEvents();
    EXPECT_EQ(rows.Position(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

}  // namespace
}  // namespace zolmar
