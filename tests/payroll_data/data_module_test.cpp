/*
 * Checks the payroll data module as a whole: its data sets as built, how they open and reopen, the
 * company's flags, the correction log, the level tree and clearing progress rows. Tests share the
 * fixture's connected module, except the first, which builds a fresh one to see its state before
 * any connection. Several checks count openings or look at the cursor, because reopening a data
 * set loses the user's place.
 */
#include <QSet>
#include "payroll_data/payroll_fixture.h"
#include "platform/suite/amount_in_words.h"
#include "platform/suite/general_utilities.h"

namespace zolmar::vexora {
namespace {

using DataModule = PayrollFixture;

TEST_P(DataModule, StartsClosedAndOpensNothingUntilConnected) {
    TDtmNmPreno fresh(application);
    // These sizes pin the declared structure, so adding a data set, field or line of SQL means
    // changing the number here.
    EXPECT_EQ(fresh.DataSets().size(), 85u);
    EXPECT_EQ(fresh.QryNmPreno.Fields().size(), 104u);
    EXPECT_EQ(fresh.QryNmPreno.SQL().size(), 20);
    EXPECT_TRUE(fresh.QryNmPreno.CommandText().endsWith(
        "N.ROW_GUID\r\nFROM NM_PRENO N\r\nORDER BY N.FEC_ACUM, N.ROW_GUID\r\n"));
    EXPECT_EQ(fresh.FindDataSet(u"qrynmpreno"), &fresh.QryNmPreno);
    EXPECT_EQ(fresh.gStCodUsuaAux, "ADMIN");
    EXPECT_THAT(fresh.gStQryHicar, HasText("NM_HICAR"));
    for (const auto& dataSet : fresh.DataSets()) EXPECT_FALSE(dataSet->Active());
    EXPECT_THAT([&] { fresh.QryNmParco.Open(); }, FailsWith("no hay conexión"));

    QSet<QString> codes;
    // The set drops repeated codes, so its size counts different names and not reports.
    for (const TRegReporte& report : fresh.gRegReporte) codes << report.lStNombre;
    EXPECT_EQ(codes.size(), 33) << "32 different codes and the empty one";
}

TEST_P(DataModule, EveryDataSetOpensWithItsDeclaredFields) {
    for (const auto& dataSet : data.DataSets()) {
        // A data set with a provider but no fields and no statement gets its SQL at run time, so
        // it needs a stand-by statement here to be able to open.
        if (!dataSet->DeclaresFields() && dataSet->CommandText().isEmpty() &&
            !dataSet->ProviderName.isEmpty())
            dataSet->SetCommandText("SELECT COD_EMPR FROM GN_EMPRE");
        VariantArray values;
        // Values follow the order of the parameters and are chosen by declared type, since a value
        // of the wrong type could fail on one engine.
        for (const Param& param : dataSet->Params)
            values.push_back(param.type == FieldType::Text       ? Variant("1")
                             : param.type == FieldType::DateTime ? Variant(kPayDay)
                                                                 : Variant(kCompany));
        // The name is added to the message because a failure inside the loop wouldn't otherwise
        // tell which data set it was.
        EXPECT_NO_THROW(dataSet->Reopen(values)) << dataSet->objectName().toStdString();
    }
    EXPECT_EQ(data.QryNmPerio.RecordCount(), 2) << "the period without a parent is filtered out";
}

TEST_P(DataModule, RequeryAsksOnlyForNewValues) {
    SClientDataSet& entities = data.QryNmEntid2;
    const OpenCounter opens(entities);
    ReConsultarQry(entities, {kCompany});
    entities.Last();
    // The number 70.0 equals the company 70 already asked for, so the data set stays open and the
    // cursor stays on the last of three rows.
    ReConsultarQry(entities, {70.0});
    EXPECT_EQ(opens.count, 1);
    EXPECT_EQ(entities.Position(), 2);

    // The flag forces a new opening even with equal values, which puts the cursor back on the
    // first row.
    ReConsultarQry(entities, {kCompany}, true);
    EXPECT_EQ(entities.Position(), 0);
    ReConsultarQry(entities, {});
    ReConsultarQry(entities, {Variant::Null()});
    // One first opening, one forced, one without values and one with a null make four.
    EXPECT_EQ(opens.count, 4);
    EXPECT_EQ(entities.RecordCount(), 3) << "a null leaves the parameter as it was";
    // More values than parameters is an error, not something to ignore.
    EXPECT_THAT(([&] { ReConsultarQry(entities, {kCompany, 1}); }), FailsWith("fuera de rango"));
}

TEST_P(DataModule, FlagsFollowTheCompanysCountryAndGroup) {
    database.Execute(
        "INSERT INTO GN_DIGIF (COD_VARI, PAI_VARI, EMP_VARI, VAL_VARI) VALUES ('Z0000901', 5, 7, ' S '), "
        "('Z0000902', 0, 0, 'X'), ('Z0000903', 4, 7, 'S'), ('Z0000903', 5, 8, 'S')");
    // Country and group must both match, or both be 0 for a general value. Z0000903 has one row
    // with another country and one with another group, so it falls back to "0". Blanks around the
    // value are trimmed.
    EXPECT_EQ(data.VerDigiFlags("Z0000901"), "S");
    EXPECT_EQ(data.VerDigiFlags("Z0000902"), "X");
    EXPECT_EQ(data.VerDigiFlags("Z0000903"), "0");
    data.QryGnDigif.ProviderName = "DtsPNinguno";
    // The quote is doubled in the message, which shows that the code was escaped before it went
    // into the SQL.
    EXPECT_THAT([&] { data.VerDigiFlags("Z'1"); }, FailsWith("Error leyendo DIGIFLAG 'Z''1': "));
}

TEST_P(DataModule, CorrectionsAreLoggedByEmployeeAndPayDate) {
    Add({});
    Add({.sequence = 2, .date = {2026, 3, 15}});
    Add({.employee = 9999});
    ShowTable();
    data.log.InsertaLogCorrecciones();
    // Moves the clock so that two entries for the same employee and pay date get different times.
    clock.Wait(std::chrono::seconds(1));
    data.log.InsertaLogCorrecciones();
    EXPECT_TRUE(data.log.ExisteLog());
    payroll.Next();
    // Same employee, but this row is paid on 15 March, which has no entry.
    EXPECT_FALSE(data.log.ExisteLog());
    payroll.Next();
    data.log.InsertaLogCorrecciones();

    SClientDataSet& view = data.QryNmInlog;
    view.Open();
    ASSERT_TRUE(view.Locate("COD_EMPL", {kAna}));
    EXPECT_EQ(view["DtfApeEmpl"].AsString(), "O'HARA");
    EXPECT_EQ(view["ACT_USUA"].AsString().trimmed(), "ADMIN");
    ASSERT_TRUE(view.Locate("COD_EMPL", {9999}));
    // Employee 9999 has no personal record, yet the entry still appears, with this text as the
    // name.
    EXPECT_EQ(view["DtfNomEmpl"].AsString(), "NO EXISTE EN  ");

    payroll.First();
    data.log.BorrarLogCorrecciones();
    // The delete takes out what was logged for the first row's employee and date and leaves the
    // entry of 9999.
    EXPECT_EQ(Count("NM_INLOG"), 1);
    database.Execute("DROP TABLE NM_INLOG");
    EXPECT_THAT([&] { data.log.BorrarLogCorrecciones(); }, FailsWith("Error Borrando Log"));
}

TEST_P(DataModule, TheTreeFollowsTheLevelAskedFor) {
    LevelTreeView& view = forms.tree;
    const auto find = [&](int tree, int level) {
        return trees.UbicarNodo(*connection, view, kCompany, tree, {}, level, "BI");
    };
    ASSERT_TRUE(find(1, 102));
    EXPECT_EQ(view.currentItem()->text(0), "2 - COMPRAS");
    EXPECT_EQ(view.currentItem()->parent()->text(0), "1 - GERENCIA");
    EXPECT_EQ(view.FocusedDepth(), 2);
    // A failed search also clears the focus, so the node found before isn't mistaken for the
    // answer.
    EXPECT_FALSE(find(1, 200)) << "that level is of the other tree";
    EXPECT_EQ(view.FocusedLevel(), std::nullopt);
    EXPECT_TRUE(find(2, 200));
    trees.LimpiarArbol(view);
    EXPECT_EQ(view.topLevelItemCount(), 0);
    // After clearing, the same tree has to be loaded again; if it were still taken as loaded, the
    // search would meet an empty view.
    EXPECT_TRUE(find(2, 200));
    EXPECT_EQ(trees.CaptureLevel(1), 1);
    EXPECT_EQ(trees.CaptureLevel(2), 3);
}

TEST_P(DataModule, AnAmountIsWrittenInTheCompanysCurrency) {
    EXPECT_EQ(ValorEscrito(2, kCompany, data.QryTemporal), "DOS PESOS");
    database.Execute("INSERT INTO GN_MONED (COD_MONE, SIM_MONE, NOM_MONE) VALUES (77, 'Q', 'Quetzal')");
    database.Execute("UPDATE GN_EMPRE SET COD_MONE = 77 WHERE COD_EMPR = 70");
    // The plural is formed from the currency's name: after a consonant it adds "es".
    EXPECT_EQ(ValorEscrito(2, kCompany, data.QryTemporal), "DOS QUETZALES");
}

TEST_P(DataModule, ClearingProgressSparesOtherSessions) {
    Insert("GN_RGPRO", "RMT_IPRO, COD_USUA, COD_PROG", {{1, "ADMIN", "ZNmPreno"}, {2, "ADMIN", "ZNmPreno"}});
    TDtmGnLibre::LimpiarRegistroProc(*connection, kCompany, 1, "ADMIN", "ZNmPreno");
    // The sum tells which row is left: 2 means session 2's alone, 3 would mean that nothing was
    // deleted.
    EXPECT_EQ(database.Value("SELECT SUM(RMT_IPRO) FROM GN_RGPRO"), 2);
}

ON_BOTH_ENGINES(DataModule);

}  // namespace
}  // namespace zolmar::vexora
