/*
 * Calls the catalogue's functions by name, as a report script would, and compares what they return
 * and the variables they leave behind. They work from the current row of an open data set, so a
 * test fills the tables, opens the rows and moves to a row before each call. Contract accounts are
 * kept for the length of a report, so a test that changes them has to expire the look-ups. Flags
 * set directly on `data` choose between variants of a rule.
 */
#include "payroll_data/look_up_expiry.h"
#include "report_catalogue/catalogue_fixture.h"

namespace zolmar::vexora {
namespace {

using ScriptFunctions = CatalogueFixture;
ON_BOTH_ENGINES(ScriptFunctions);

// An unknown function yields an empty result, whereas an unknown data set or a missing argument
// raises an error. ConverTquery by itself only returns null for a name it does not know. The error
// comes from the function that needed the data set.
TEST_P(ScriptFunctions, DispatchIgnoresCaseAndRefusesAnUnknownDataSet) {
    Add({});
    OpenRows("cod_empl, cod_conc");
    EXPECT_EQ(Call("calnomempl", {true}), "O'HARA ANA");
    EXPECT_TRUE(catalogue.ObtenerFuncion("Otra", {}).IsEmpty());
    EXPECT_EQ(catalogue.ConverTquery("qrynmpreno"), &data.QryNmPreno);
    EXPECT_EQ(catalogue.ConverTquery("QryReportePDF"), nullptr);
    EXPECT_THAT([&] { Call("CalNomConc", {"QryNmPrenoCds", false}); }, FailsWith("'QryNmPrenoCds'"));
    EXPECT_THAT([&] { Call("CalNomConc", {"QryNmPreno"}); }, FailsWith("Faltan argumentos"));
}

TEST_P(ScriptFunctions, AMissingPersonInheritsNothingFromThePreviousRow) {
    // Fills the columns that are normally blank, so that a value left over from the first row
    // would be seen in the second.
    database.Execute("UPDATE bi_emple SET tip_docu = 'V', rel_empl = 'PA77'");
    database.Execute("UPDATE nm_contr SET for_pago = 'G'");
    database.Execute("UPDATE nm_cuent SET nro_cuen = '555'");
    Insert("GN_DEMPR", "TIP_DUCO, NOM_TIDO", {{"V", "PASAPORTE"}});
    Add({});
    Add({.employee = kStranger});
    // Points the stranger's row at a level number that is not meant to exist, so that it has no
    // organisation to show either.
    database.Execute("UPDATE nm_preno SET rmt_nive = 999 WHERE cod_empl = 3030");
    OpenRows();

    const struct {
        const char *function, *variables, *known, *missing;
    } cases[] = {
        {"CalNomEmpl",
         "gStNomEmpl gStCodEmpl gStCodInte gStNomTipDocu gStCodLca1 gStCodCar1 gStCodNca1 gStCodLca2 gStCodCar2",
         "O'HARA ANA|PA77|A1|PASAPORTE|Cargo:|ANA001|ANALISTA|Dependencia:|102 COMPRAS",
         "NO EXISTE EN BASE DE DATOS|3030|||||||"},
        {"CalNmRep01nom", "gStNomEmpl gStCodCar1 gStCodNca1 gDoSueBasi gStNumProt gStNomProt",
         "ANA O'HARA|ANA001|ANALISTA|3000000|8|PLANTA FIJA", "NO EXISTE EN BASE DE DATOS|||0||"},
        {"CalNomco06", "gStForPago gStTipConc", "G|I", "|I"},
        {"CalNmRep06nom", "gStNomEmpl gStRelEmpl gStForPago1 gStCuenta", "O'HARA ANA|PA77|Z|555",
         "NO EXISTE EN BASE DE DATOS|||"},
        {"CalDatoCuenta", "gStForPago gStCuenta", "G|555", "|"},
        {"CalDatosPrinc", "gStCodCarg gStNomCarg gStCodCcos gStNomCcos gDoSueBasi",
         "ANA001|ANALISTA|10|VENTAS|3000000", "|NO EXISTE BASE DE DATOS||NO EXISTE BASE DE DATOS|0"},
        {"CalDatConsigna", "gStCuenta gStNomEnti gStLblCons",
         "555|No EXISTE BASE DE DATOS|Transferencia Bancaria",
         "|el contrato no existe en la base de datos|No se paga:"},
    };
    for (const auto& each : cases) {
        for (const char* expected : {each.known, each.missing}) {
            // Ana's row comes first and the stranger's second, so each function has just filled
            // its variables when it meets the missing person. The comparison is between the two
            // pointers, which works as long as the two texts of a case differ.
            rows.MoveTo(expected == each.known ? 0 : 1);
            Call("CalNomco06");
            Call(each.function, {false});
            // The bars keep empty values countable. For CalNomEmpl the stranger's text has the
            // message, 3030 and then seven empty values, which makes nine variables.
            EXPECT_EQ(Variables(each.variables), expected) << each.function;
        }
    }
}

TEST_P(ScriptFunctions, PositionIsTheOneHeldInThePeriod) {
    Insert("BI_CARGO", "COD_CARG, NOM_CARG",
           {{"A", "PRIMERO"}, {"B", "SEGUNDO"}, {"C", "DE OTRO CONTRATO"}, {"H", "HISTORIA"}});
    const DateTime february(2026, 2, 1), march(2026, 3, 2), april(2026, 4, 1);
    // With nothing yet in NM_HICAR, the position comes from this table.
    Insert("BI_HVINT", "COD_EMPL, NRO_CONT, FEC_NOVE, ACT_HORA, COD_CARG",
           {{kAna, "2", february, february, "H"}});
    Add({});
    // The columns carry no pay date, so the function cannot take the period from the row.
    const QString columns =
        "nm_preno.cod_empr, nm_preno.cod_empl, nm_preno.nro_cont, cod_conc, ide_arbo, rmt_nive";
    OpenRows(columns, "group by " + columns);
    const auto position = [&] {
        Call("CalNomEmpl", {false});
        return Variables("gStCodNca1");
    };
    EXPECT_EQ(position(), "HISTORIA");

    // A and B fall on the same day for contract 2, C belongs to contract 1 and is later, and AUX
    // starts only after the period.
    Insert("NM_HICAR", "COD_EMPL, NRO_CONT, RMT_HICA, FEC_MOVE, FEC_MOVI, COD_CARG",
           {{kAna, "2", 1, february, february, "A"},
            {kAna, "2", 2, february, february, "B"},
            {kAna, "1", 3, march, march, "C"},
            {kAna, "2", 4, april, april, "AUX"}});
    // With 'S' the contract does not matter, and the latest move within the period wins: C, of 2
    // March. With 'N' only contract 2 counts, and of its two moves on the same day the one with
    // the higher RMT_HICA wins, B. The company flag set last turns that choice round, to A.
    data.gStDigfDian = "S";
    EXPECT_EQ(position(), "DE OTRO CONTRATO");
    data.gStDigfDian = "N";
    EXPECT_EQ(position(), "SEGUNDO");
    data.gBoDigiMarvosta = true;
    EXPECT_EQ(position(), "PRIMERO");
}

TEST_P(ScriptFunctions, ConceptNamesTheEntityInForce) {
    Insert("NM_ENTID", "COD_ENTI, COD_SUCU, TIP_ENTI, NOM_ENTI", {{9, 0, "EPS", "ANTERIOR"}});
    Add({.code = kPension});
    Add({.code = kHealth});
    OpenRows();
    // The pension account counts if it began by 31 March, and from 1 April the earlier entity is
    // named. For health the limit lies a month later: 30 April still gives the new entity and 1
    // May the earlier one.
    const struct {
        int row;
        DateTime since;
        const char* name;
    } cases[] = {{0, {2026, 3, 31}, "PENSIÓN FONDO NUEVO"},
                 {0, {2026, 4, 1}, "PENSIÓN FONDO VIEJO"},
                 {1, {2026, 4, 30}, "SALUD VIDA SANA"},
                 {1, {2026, 5, 1}, "SALUD ANTERIOR"}};
    for (const auto& [row, since, name] : cases) {
        database.Execute("UPDATE nm_cuent SET fec_inic = :desde", {since});
        // As a report does when it begins: within one, a contract's accounts are read once.
        ExpireLookUps(data);
        rows.MoveTo(row);
        EXPECT_EQ(Call("CalNomConc", {"QryNmPreno", true}), name);
    }
    // With false as the second argument the concept's name stands alone, without an entity.
    EXPECT_EQ(Call("CalNomConc", {"QryNmPreno", false}), "SALUD");
}

// Within a report a contract's accounts are read once, so the entity must follow the row's contract.
TEST_P(ScriptFunctions, ConceptNamesTheEntityOfEachRowsContract) {
    // Gives Luis an account of his own. Ana has one for contract 2 but none for contract 1, so her
    // first row must show the bare concept.
    Insert("NM_CUENT", "RMT_CUEN, COD_EMPL, NRO_CONT, TIP_ENTI, COD_ENTI, COD_SUCU, FEC_INIC, ANT_ENTI",
           {{4, kLuis, "1", "AFP", 1, 0, DateTime(2020, 1, 1), ""}});
    Add({.code = kPension, .contract = "1"});
    Add({.code = kPension});
    Add({.code = kPension, .employee = kLuis, .contract = "1"});
    OpenRows();
    ExpireLookUps(data);
    QStringList names;
    // The order returns to rows already visited. An account remembered under the wrong key, such
    // as the employee alone, would show in one of the repeats.
    for (const int row : {0, 1, 2, 1, 0, 2}) {
        rows.MoveTo(row);
        names << rows["nro_cont"].AsString().trimmed() + ' ' + Call("CalNomConcTerc", {"QryReportes", true});
    }
    EXPECT_EQ(names.join(u'|'),
              "1 PENSIÓN|2 PENSIÓN FONDO VIEJO|1 PENSIÓN FONDO NUEVO|2 PENSIÓN FONDO VIEJO|1 PENSIÓN|"
              "1 PENSIÓN FONDO NUEVO");
}

TEST_P(ScriptFunctions, ThirdPartyFollowsTheAnswerAndTheFlag) {
    // The trailing blanks belong to the case: this third party is never added to a concept's name,
    // as the expectations for the tax row show.
    Insert("GN_TERCE", "COD_TERC, NOM_TERC", {{5, "VACANTE  "}});
    for (const int code : {kSalary, kTax, kLoan}) Add({.code = code});
    // The number 9001234567 is above 2147483647, so it does not fit a 32-bit integer.
    database.Execute("UPDATE nm_preno SET cod_terc = CASE WHEN cod_conc = 52 THEN 5 ELSE 9001234567 END");
    OpenRows();
    const auto names = [&] {
        QStringList all;
        for (rows.First(); !rows.Eof(); rows.Next()) all << Call("CalNomConcTerc", {"QryNmPreno", false});
        return all.join(u'|');
    };
    EXPECT_EQ(names(), "SUELDO|RETENCIÓN|PRÉSTAMO");
    // The variables are those of the last call, made on the loan's row.
    EXPECT_EQ(Variables("gStTipConc gStRestSaldo"), "E|S");
    catalogue.gBlNomTer = true;
    EXPECT_EQ(names(), "SUELDO - COOPERATIVA|RETENCIÓN|PRÉSTAMO - COOPERATIVA");
    // With this flag the salary loses its third party while the loan keeps it.
    data.gStDigfDian = "S";
    EXPECT_EQ(names(), "SUELDO|RETENCIÓN|PRÉSTAMO - COOPERATIVA");
}

TEST_P(ScriptFunctions, SalaryTakesTheFixedConceptsAsAsked) {
    const DateTime raise(2026, 1, 1);
    // These amounts are what the sums below are made of: 3000150 is the salary of 3000000 plus 100
    // and 50, and 3000157 adds the 7 inserted next.
    database.Execute("UPDATE nm_contr SET con_fij1 = 100, con_fij3 = 50, fec_suel = :alza", {raise});
    Insert("NM_HOCOF", "COD_EMPL, NRO_CONT, FEC_NOVE, VAL_CONC", {{kAna, "2", raise, 7}});
    Add({});
    OpenRows();
    data.gBoAlfabeticoCf = true;
    EXPECT_EQ(Call("CalSueBasi"), "3000000");
    EXPECT_EQ(Call("CalSueBpre"), "3000150");
    reportForms.byIdentification = true;
    EXPECT_EQ(Call("CalSueBasi"), "3000157");

    // The history now replaces the contract's figures: 2000000 + 10 + 20 + 7 = 2000037. The row of
    // 1 April starts after the period and is ignored.
    Insert("NM_HSUEL", "COD_EMPL, NRO_CONT, RMT_HSUE, FEC_NOVE, SUE_BASI, CON_FIJ1, CON_FIJ2",
           {{kAna, "2", 1, raise, 2000000, 10, 20}, {kAna, "2", 2, DateTime(2026, 4, 1), 9000000, 0, 0}});
    EXPECT_EQ(Call("CalSueBasi"), "2000037");
    // The fixed concepts leave the sum, 2000000 + 7 = 2000007, but their variables still hold 10
    // and 20.
    data.gStDigiDesSueldo = "S";
    EXPECT_EQ(Call("CalSueBasi"), "2000007");
    EXPECT_EQ(Variables("gDoConFij1 gDoConFij2 gDoConFij3"), "10|20|0");

    database.Execute(
        "INSERT INTO gn_digif (cod_vari, pai_vari, emp_vari, val_vari) VALUES ('Z0000238', 0, 0, '5')");
    database.Execute("UPDATE nm_parco SET cod_con1 = 11, cod_con2 = 12, cod_con3 = 13");
    // The query was already open, so without this it would go on showing the parameters from
    // before the update.
    data.QryNmParco.Reopen();
    // Prototype 5, named by the flag, holds concept 13, which is the third fixed one. The sum
    // becomes 2000000 + 7 + 50 = 2000057, with the 50 from the contract. Concept 11 is under
    // prototype 6 and adds nothing.
    Insert("NM_PROTO", "COD_PROT, COD_CONC", {{5, 13}, {6, 11}});
    EXPECT_EQ(Call("CalSueBasi"), "2000057");
    EXPECT_EQ(Variables("gDoConFij1 gDoConFij2 gDoConFij3"), "0|0|0");
}

TEST_P(ScriptFunctions, BankListingSumsOneContractUnderItsOwnBank) {
    Insert("NM_ENTID", "COD_ENTI, COD_SUCU, TIP_ENTI, NOM_ENTI",
           {{1, 0, "BAN", "BANCO UNO"}, {1, 5, "BAN", "CHAPINERO"}});
    Insert("NM_CUENT", "COD_EMPL, NRO_CONT, TIP_ENTI, COD_ENTI",
           {{kAna, "1", "BAN", 1}, {kStranger, "2", "COR", 1}});
    // Only Ana's contract 1 has the bank account, so the listing must show 900 earned and 80
    // deducted. The 5000 of her other contract and the 70 of Luis must stay out.
    Add({.amount = 900, .contract = "1"});
    Add({.amount = 5000});
    Add({.code = kLoan, .amount = 80, .contract = "1"});
    Add({.amount = 70, .employee = kLuis, .contract = "1"});
    OpenStatement(data.QryReportesAux, "SELECT * FROM nm_preno ORDER BY cod_empl, cod_conc");
    OpenStatement(
        data.QryNmAux01,
        "SELECT * FROM nm_cuent WHERE cod_enti = 1 AND tip_enti IN ('BAN', 'COR') ORDER BY cod_empl");
    data.QryNmEntid.Reopen({1});
    // The bank listing's branch reckons its selection first.
    database.Execute("UPDATE nm_contr SET for_pago = 'G'");
    OpenStatement(data.QryTemporal,
                  PayReckoning::Over(
                      "SELECT p.cod_empr, p.cod_empl, p.nro_cont,"
                      " SUM(CASE c.tip_conc WHEN 'I' THEN p.val_acum ELSE 0 END) AS VAL_INGR,"
                      " SUM(CASE c.tip_conc WHEN 'E' THEN p.val_acum ELSE 0 END) AS VAL_EGRE FROM nm_preno p"
                      " JOIN nm_conce c ON c.cod_empr = p.cod_empr AND c.cod_conc = p.cod_conc"
                      " GROUP BY p.cod_empr, p.cod_empl, p.nro_cont"));
    // Must come before CalIngreyEgres, which takes its totals from this reckoning.
    catalogue.payments.Take(data.QryTemporal, true);

    EXPECT_EQ(catalogue.ObtenerFuncion("CalIngreyEgres", {}), Variant(true));
    EXPECT_EQ(Call("CalNomEntidad"), "BANCO UNO");
    EXPECT_EQ(Variables("gStNomEmpl gDbTotIngr gDbTotEgre"), "O'HARA ANA|900|80");
    // The next account is the stranger's, of type COR, and no totals exist for it: the call
    // answers false and the names turn into the texts for a missing one.
    data.QryNmAux01.Next();
    EXPECT_EQ(catalogue.ObtenerFuncion("CalIngreyEgres", {}), Variant(false));
    EXPECT_EQ(Call("CalNomEntidad"), "No Existe en la Base de Datos");
    EXPECT_EQ(Variables("gStNomEmpl"), "NO EXISTE EN BASE DE DATOS");

    EXPECT_EQ(Call("CalNomEntid", {1, 0, "BAN"}), "BANCO UNO");
    EXPECT_EQ(Call("CalNomEntid", {1, 5, "BAN"}), "CHAPINERO");
    // An entity asked for by number gives an empty text when its branch does not exist, not a
    // message.
    EXPECT_EQ(Call("CalNomEntid", {1, 6, "BAN"}), "");
}

TEST_P(ScriptFunctions, AccountsBalancesAndPaymentForms) {
    database.Execute("UPDATE nm_contr SET for_pago = 'E'");
    Insert("NM_NOVED", "COD_EMPL, NRO_CONT, COD_CONC, SAL_NOVE", {{kAna, "2", kLoan, 4500}});
    Add({.code = kLoan});
    OpenRows();
    const auto holds = [&](const char* function, const VariantArray& arguments = {}) {
        return catalogue.ObtenerFuncion(function, arguments).AsBoolean();
    };
    EXPECT_FALSE(holds("CalImprCcos"));
    // The contracts are paid by 'E'. This switch does not let them through and gBoEfectivo does.
    data.gBoCheques = true;
    EXPECT_FALSE(holds("CalImprCcos"));
    data.gBoEfectivo = true;
    EXPECT_TRUE(holds("CalImprCcos"));
    EXPECT_TRUE(holds("VerificarEntidad", {"EPS"}));
    // The entity type is compared with its letter case, unlike the names of the functions.
    EXPECT_FALSE(holds("VerificarEntidad", {"eps"}));
    Call("CalNomCPre");
    EXPECT_TRUE(holds("SaldoNovedad"));
    EXPECT_EQ(Variables("gDoSalNove"), "4500");
    EXPECT_EQ(catalogue.ConcFactInte(), kFactor);
}

TEST_P(ScriptFunctions, OrganisationNamesAndWhatTheySayOfAMissingOne) {
    Add({});
    Add({.employee = kStranger, .costCentre = 99});
    // Together with cost centre 99, this leaves the second row without any organisation entry that
    // can be found.
    database.Execute("UPDATE nm_preno SET cod_arbo = NULL, cod_tnom = 99 WHERE cod_empl = 3030");
    // Both queries are filled for one company beforehand, and the functions search in what they
    // hold.
    data.QryNivel.Reopen({kCompany});
    data.QryGnArbol.Reopen({kCompany});
    OpenRows();
    const auto names = [&] {
        return QStringList{Call("CalNomNive", {2, 1}), Call("CalNomArbo"), Call("CalNomCenc"),
                           Call("CalNomCcos"), Call("CalNomTnom")}
            .join(u'|');
    };
    EXPECT_EQ(names(), "TESORERÍA|ACTUAL|VENTAS|VENTAS|MENSUAL");
    rows.Next();
    // The wording differs from function to function, even for the same missing cost centre in
    // CalNomCenc and CalNomCcos. Reports print these texts, so they are compared letter by letter.
    EXPECT_EQ(
        names(),
        "NO ASIGNADO|NO EXISTE EN LA BASE DE DATOS|NO ASIGNADO|NO EXISTE BASE EN BASE DE DATOS|NO EXISTE EN BASE DE DATOS");

    // CalNomCcos11 reads the cost centre from this data set. The current payroll row still has 99,
    // so getting PLANTA for 20 shows which of the two was used.
    SClientDataSet& sums = catalogue.QryNmPreno_Qvt;
    sums.Append();
    sums["COD_EMPR"].SetValue(kCompany);
    sums["COD_CCOS"].SetValue(20);
    sums.Post();
    EXPECT_EQ(Call("CalNomCcos11"), "PLANTA");
}

}  // namespace
}  // namespace zolmar::vexora
