/*
 * Builds one small company in the test database and connects the payroll data module to it. The
 * constructor writes the organisation, the payroll rules and the staff first, because the datasets
 * that it opens afterwards read those rows. A test then adds its own movement rows with Add and
 * loads them with ShowTable or OpenReport. All these writes go through Insert, which puts the same
 * company code in front of each row, and Count and the two opening methods select by that code
 * again.
 */
#include "payroll_data/payroll_fixture.h"

namespace zolmar::vexora {

PayrollFixture::PayrollFixture() {
    FillOrganisation();
    FillPayrollRules();
    FillStaff();

    application.Tag = kCompany;
    data.Connect(forms, trees);
    data.Connect(forms);
    for (SClientDataSet* list : {&data.QryEmpresa, &data.QryNmPerio, &data.QryNmParco})
        list->Reopen({kCompany});
    trees.AbrirArbol(*connection, kCompany, "BI");
    // The working dates span March 2026, the month of the unblocked period that FillPayrollRules
    // writes for group 9.
    data.gFecDesd = {2026, 3, 1};
    data.gfecHast = kPayDay;
}

void PayrollFixture::FillOrganisation() {
    Insert("GN_EMPRE", "NOM_EMPR, PAI_EMPR, COD_DIFL", {{"PRUEBAS", 5, 7}});
    Insert("GN_CCOST", "COD_CCOS, NOM_CCOS", {{10, "VENTAS"}, {20, "PLANTA"}});
    Insert("NM_CENTP", "COD_CENP, NOM_CENP", {{3, "BOGOTÁ"}});
    Insert("NM_TNOMI", "COD_TNOM, NOM_TNOM", {{4, "MENSUAL"}});
    Insert("AC_NIVEL", "COD_NIVE, NOM_NIVE", {{"P", "PROFESIONAL"}});
    // AUX names level "ZZ", which AC_NIVEL doesn't hold, so a lookup that goes on from the post to
    // its level comes up empty.
    Insert("BI_CARGO", "COD_CARG, NOM_CARG, COD_NIVE",
           {{"ANA001", "ANALISTA", "P"}, {"AUX", "AUXILIAR", "ZZ"}});
    // The code is beyond the range of a 32-bit int, hence the double.
    Insert("GN_TERCE", "COD_TERC, NOM_TERC", {{9001234567.0, "COOPERATIVA"}});
    Insert("GN_ARBOL", "COD_ARBO, IDE_ARBO, NOM_ARBO, CAN_NIVE, CAP_FIJA",
           {{1, "BI", "ACTUAL", 2, "S"}, {2, "BI", "ANTIGUO", 3, "N"}});
    Insert("GN_NIVEL", "COD_ARBO, IDE_ARBO, NUM_NIVE, COD_NIVE, IDE_NIVE, NOM_NIVE",
           {{1, "BI", 1, 1, 1, "GERENCIA"},
            {1, "BI", 2, 1, 2, "TESORERÍA"},
            {1, "BI", 2, 2, 3, "COMPRAS"},
            {2, "BI", 1, 1, 4, "JUNTA"}});
    // RMT_ANTE links a node to the one above it: node 102 is level 2, code 2 (COMPRAS), under 100
    // (GERENCIA). A root is marked in two ways, by 0 for node 100 and by its own number for node
    // 200, so a walk upwards has to end at either.
    Insert("GN_ANIVE", "COD_ARBO, IDE_ARBO, NUM_NIVE, COD_NIVE, IDE_NIVE, RMT_ANIV, RMT_ANTE",
           {{1, "BI", 1, 1, 1, 100, 0},
            {1, "BI", 2, 1, 2, 101, 100},
            {1, "BI", 2, 2, 3, 102, 100},
            {2, "BI", 1, 1, 4, 200, 200}});
}

void PayrollFixture::FillPayrollRules() {
    // FACTOR accumulates under INTEGRAL, the others under their own code.
    Insert("NM_CONCE", "COD_CONC, NOM_CONC, TIP_CONC, RES_SALD, COD_ACUM",
           {{kSalary, "SUELDO", "I", "N", kSalary},
            {kIntegral, "INTEGRAL", "I", "N", kIntegral},
            {kFactor, "FACTOR", "I", "N", kIntegral},
            {kPension, "PENSIÓN", "E", "N", kPension},
            {kHealth, "SALUD", "E", "N", kHealth},
            {kTax, "RETENCIÓN", "E", "N", kTax},
            {kLoan, "PRÉSTAMO", "E", "S", kLoan}});
    Insert("NM_PARCO", "COD_SUEL, COD_INTE, COD_PENS, COD_SALU, COD_RETE",
           {{kSalary, kIntegral, kPension, kHealth, kTax}});
    Insert("NM_GPROT", "COD_GPRO, NOM_GPRO, COD_PARE", {{8, "PLANTA FIJA", 9}});
    // Contracts point to prototype group 8, and that to period group 9. The row of group 0 covers
    // the same March days but is blocked and numbered 99, so a lookup that ignored the group would
    // show up at once.
    Insert("NM_PERIO", "COD_PARE, FEC_DESD, FEC_HAST, NUM_PERI, NUM_MESE, BLO_NOVE",
           {{0, DateTime(2026, 3, 1), kPayDay, 99, 3, "S"},
            {9, DateTime(2026, 2, 1), DateTime(2026, 2, 28), 4, 2, "S"},
            {9, DateTime(2026, 3, 1), kPayDay, 6, 3, "N"}});
    // Code 1 is both a pension fund and a health entity, so a lookup needs the type as well as the
    // code.
    Insert("NM_ENTID", "COD_ENTI, COD_SUCU, TIP_ENTI, NOM_ENTI",
           {{1, 0, "AFP", "FONDO NUEVO"}, {2, 0, "AFP", "FONDO VIEJO"}, {1, 0, "EPS", "VIDA SANA"}});
}

void PayrollFixture::FillStaff() {
    Insert("BI_EMPLE", "COD_EMPL, NOM_EMPL, APE_EMPL, COD_INTE",
           {{kAna, "ANA", "O'HARA", "A1"}, {kLuis, "LUIS", "MUÑOZ", "L2"}});
    // Ana's two contracts differ in salary type, cost centre and node, which tells a test which of
    // them a row was filled from.
    Insert("NM_CONTR",
           "COD_EMPL, NRO_CONT, IND_ACTI, SUE_BASI, COD_CARG, COD_CCOS, COD_CENP, COD_TNOM, COD_GPRO, "
           "TIP_SALA, COD_ARBO, IDE_ARBO, COD_NIV1, COD_NIV2, RMT_NIVE",
           {{kAna, "1", "I", 900000, "NADA00", 20, 3, 4, 8, "V", 1, "BI", 1, 1, 101},
            {kAna, "2", "A", 3000000, "ANA001", 10, 3, 4, 8, "F", 1, "BI", 1, 2, 102},
            {kLuis, "1", "R", 1500000, "AUX", 20, 3, 4, 8, "F", 1, "BI", 1, 1, 101}});
    Insert("NM_CUENT", "RMT_CUEN, COD_EMPL, NRO_CONT, TIP_ENTI, COD_ENTI, COD_SUCU, FEC_INIC, ANT_ENTI",
           {{1, kAna, "2", "AFP", 1, 0, DateTime(2026, 4, 1), "2"},
            {2, kAna, "2", "EPS", 1, 0, DateTime(2020, 1, 1), "9"},
            {3, kAna, "2", "BAN", 7, 1, DateTime(2020, 1, 1), ""}});
}

void PayrollFixture::Insert(const QString& table, const QString& columns,
                            const std::vector<VariantArray>& rows) {
    for (const VariantArray& row : rows) {
        // For two values the markers become "70, :V0, :V1". The company is part of the text, so
        // the caller's columns must leave out COD_EMPR and follow the order of the values.
        QString markers = QString::number(kCompany);
        for (std::size_t at = 0; at < row.size(); ++at) markers += ", :V" + QString::number(at);
        database.Execute("INSERT INTO " + table + " (COD_EMPR, " + columns + ") VALUES (" + markers + ")",
                         row);
    }
}

// Writes past the module's rules, so a test can have rows that typing would refuse, such as one in
// a blocked period or of employee 9999. ROW_GUID takes the count before the insert: "row0", then
// "row1".
void PayrollFixture::Add(const Row& row) {
    Insert(
        row.table,
        "COD_EMPL, NRO_CONT, COD_CONC, COD_ACUM, SEC_CONC, FEC_ACUM, FEC_INIC, FEC_FINA, VAL_ACUM, VAL_REAL, "
        "VAL_TOTA, COD_CCOS, OBS_ERVA, CAN_ACUM, RMT_NOMI, TIP_NOMI, COD_TNOM, COD_CENP, PER_ACUM, MES_ACUM, "
        "NUM_DIAR, COD_ARBO, IDE_ARBO, RMT_NIVE, ACT_USUA, ACT_HORA, ACT_ESTA, ROW_GUID",
        {{row.employee,
          row.contract,
          row.code,
          row.code,
          row.sequence,
          row.date,
          row.date,
          row.date,
          row.amount,
          row.amount,
          row.total,
          row.costCentre,
          row.remark,
          2,
          1,
          "N",
          4,
          3,
          1,
          1,
          30,
          1,
          "BI",
          102,
          "RUN",
          row.date,
          "A",
          "row" + QString::number(Count(row.table))}});
}

int PayrollFixture::Count(const QString& table) {
    return database.Value(QString("SELECT COUNT(*) FROM %1 WHERE COD_EMPR = %2").arg(table).arg(kCompany))
        .AsInteger();
}

// The screen's index, the table letter and the main table change together with the statement, so
// that edits go to the table whose rows are shown.
void PayrollFixture::ShowTable(int index) {
    const PayrollTable& table = TableOfIndex(forms.tableIndex = index);
    data.gTablaUsadaA = table.letter;
    payroll.SMainTable = table.name;
    OpenStatement(
        payroll,
        ScreenStatement(table.name) + "WHERE N.COD_EMPR = :C ORDER BY N.COD_EMPL, N.COD_CONC, N.SEC_CONC",
        {{"C", kCompany}});
}

void PayrollFixture::OpenReport(double employee, const QString& contract) {
    OpenStatement(
        data.QryReportes,
        "SELECT COD_EMPR, COD_EMPL, NRO_CONT FROM NM_CONTR WHERE COD_EMPR = :C AND COD_EMPL = :E AND NRO_CONT = :N",
        {{"C", kCompany}, {"E", employee}, {"N", contract}});
}

}  // namespace zolmar::vexora
