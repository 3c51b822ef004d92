/*
 * Checks the rules that the payroll module applies while a row is typed, posted, deleted or
 * scrolled to. A test puts rows in the tables with Add or plain SQL, loads them with ShowTable and
 * then works on the dataset as the screen would, which sets off the module's handlers. Results are
 * read from the dataset, from the tables, and from the fake forms and prompts. SQL that runs after
 * ShowTable changes the table behind the dataset's back, until the next ShowTable. Calls such as
 * Next and Last count on the order by employee, concept and sequence.
 */
#include "payroll_data/payroll_fixture.h"

namespace zolmar::vexora {
namespace {

class RowRules : public PayrollFixture {
protected:
    // Each assignment runs its field's rule at once, so the order of the pairs matters. The first
    // refusal throws and leaves the later pairs untyped.
    void Type(std::initializer_list<NamedValue> values) {
        for (const auto& [name, value] : values) payroll[name].SetValue(value);
    }
    // Padding aside.
    void ExpectRow(std::initializer_list<NamedValue> values) {
        for (const auto& [name, value] : values)
            EXPECT_EQ(Compare(payroll[name].Value(), value), 0) << name << " is " << payroll[name].Value();
    }
    VariantArray Values() const {
        VariantArray values;
        for (const auto& field : payroll.Fields()) values.push_back(field->Value());
        return values;
    }
    // The two rows differ in the contract alone; the one of contract "2" belongs to the row that
    // Add writes by default.
    void AddSalaryNovelty() {
        Insert("NM_NOVSS", "COD_EMPL, NRO_CONT, FEC_ACUM, TIP_NOMI",
               {{kAna, "2", kPayDay, "N"}, {kAna, "1", kPayDay, "N"}});
    }
};

TEST_P(RowRules, ARowIsAddedEditedAndDeletedInEachTable) {
    for (const int table : {0, 1, 2}) {
        ShowTable(table);
        payroll.Append();
        // No contract is typed: the employee's rule has to pick Ana's active "2" and copy its cost
        // centre 10, salary type F and node 102. The date then gives period 6 of month 3 through
        // the contract's group.
        Type({{"COD_EMPL", kAna},
              {"COD_CONC", kLoan},
              {"COD_ACUM", kLoan},
              {"VAL_ACUM", 1500},
              {"VAL_TOTA", 0},
              {"FEC_ACUM", kPayDay}});
        payroll.Post();
        EXPECT_TRUE(forms.manualRecord);
        // Loading again makes the checks below see what was stored, not what was typed.
        ShowTable(table);
        ASSERT_EQ(payroll.RecordCount(), 1);
        ExpectRow({{"TIP_NOMI", "E"},
                   {"SEC_CONC", 1},
                   {"FEC_INIC", kPayDay},
                   {"OBS_ERVA", "EXTRANOMINA"},
                   {"ACT_USUA", "ADMIN"},
                   {"ACT_HORA", clock.Now()},
                   {"ACT_ESTA", "A"},
                   {"EST_LOGA", "M"},
                   {"VAL_REAL", 1500},
                   {"NUM_DIAR", 0},
                   {"NRO_CONT", "2"},
                   {"COD_CCOS", 10},
                   {"TIP_SALA", "F"},
                   {"COD_NIV2", 2},
                   {"RMT_NIVE", 102},
                   {"PER_ACUM", 6},
                   {"MES_ACUM", 3}});
        EXPECT_NE(payroll["ROW_GUID"].AsString(), "ASIGNAR");

        payroll.Edit();
        // On insertion VAL_REAL took over the amount of 1500. Here a typed 0 must stay 0, and the
        // row must still be found although its sequence changes.
        Type({{"VAL_ACUM", 1600}, {"VAL_REAL", 0}, {"SEC_CONC", 2}});
        payroll.Post();
        ShowTable(table);
        ExpectRow({{"VAL_ACUM", 1600}, {"VAL_REAL", 0}, {"SEC_CONC", 2}, {"ACT_ESTA", "M"}});

        payroll.Delete();
        EXPECT_EQ(Count(payroll.SMainTable), 0);
    }
    EXPECT_TRUE(prompts.questions.isEmpty());
}

// A refusal has to restore the edit as it stood before that value, including what was typed but
// not yet posted.
TEST_P(RowRules, ARefusedValueLeavesTheWholeEditAsItWas) {
    Add({.date = {2026, 3, 15}});
    // Luis's contract now has the number that the edited row carries, but no salary type. Typing
    // his code therefore gets past the contract and is refused by the rule of another field,
    // TIP_SALA, where a half-copied contract could stay behind.
    database.Execute(
        "UPDATE NM_CONTR SET TIP_SALA = NULL, NRO_CONT = '2' WHERE COD_EMPR = 70 AND COD_EMPL = 2020");
    Insert("BI_EMPLE", "COD_EMPL, NOM_EMPL, APE_EMPL", {{3030, "SIN", "CONTRATO"}});
    ShowTable();
    payroll.Edit();
    // The row must keep start <= end <= accumulation date, here 10 February, 20 February and 15
    // March. The date cases below step one day over each of these limits, while 28 February
    // respects the order and is refused for its blocked period.
    Type({{"FEC_INIC", DateTime(2026, 2, 10)}, {"FEC_FINA", DateTime(2026, 2, 20)}});
    const VariantArray before = Values();
    const std::pair<NamedValue, const char*> cases[] = {
        {{"COD_CONC", 99}, "El Concepto [99] ... No Existe."},
        {{"COD_CENP", 99}, "El Centro de Trabajo [99] ... No Existe."},
        {{"COD_CCOS", 99}, "El Centro de Costo [99] ... No Existe."},
        {{"COD_TNOM", 99}, "La Clase de Nómina [99] ... No Existe."},
        {{"COD_CARG", "X"}, "El Cargo no Existe"},
        {{"COD_GPRO", 99}, "No Existe Grurpo de Prototipo"},
        {{"COD_TERC", 99}, "El Tercero no Existe"},
        {{"COD_ARBO", 2}, "Arbol de Trabajo No Se Encuentra Activo!!!"},
        {{"TIP_SALA", "f"}, "[ F , I, V ]"},
        {{"TIP_NOMI", "e"}, "[ N, A, E, V, C, P, D , X]"},
        {{"TIP_NOMI", ""}, "[ N, A, E, V, C, P, D , X]"},
        {{"FEC_INIC", DateTime(2026, 2, 21)}, "Inicio de Novedad es inconsistente con la Final"},
        {{"FEC_FINA", DateTime(2026, 2, 9)}, "es inconsistente con la Inicial"},
        {{"FEC_FINA", DateTime(2026, 3, 16)},
         "Final de Novedad es inconsistente con la Fecha de Acumulados!"},
        {{"FEC_ACUM", DateTime(2026, 2, 19)},
         "Final de Novedad es inconsistente con la Fecha de Acumulados !"},
        {{"FEC_ACUM", DateTime(2026, 2, 28)}, "Periodo Se Encuentra bloqueado"},
        {{"COD_EMPL", 9999}, "Identificación No Existe"},
        {{"COD_EMPL", 3030}, "Numero de Contrato NO Existe"},
        {{"COD_EMPL", kLuis}, "[ F , I, V ]"},
    };
    // All cases run in the same edit. As each one must restore the values, none can influence the
    // next.
    for (const auto& [typed, message] : cases) {
        EXPECT_THAT(std::function([&] { Type({typed}); }), FailsWith(message));
        EXPECT_EQ(Values(), before) << message;
    }

    // These values are accepted: an empty end date, a tree number that has no row, type X and an
    // empty post. Without an end date the start is compared with the accumulation date itself, so
    // 31 March fails against 15 March.
    Type({{"FEC_FINA", Variant::Null()}, {"COD_ARBO", 9}, {"TIP_NOMI", "X"}, {"COD_CARG", ""}});
    EXPECT_THAT(
        [&] {
            Type({{"FEC_INIC", kPayDay}});
        },
        FailsWith("Inicio de Novedad es inconsistente con la Fecha"));
    // The same limit from the other side: 1 February lies before the start, which is still 10
    // February after the refusal above.
    EXPECT_THAT([&] { Type({{"FEC_ACUM", DateTime(2026, 2, 1)}}); }, FailsWith("Fecha Inicial de Novedad"));
}

TEST_P(RowRules, AnInactiveContractNeedsTheUsersConsent) {
    Add({});
    ShowTable();
    payroll.Append();
    // No answer is queued, which counts as a no. It ends the whole insertion, not just the typing
    // of this field.
    EXPECT_THROW(Type({{"COD_EMPL", kLuis}}), Abort);
    EXPECT_EQ(payroll.State(), DataSetState::Browse);
    EXPECT_THAT(prompts.questions.value(0), HasText("No se Encuentra Activo!!!\rDesea Continuar?"));

    prompts.answers = {true};
    payroll.Append();
    // With the contract typed first, the employee's rule keeps "1" instead of choosing the active
    // "2". Hence salary type V, cost centre 20 and node 101.
    Type({{"NRO_CONT", "1"}, {"COD_EMPL", kAna}});
    ExpectRow({{"NRO_CONT", "1"}, {"TIP_SALA", "V"}, {"DtfCenCosto", "PLANTA"}, {"DtfNmbNiv2", "TESORERÍA"}});
    EXPECT_EQ(prompts.questions.size(), 2);
    EXPECT_EQ(data.gCodEmpl, kAna);
}

TEST_P(RowRules, AClosedPeriodRefusesTheEdit) {
    Add({.date = {2026, 2, 28}});
    // Employee 9999 has no contract, so no group and no period can be found for this row.
    Add({.date = {2026, 2, 28}, .employee = 9999});
    ShowTable();
    EXPECT_THAT([&] { payroll.Edit(); }, FailsWith("Periodo Se Encuentra bloqueado"));
    EXPECT_EQ(payroll.State(), DataSetState::Browse);
    // Two periods are those of group 9; the row of group 0 isn't among them.
    EXPECT_EQ(data.QryNmPerio.RecordCount(), 2);

    database.Execute("DELETE FROM NM_GPROT WHERE COD_EMPR = 70");
    // Closing drops the rows already loaded, so the next check has to read the emptied table.
    data.QryNmGprot.Close();
    EXPECT_THAT([&] { payroll.Edit(); }, FailsWith("Grupo de Prototipos Asociado al Empleado No Existe!!!"));
    payroll.Next();
    EXPECT_NO_THROW(payroll.Edit()) << "without a contract there is no period to check";
}

// While the employee is unknown there is no contract, hence no period group, and the dates can't
// be checked when they are typed. The check has to be made up for once the employee is known.
TEST_P(RowRules, ADateGivenBeforeTheEmployeeStillMeetsItsPeriod) {
    ShowTable();
    const auto add = [&](DateTime date) {
        payroll.Append();
        Type({{"FEC_INIC", date}, {"FEC_FINA", date}, {"FEC_ACUM", date}, {"COD_EMPL", kAna}});
        Type({{"COD_CONC", kLoan}, {"COD_ACUM", kLoan}, {"VAL_ACUM", 1500}, {"VAL_TOTA", 0}});
        payroll.Post();
    };
    add({2026, 3, 15});
    ExpectRow({{"PER_ACUM", 6}, {"MES_ACUM", 3}});
    // February is blocked for group 9. The count below shows that the refused row never reached
    // the table.
    EXPECT_THAT([&] { add({2026, 2, 15}); }, FailsWith("Periodo Se Encuentra bloqueado"));
    EXPECT_EQ(Count("NM_PRENO"), 1);
}

TEST_P(RowRules, TheOwnRecordRuleRefusesPostAndDelete) {
    Add({});
    Add({.employee = kLuis, .contract = "1"});
    // Makes Ana the employee behind the user ADMIN. The rule applies while gBoPerMous is set and
    // covers the user's own rows.
    database.Execute("UPDATE GN_USUAR SET COD_EMPL = 1010");
    data.QryGnUsuar.Reopen({"ADMIN"});
    data.gBoPerMous = true;
    ShowTable();
    EXPECT_THAT([&] { payroll.Delete(); }, FailsWith("para realizar este movimiento."));
    payroll.Edit();
    Type({{"OBS_ERVA", "PROPIO"}});
    EXPECT_THAT([&] { payroll.Post(); }, FailsWith("Usuario no tiene permiso"));
    EXPECT_TRUE(payroll.Editing());
    prompts.answers = {true, true};  // both contracts "1" are inactive
    // The row now names Luis, but it was Ana's when it was read, and that is what the rule must go
    // by.
    Type({{"NRO_CONT", "1"}, {"COD_EMPL", kLuis}});
    EXPECT_THAT([&] { payroll.Post(); }, FailsWith("Usuario no tiene permiso")) << "nor handed to another";
    payroll.Cancel();
    payroll.Next();
    // Luis's row is free to go while the rule is on. The cursor then falls back to Ana's row,
    // which can be deleted once the flag is off.
    payroll.Delete();
    EXPECT_EQ(Count("NM_PRENO"), 1);
    data.gBoPerMous = false;
    payroll.Delete();
    EXPECT_EQ(Count("NM_PRENO"), 0);
}

TEST_P(RowRules, OnlyASalaryRowTakesItsNoveltiesWithIt) {
    Add({});
    Add({.code = kLoan});
    AddSalaryNovelty();
    ShowTable();
    // The loan has the higher concept code and so comes last; deleting it leaves the cursor on the
    // salary row.
    payroll.Last();
    payroll.Delete();
    EXPECT_EQ(Count("NM_NOVSS"), 2);
    payroll.Delete();
    EXPECT_EQ(Count("NM_NOVSS"), 1) << "the other contract's stays";
}

TEST_P(RowRules, ARowAndItsNoveltiesAreDeletedBothOrNeither) {
    Add({});
    AddSalaryNovelty();
    ShowTable();
    // The dataset still looks for sequence 1, so its deletion finds no row and fails. The
    // novelties must then still be there.
    database.Execute("UPDATE NM_PRENO SET SEC_CONC = 5 WHERE COD_EMPR = 70");
    EXPECT_THROW(payroll.Delete(), Error);
    EXPECT_EQ(Count("NM_NOVSS"), 2);

    ShowTable();
    // Now the other half fails: without the table the novelties can't be deleted, and the payroll
    // row has to stay.
    database.Execute("DROP TABLE NM_NOVSS");
    EXPECT_THAT([&] { payroll.Delete(); }, FailsWith("registros en NM_NOVSS. Detalle :"));
    EXPECT_EQ(Count("NM_PRENO"), 1);
}

TEST_P(RowRules, ARefusedPostLeavesTheRowInEditing) {
    Add({});
    ShowTable();
    payroll.Edit();
    Type({{"VAL_ACUM", 5}, {"VAL_TOTA", Variant::Null()}});
    EXPECT_THAT([&] { payroll.Post(); }, FailsWith("El campo 'Valor Total' debe tener un valor"));
    Type({{"VAL_TOTA", 5}});
    // The new sequence hides the row from the post, which must report this instead of passing for
    // a success that wrote nothing.
    database.Execute("UPDATE NM_PRENO SET SEC_CONC = 5 WHERE COD_EMPR = 70");
    EXPECT_THAT([&] { payroll.Post(); }, FailsWith("El registro ya no existe"));
    EXPECT_TRUE(payroll.Editing());
    // Still the amount from Add: neither refused post wrote any part of the row.
    EXPECT_EQ(database.Value("SELECT VAL_ACUM FROM NM_PRENO WHERE COD_EMPR = 70"), 1000);
    payroll.Cancel();
    EXPECT_FALSE(forms.manualRecord);
}

TEST_P(RowRules, ComputedFieldsNameEveryCodeAndSignTheAmount) {
    Add({.amount = 250000});
    Add({.code = kLoan, .amount = 250000, .employee = 9999});
    database.Execute(
        "UPDATE NM_PRENO SET COD_CARG = 'ANA001', COD_GPRO = 8, COD_TERC = 9001234567 WHERE COD_CONC = 1");
    // Codes that lead nowhere: AUX has the unknown level "ZZ" and there is no third party 5. Node
    // 200 does exist and belongs to the other tree.
    database.Execute(
        "UPDATE NM_PRENO SET COD_CARG = 'AUX', COD_TERC = 5, RMT_NIVE = 200 WHERE COD_CONC = 60");
    ShowTable();
    const Variant none = Variant::Null();
    ExpectRow({{"DtfNomEmpl", "ANA"},
               {"DtfApeEmpl", "O'HARA"},
               {"DtfCodInte", "A1"},
               {"DtfNomConc", "SUELDO"},
               {"DtfCenPago", "BOGOTÁ"},
               {"DtfCenCosto", "VENTAS"},
               {"DtfClaNomi", "MENSUAL"},
               {"DtfNmbCarg", "ANALISTA"},
               {"DtfCodNive", "P"},
               {"DtfNmbNive", "PROFESIONAL"},
               {"DtfNmbGpro", "PLANTA FIJA"},
               {"DtfNmbTerc", "COOPERATIVA"},
               {"DtfNmbNiv1", "GERENCIA"},
               {"DtfNmbNiv2", "COMPRAS"},
               {"DtfNmbNiv3", none},
               {"DtfSigValAcum", 250000}});
    payroll.Next();
    // Missing rows show up differently: the employee as a text split over two fields, the level as
    // a fixed text, the third party as null. The loan is of type E, so its amount turns negative.
    ExpectRow({{"DtfNomEmpl", "NO EXISTE EN"},
               {"DtfApeEmpl", "BASE DE DATOS"},
               {"DtfCodInte", none},
               {"DtfNmbNive", "NOMBRE NO DEFINIDO EN ZOLMAR."},
               {"DtfNmbTerc", none},
               {"DtfNmbNiv1", "JUNTA"},
               {"DtfSigValAcum", -250000}});
    payroll.First();
    payroll.Append();
    // The new row must not keep the names of the row that the cursor just left, and its signed
    // amount is 0, not null.
    ExpectRow({{"DtfNomEmpl", none}, {"DtfNomConc", none}, {"DtfSigValAcum", 0}});
}

TEST_P(RowRules, ScrollingMovesTheScreenAndSparesTheServer) {
    Add({});
    Add({.sequence = 2});
    database.Execute("UPDATE NM_PRENO SET EST_LOGA = 'M', RMT_NIVE = 101 WHERE SEC_CONC = 2");
    ShowTable();
    // The counters start after ShowTable, so the first loading isn't counted. Each handler keeps
    // the address of its counter, which holds because the array elements are built in place;
    // copying or moving one would leave the handler pointing at the old object.
    const OpenCounter opens[] = {OpenCounter(data.QryBiEmple), OpenCounter(data.QryNmContr),
                                 OpenCounter(data.QryNmConce), OpenCounter(data.QryNmCuent),
                                 OpenCounter(data.QryNmCuent2)};
    payroll.Next();
    EXPECT_TRUE(forms.manualRecord);
    EXPECT_EQ(forms.tree.FocusedLevel(), 101);
    payroll.Prior();
    EXPECT_FALSE(forms.manualRecord);
    EXPECT_EQ(forms.tree.FocusedLevel(), 102);
    for (const OpenCounter& counter : opens) EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(data.counters.ObtMaxNivelArbol(), 2);

    // The signal is sent by hand. A count of 1 shows that it reaches the form, and just once after
    // all the scrolling.
    emit forms.tree.itemDoubleClicked(forms.tree.currentItem(), 0);
    EXPECT_EQ(forms.doubleClicks, 1);
    payroll.Edit();
    payroll.Cancel();
    EXPECT_EQ(forms.tree.topLevelItemCount(), 0);
}

ON_BOTH_ENGINES(RowRules);

}  // namespace
}  // namespace zolmar::vexora
