// What the tests of the query screen share.
#pragma once

#include "support/module_fixture.h"

namespace zolmar::vexora {

struct ScreenTest : ModuleTest {
    int Count(const QString& from) { return database.Value("SELECT COUNT(*) FROM " + from).AsInteger(); }

    // Makes the employee's first salary row the current one.
    void GoTo(int employee) {
        ASSERT_TRUE(Rows().Locate("cod_empl;cod_conc", {employee, int{sample::kSalary}}));
    }
    void Select(int employee) { Filter({{"COD_EMPL", Comparison::Equal, {employee}}}); }
    // A column of the current row, as the table holds it.
    Variant Stored(const QString& column) {
        return database.Value("SELECT " + column + " FROM nm_preno WHERE row_guid = :id",
                              {Rows()["ROW_GUID"].Value()});
    }

    // Types the text and hands it in.
    void Enter(const QString& edit, const QString& text) {
        TypeInto(Form(), edit, text);
        QTest::keyClick(&Find(Form(), edit), Qt::Key_Return);
    }
    QString Text(const QString& edit) { return Find<QLineEdit>(Form(), edit).text(); }
    QColor Background(const QString& edit) { return Find(Form(), edit).palette().color(QPalette::Base); }

    // Approves rows as a supervisor does from a screen of his own while this one is open.
    void ApproveElsewhere(const QString& condition, const VariantArray& values = {}) {
        VariantArray in{
            "UPDATE nm_preno SET IND_PR12 = 'S', FEC_RES4 = :PDT_FEC_RES4, STR_RES5 = :PST_STR_RES5"
            " WHERE cod_empr = 1 AND " +
                condition,
            application.clock.Today(), "JEFE"};
        in.insert(in.end(), values.begin(), values.end());
        VariantArray out;
        QString error;
        ASSERT_EQ(connection->AppServer().EjecutarSQL(in, out, error), 0) << error.toStdString();
        ASSERT_EQ(out.at(0), 1) << "one row approved";
    }

    void SetFlag(const QString& code, const QString& value) {
        database.Execute(
            "INSERT INTO gn_digif (cod_vari, pai_vari, emp_vari, val_vari) VALUES (:c, 0, 0, :v)",
            {code, value});
    }
};

// The texts of one column of a grid, from top to bottom.
inline QStringList ColumnTexts(const QObject& window, const QString& grid, int column) {
    const QAbstractItemModel& model = *Find<QTableView>(window, grid).model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row, column).data().toString();
    return texts;
}

inline void DoubleClick(QAbstractItemView& view, const QModelIndex& index) {
    view.scrollTo(index);
    const QPoint place = view.visualRect(index).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, place);
}

}  // namespace zolmar::vexora
