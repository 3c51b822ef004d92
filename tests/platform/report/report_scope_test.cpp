/*
 * Binds an expression to a field by name while the dataset is still closed, then calls it under
 * three successive statements, with the whole test repeated on both database engines.
 */
#include "platform/report/report_scope.h"

#include "platform/data/client_dataset.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

struct ReportFields : BareTest {};
ON_BOTH_ENGINES(ReportFields);

// An expression keeps the field it found, until a new statement's columns make the fields anew.
TEST_P(ReportFields, AnExpressionReadsTheFieldsOfTheStatementOpen) {
    database.Execute(
        "INSERT INTO nm_conce (cod_empr, cod_conc, nom_conc, tip_conc) VALUES (1, 7, 'SUELDO', 'I')");
    SClientDataSet rows({.name = "Rows",
                         .provider = "DtsPTemporal",
                         .statement = "SELECT cod_conc, nom_conc FROM nm_conce WHERE cod_empr = 1"},
                        connection.get());
    ReportDataSet source{"Rows", &rows};
    Report report{"frxRptSample"};
    report.DataSets = {&source};
    ReportScope scope(report);
    const Expression name = scope.FieldValue("Rows", "nom_conc");
    rows.Open();
    EXPECT_EQ(name().AsString(), "SUELDO");
    rows.Close();
    rows.SetCommandText("SELECT tip_conc, 'PRIMA' AS nom_conc, cod_conc FROM nm_conce WHERE cod_empr = 1");
    // The stored row still holds SUELDO, so PRIMA can come only from this statement's own column.
    rows.Open();
    EXPECT_EQ(name().AsString(), "PRIMA");
    rows.Close();
    rows.SetCommandText("SELECT cod_conc FROM nm_conce WHERE cod_empr = 1");
    rows.Open();
    // The open statement has no nom_conc, so the call has to fail instead of giving back the PRIMA
    // it read last.
    EXPECT_THROW(name(), Error);
}

}  // namespace
}  // namespace zolmar
