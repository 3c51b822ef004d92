#include "report_catalogue/catalogue_fixture.h"

namespace zolmar::vexora {
namespace {

using ReportVariables = CatalogueFixture;
ON_BOTH_ENGINES(ReportVariables);

TEST_P(ReportVariables, NamesMatchExactlyAndSomeBelongToOneHandler) {
    EXPECT_EQ(Variable("gSmPaiEmpr"), Variant(5));
    EXPECT_EQ(Variables("gsmpaiempr gInRegPreno"), "untouched|untouched");
    const auto askedBy = [](const Report& report, const QString& name) {
        Variant value;
        report.OnGetValue(name, value);
        return value;
    };
    EXPECT_EQ(askedBy(catalogue.frxRptRep02, "gInRegPreno"), Variant(321));
    EXPECT_TRUE(askedBy(catalogue.frxRptRpren, "gInRegPreno").IsEmpty());

    catalogue.gDtFecInic = {};
    EXPECT_EQ(askedBy(catalogue.frxRptRep10, "gDtFecInic"), Variant(DateTime(2026, 3, 1)));
    EXPECT_EQ(askedBy(catalogue.frxRptRep10, "gStDirArchivo"),
              Variant(home.filePath("Tolh/nm/wrk/Planilla.txt")));
}

TEST_P(ReportVariables, LookUpsFollowTheRow) {
    database.Execute("UPDATE nm_contr SET fec_ingr = :ingreso", {DateTime(2019, 7, 4)});
    database.Execute("UPDATE nm_cuent SET nro_cuen = tip_enti");
    Insert("GN_INFSC", "COD_SECC, NIT_SECC", {{"10", "800-1"}});
    Add({});
    Add({.employee = kStranger});
    OpenRows();
    catalogue.gStNroNit = "900-9";
    data.gBoDigiMarvosta = true;
    const auto slip = [&] {
        data.paySlip.AbrirQuerysDesprendible();
        Call("CalDatosPrinc");
        return Variables("gDtFecIngr gDtFecAnti gStNroAfiliacion gStNroNit");
    };
    EXPECT_EQ(slip(), "04/07/2019||EPS|800-1");
    rows.Next();
    EXPECT_EQ(slip(), "|||900-9");

    catalogue.gStTipDocu = "V";
    catalogue.gStRelEmpl = "PA77";
    reportForms.storedCode = true;
    EXPECT_EQ(Variables("gStCodEmpl"), "3030");
}

TEST_P(ReportVariables, SalaryCaptionsFollowTheContractsTerms) {
    Add({});
    OpenRows();
    const QString captions = "gStLblSueBasiTot gStLabelSueldo";
    EXPECT_EQ(Variables(captions), "Sueldo Básico Total|Sueldo Básico");
    reportForms.detailedCaptions = true;

    Insert("NM_HGPRO", "COD_EMPL, NRO_CONT, FEC_INIC", {{kAna, "2", DateTime(2026, 1, 1)}});
    Insert("BI_HVINT", "COD_EMPL, NRO_CONT, FEC_NOVE, TIP_CONT", {{kAna, "2", DateTime(2026, 1, 1), "U"}});
    const std::pair<const char*, const char*> steps[] = {
        {"nm_contr SET tip_cont = 'S'", "Apoyo de Sostenimiento Total|Salario Básico"},
        {"nm_hgpro SET tip_sala = 'F'", "Apoyo de Sostenimiento Total|Apoyo de Sostenimiento"},
        {"nm_contr SET tip_cont = 'a', tip_sala = 'i'", "untouched|Salario Básico"},
        {"nm_contr SET tip_remu = 'H', tip_sala = 'I'", "Salario Integral Total|Salario por Horas"},
        {"bi_hvint SET tip_sala = 'F'", "Salario Integral Total|Apoyo de Sostenimiento"},
        {"nm_hgpro SET tip_sala = 'I'", "Salario Integral Total|Salario Integral"},
    };
    for (const auto& [change, expected] : steps) {
        database.Execute(QString("UPDATE ") + change);
        data.QryNmContr.Reopen();
        EXPECT_EQ(Variables(captions), expected) << change;
    }
}

}  // namespace
}  // namespace zolmar::vexora
