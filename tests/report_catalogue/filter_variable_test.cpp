/*
 * Checks the sentence in which gStFiltQBE tells a report's reader how the rows were filtered. Each
 * test writes a statement into QryNmPreno, without opening it, and reads the variable, which is
 * worked out from the statement's text, its parameters and a flag in gn_digif.
 */
#include "payroll_data/payroll_table.h"
#include "platform/widgets/criteria.h"
#include "report_catalogue/catalogue_fixture.h"

namespace zolmar::vexora {
namespace {

struct FilterVariable : CatalogueFixture {
    // The old row is deleted first, so a test can call this several times and only the last value
    // counts.
    void SetFlag(const QString& value) {
        database.Execute("DELETE FROM gn_digif WHERE cod_vari = 'Z0000241'");
        database.Execute(
            "INSERT INTO gn_digif (cod_vari, pai_vari, emp_vari, val_vari) VALUES ('Z0000241', 5, 0, :v)",
            {value});
    }

    // simplified() reduces runs of blanks to one, so the expected texts need not follow the
    // spacing.
    QString Describe(const QString& where, const QStringList& conditions = {}) {
        data.QryNmPreno.SetCommandText(
            Narrow(ScreenStatement("NM_PRENO") + where, conditions, "N.COD_EMPL DESC"));
        return Variable("gStFiltQBE").AsString().simplified();
    }
};
ON_BOTH_ENGINES(FilterVariable);

TEST_P(FilterVariable, TellsEveryConditionOfTheQueryByExample) {
    using enum Comparison;
    // The values with 'order by', a quote and two hyphens look like parts of a statement but must
    // come back whole as values, while the statement's real ordering is not told.
    const std::pair<Condition, QString> cases[] = {
        {{"COD_CONC", Equal, {5}}, "Concepto Igual a 5"},
        {{"COD_CONC", Different, {5}}, "Concepto Diferente a 5"},
        {{"COD_CONC", Less, {5}}, "Concepto Menor a 5"},
        {{"COD_CONC", AtMost, {5}}, "Concepto Menor o Igual a 5"},
        {{"COD_CONC", Greater, {-5}}, "Concepto Mayor a -5"},
        {{"COD_EMPL", AtLeast, {-1.5}}, "Identificación Mayor o Igual a -1.5"},
        {{"COD_CONC", List, {1, 2}}, "Concepto Está en 1, 2"},
        {{"COD_CONC", Empty}, "Concepto Es Nulo"},
        {{"NRO_CONT", Equal, {"n.a order by"}}, "Nro. Contrato = 'n.a order by'"},
        {{"NRO_CONT", Contains, {"O'HARA_--"}}, "Nro. Contrato Que contenga 'O'HARA_--'"},
        {{"FEC_ACUM", Between, {DateTime(2026, 3, 1), DateTime(2026, 3, 31)}},
         data.QryNmPreno["FEC_ACUM"].DisplayLabel() + " Entre 01/03/2026 y 31/03/2026"},
    };
    SetFlag("S");
    for (const auto& [condition, words] : cases)
        EXPECT_EQ(Describe(" WHERE N.COD_EMPR = 1", {ConditionText("N." + condition.field, condition)}),
                  "Código Empresa Igual a 1 y " + words);
}

TEST_P(FilterVariable, NeedsTheFlagAndAFilterAndShowsTheParametersValue) {
    EXPECT_EQ(Describe(" WHERE N.COD_EMPR = 1"), "");
    SetFlag("N");
    EXPECT_EQ(Describe(" WHERE N.COD_EMPR = 1"), "");
    // Only the capital N silences the text: with 'n' in place the last expectation gets its
    // sentence. The empty result on the next line comes from the missing WHERE.
    SetFlag("n");
    EXPECT_EQ(Describe({}), "");
    Describe(" WHERE N.COD_EMPR = :P_COD_EMPR");
    // The value is set after the statement, and the text shows 7 in place of the parameter's name.
    data.QryNmPreno.ParamByName("P_COD_EMPR").value = 7;
    EXPECT_EQ(Variable("gStFiltQBE"), Variant("Código Empresa = 7"));
}

}  // namespace
}  // namespace zolmar::vexora
