/*
 * Checks the client dataset against a real table of 40 concepts: posting and deleting beside other
 * users, field rules, filters, indexes, searches, calculated fields and changed statements. The
 * dataset works on rows that it loaded at the last opening, while the tests use the database
 * directly to play the other user or to see what was really stored. Rows are ordered by concept
 * code, so after the constructor the cursor stands on concept 1.
 */
#include "platform/data/client_dataset.h"

#include "support/matchers.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

using enum FieldType;

// Concepts 1 to 40, named "C1" to "C40"; the odd ones are earnings.
struct ClientDataSet : BareTest {
    ClientDataSet() {
        database.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
            "INSERT INTO nm_conce (cod_empr, cod_conc, nom_conc, tip_conc) "
            "SELECT 1, i, 'C' || i, CASE i % 2 WHEN 1 THEN 'I' ELSE 'E' END FROM n");
        // Set before the rows are opened, so that the counter misses no calculation.
        rows.OnCalcFields = [this](SClientDataSet& row) {
            ++calculations;
            row["Twice"].SetValue(2 * row["cod_conc"].AsInteger());
        };
        rows.Reopen({1});
    }

    Variant StoredName(int code) {
        return database.Value("SELECT nom_conc FROM nm_conce WHERE cod_conc = :c", {code});
    }

    // Moves the cursor: afterwards it stands on the last row of the current order, which some
    // tests build on.
    std::vector<int> Codes() {
        std::vector<int> codes;
        for (rows.First(); !rows.Eof(); rows.Next()) codes.push_back(rows["COD_CONC"].AsInteger());
        return codes;
    }

    int calculations = 0;
    // :empr and :EMPR are one parameter, so Reopen takes a single value. The label "Concepto" is
    // the name that error messages use for cod_conc.
    SClientDataSet rows{
        {.name = "Rows",
         .provider = "DtsPTemporal",
         .statement = "SELECT * FROM nm_conce WHERE cod_empr = :empr AND :EMPR > 0 ORDER BY cod_conc",
         .fields = {{"cod_empr", SmallInt, 0, {}, FieldDef::Key},
                    {"cod_conc", SmallInt, 0, "Concepto", FieldDef::Key | FieldDef::Required},
                    {"nom_conc", Text, 40},
                    {"tip_conc", Text, 1},
                    {"cod_acum", SmallInt},
                    {"Twice", Integer, 0, {}, FieldDef::Calculated}},
         .mainTable = "nm_conce"},
        connection.get()};
};
ON_BOTH_ENGINES(ClientDataSet);

TEST_P(ClientDataSet, APostWritesOnlyItsOwnChangesAtOnce) {
    ASSERT_TRUE(rows.Locate("cod_conc", {7}));
    rows.Edit();
    rows["nom_conc"].SetValue("O'HARA");
    // Changed after the edit began. The post must send nom_conc alone, or it would write its old
    // empty cod_acum over the 99.
    database.Execute("UPDATE nm_conce SET cod_acum = 99 WHERE cod_conc = 7");
    rows.Post();
    EXPECT_EQ(database.Rows("SELECT nom_conc, cod_acum FROM nm_conce WHERE cod_conc = 7")[0],
              (VariantArray{"O'HARA", 99}));

    rows.Append();
    rows["cod_empr"].SetValue(1);
    EXPECT_THAT([&] { rows.Post(); }, FailsWith("'Concepto' debe tener un valor"));
    rows["cod_conc"].SetValue("41");
    rows["nom_conc"].SetValue("NUEVO");
    // Moving away posts the pending row, without a call of Post.
    rows.First();
    EXPECT_EQ(StoredName(41), "NUEVO");

    rows.Delete();
    EXPECT_TRUE(StoredName(1).IsNull());
    EXPECT_FALSE(rows.Locate("cod_conc", {1}));
    // A double finds the integer code. The count is 40 again: one row added, one deleted.
    EXPECT_TRUE(rows.Locate("cod_conc", {41.0}));
    EXPECT_EQ(rows.RecordCount(), 40);
}

TEST_P(ClientDataSet, APostRefusesAColumnThatAnotherUserChangedSinceItWasRead) {
    ASSERT_TRUE(rows.Locate("cod_conc", {7}));
    // Its own earlier post, whose blanks the table didn't keep, is nobody else's change.
    for (const QString name : {"CON BLANCOS  ", "SIN BLANCOS"}) {
        rows.Edit();
        rows["nom_conc"].SetValue(name);
        rows.Post();
    }
    EXPECT_EQ(StoredName(7), "SIN BLANCOS");

    rows.Edit();
    rows["nom_conc"].SetValue("MIO");
    // The post compares the value that was read, "SIN BLANCOS", with the one now stored. It does
    // so for a column it is about to write; a foreign change elsewhere in the row, as in the test
    // before, is no conflict.
    database.Execute("UPDATE nm_conce SET nom_conc = 'DEL OTRO' WHERE cod_conc = 7");
    EXPECT_THAT([&] { rows.Post(); }, FailsWith("Otro usuario cambió este registro"));
    EXPECT_EQ(rows.State(), DataSetState::Edit);
    EXPECT_EQ(StoredName(7), "DEL OTRO");
    // Both wanting the same value is no conflict.
    rows["nom_conc"].SetValue("DEL OTRO");
    rows.Post();
    EXPECT_EQ(rows.State(), DataSetState::Browse);
}

TEST_P(ClientDataSet, ARuleCanHaveAnUnchangedColumnWrittenAndReadTheRowAsStored) {
    ASSERT_TRUE(rows.Locate("cod_conc", {7}));
    const auto stored = [&] {
        return database.Rows("SELECT nom_conc, tip_conc, cod_acum FROM nm_conce WHERE cod_conc = 7")[0];
    };
    database.Execute("UPDATE nm_conce SET nom_conc = 'DE OTRO', cod_acum = 99 WHERE cod_conc = 7");
    // Comes from the table in the order of the names asked for. The loaded row still holds "C7".
    EXPECT_EQ(rows.ReadStored({"nom_conc", "cod_acum"}), (VariantArray{"DE OTRO", 99}));
    rows.Edit();
    rows["tip_conc"].SetValue("E");
    // Forces the loaded "C7" over the other user's name although nobody typed it here, while
    // cod_acum, which wasn't asked for, keeps its 99.
    rows.WriteEvenIfUnchanged(rows["nom_conc"]);
    rows.Post();
    EXPECT_EQ(stored(), (VariantArray{"C7", "E", 99}));

    database.Execute("UPDATE nm_conce SET nom_conc = 'OTRA VEZ' WHERE cod_conc = 7");
    rows.Edit();
    rows["tip_conc"].SetValue("I");
    rows.Post();
    EXPECT_EQ(stored(), (VariantArray{"OTRA VEZ", "I", 99})) << "only for the edit that asked";

    database.Execute("DELETE FROM nm_conce WHERE cod_conc = 7");
    EXPECT_EQ(rows.ReadStored({"nom_conc"}), std::nullopt);
}

TEST_P(ClientDataSet, AnEditOfARowThatAnotherUserDeletedIsRefusedAndKept) {
    rows.Edit();
    rows["nom_conc"].SetValue("MÍO");
    // The update now matches no row. That has to be an error, and the typed name must remain in
    // the edit.
    database.Execute("DELETE FROM nm_conce WHERE cod_conc = 1");
    EXPECT_THAT([&] { rows.Post(); }, FailsWith("otro usuario"));
    EXPECT_EQ(rows.State(), DataSetState::Edit);
    EXPECT_EQ(rows["nom_conc"].Value(), "MÍO");
}

TEST_P(ClientDataSet, WhatBeforeDeleteDidIsUndoneWhenTheDeletionFails) {
    // Deletes concept 2 ahead of the dataset's own deletion of concept 1. That one fails as the
    // row is already gone, so concept 2 can be back only if both ran in one transaction.
    rows.BeforeDelete = [&](SClientDataSet&) {
        VariantArray out;
        QString error;
        ASSERT_EQ(
            connection->AppServer().EjecutarSQL({"DELETE FROM nm_conce WHERE cod_conc = :c", 2}, out, error),
            0);
    };
    database.Execute("DELETE FROM nm_conce WHERE cod_conc = 1");
    EXPECT_THAT([&] { rows.Delete(); }, FailsWith("otro usuario"));
    EXPECT_EQ(StoredName(2), "C2");
    EXPECT_EQ(rows.RecordCount(), 40);
}

TEST_P(ClientDataSet, ARefusedValueTakesBackAllThatItsRuleAssigned) {
    // The rule changes another field before it throws. That change has to go too, while the "E"
    // typed earlier in the same edit stays.
    rows["cod_acum"].OnValidate = [&](Field& field) {
        rows["nom_conc"].SetValue("DE LA REGLA");
        if (field.AsInteger() > 40) throw Error("no existe");
    };
    rows.Edit();
    rows["tip_conc"].SetValue("E");
    EXPECT_THAT([&] { rows["cod_acum"].SetValue(99); }, FailsWith("no existe"));
    EXPECT_THAT([&] { rows["cod_conc"].SetValue("1,5"); },
                FailsWith("Concepto: '1,5' no es un número entero"));
    rows.Post();
    EXPECT_EQ(database.Rows("SELECT nom_conc, tip_conc, cod_acum FROM nm_conce WHERE cod_conc = 1")[0],
              (VariantArray{"C1", "E", Variant::Null()}));
}

TEST_P(ClientDataSet, FiltersAndIndexesArrangeTheLoadedRows) {
    rows.SetFilter("cod_conc < 4");
    // Setting a filter has no effect until filtering is switched on.
    EXPECT_EQ(rows.RecordCount(), 40);
    rows.SetFiltered(true);
    // "and" binds tighter than "or": 1 and 2 come from the first part, 40 from the second. "_"
    // stands for one character, so 'C_0' fits C10 to C40. As cod_acum is null throughout, even
    // "not cod_acum = 1" isn't true, and the last filter leaves nothing.
    for (const auto& [filter, codes] : std::vector<std::pair<QString, std::vector<int>>>{
             {"cod_conc <= 2 or tip_conc = 'E' and cod_conc >= 39", {1, 2, 40}},
             {"not (cod_conc > 3) and nom_conc <> 'C2'", {1, 3}},
             {"nom_conc like 'C_0' and cod_conc not in (20, 30)", {10, 40}},
             {"not cod_acum = 1 or cod_acum is not null", {}}}) {
        rows.SetFilter(filter);
        EXPECT_EQ(Codes(), codes) << filter.toStdString();
    }
    rows.SetFilter("cod_conc < 5");
    // The faulty filter is refused and "cod_conc < 5" stays in force, as the codes below show.
    EXPECT_THAT([&] { rows.SetFilter("cod_conc =  and x"); }, FailsWith("and"));
    rows.SetIndexFieldNames("tip_conc;cod_conc");
    EXPECT_EQ(Codes(), (std::vector{2, 4, 1, 3}));
    // Codes left the cursor on concept 3. With type E the row moves between 2 and 4, and the
    // cursor has to follow it.
    rows.Edit();
    rows["tip_conc"].SetValue("E");
    rows.Post();
    EXPECT_EQ(rows["cod_conc"].Value(), 3);
    EXPECT_EQ(Codes(), (std::vector{2, 3, 4, 1}));
}

TEST_P(ClientDataSet, LocateMovesOnlyWhenItFindsAndSeesLaterChanges) {
    // Blanks at the end don't count but case does. A word looked for in a number column is simply
    // not found, and a failed search leaves the cursor on concept 12.
    EXPECT_TRUE(rows.Locate("tip_conc;nom_conc", {"E", "C12  "}));
    EXPECT_FALSE(rows.Locate("tip_conc;nom_conc", {"E", "c12"}));
    EXPECT_FALSE(rows.Locate("cod_conc", {"doce"}));
    EXPECT_EQ(rows["cod_conc"].Value(), 12);
    rows.Edit();
    rows["nom_conc"].SetValue("Prima legal");
    rows.Post();
    // The same pair of columns was searched before the post, so the search must not answer from an
    // older state of the rows.
    EXPECT_TRUE(rows.Locate("tip_conc;nom_conc", {"E", "Prima legal"}));
    EXPECT_TRUE(rows.Locate("nom_conc", {"PRIMA"}, {.caseInsensitive = true, .partialKey = true}));
}

TEST_P(ClientDataSet, OnlyRowsThatAreAskedForAreCalculated) {
    // Row positions start at 0, so 29 is concept 30. The cursor stays on concept 1, and the two
    // values read cost two calculations.
    EXPECT_EQ(rows.ValueAt(29, rows["Twice"]), 60);
    EXPECT_EQ(rows["Twice"].Value(), 2);
    EXPECT_EQ(calculations, 2);
    {
        const ControlsPause pause(rows);
        // Walks over all the rows without calculating any of them. The cursor ends on concept 40,
        // whose value is worked out when it is read below.
        Codes();
        EXPECT_EQ(calculations, 2);
    }
    EXPECT_EQ(rows["Twice"].Value(), 80);
}

TEST_P(ClientDataSet, AReopenedStatementWithOtherColumnsFindsEachFieldAgain) {
    const auto reopen = [&](const QString& columns) {
        rows.Close();
        rows.SetCommandText("SELECT " + columns + " FROM nm_conce WHERE cod_empr = :empr");
        rows.Reopen({1});
    };
    const auto row = [&](int code) {
        EXPECT_TRUE(rows.Locate("cod_conc", {code}));
        return rows["nom_conc"].AsString() + ' ' + rows["tip_conc"].AsString() + ' ' +
               rows["Twice"].AsString();
    };
    reopen("cod_empr, cod_conc, nom_conc, tip_conc, cod_acum");
    EXPECT_EQ(row(8), "C8 E 16");
    // The same number of columns, in another order.
    reopen("tip_conc, nom_conc, cod_acum, cod_conc, cod_empr");
    // A check on the number of columns would notice nothing here; the fields have to be matched by
    // name.
    EXPECT_EQ(row(7), "C7 I 14");
    EXPECT_THROW(reopen("cod_empr, cod_conc, nom_conc, cod_acum"), Error);
}

TEST_P(ClientDataSet, ANewStatementKeepsItsParametersAndAFailedOpenLeavesItClosed) {
    rows.SetCommandText("SELECT cod_conc FROM nm_conce WHERE cod_conc = :conc AND cod_empr = :EMPR");
    // EMPR has moved to second place and changed case, yet keeps the 1 from the last opening.
    // Reopen below therefore has to give just the first parameter.
    EXPECT_EQ(rows.Params[1].value, 1);
    EXPECT_THAT([&] { rows.Reopen({3}); }, FailsWith("no trae el campo 'cod_empr'"));
    EXPECT_FALSE(rows.Active());
    // On the closed dataset a field reads as null instead of failing.
    EXPECT_TRUE(rows["cod_conc"].IsNull());
}

}  // namespace
}  // namespace zolmar
