// The report catalogue over the small company of PayrollFixture, with stand-ins for the forms.
#pragma once

#include "payroll_data/payroll_fixture.h"
#include "report_catalogue/report_catalogue.h"

namespace zolmar::vexora {

struct FakeReportForms : CatalogueScreen, CatalogueOptions, SlipMessage {
    bool storedCode = false, detailedCaptions = false, byIdentification = false;
    int handOvers = 0;

    QString CodUsua() const override { return "ADMIN"; }
    QString NombProg() const override { return "SNMPRENO"; }
    int TotRegistros() const override { return 321; }
    bool ShowsStoredEmployeeCode() const override { return storedCode; }
    bool DetailsSalaryCaptions() const override { return detailedCaptions; }
    void XnAsignarRptPreview(ReportEngine&) override { ++handOvers; }
    bool ListsByIdentification() const override { return byIdentification; }
    bool SlipOmitsSalary() const override { return false; }
    bool SlipGroupsConcepts() const override { return false; }
    bool ExcludesPrototype() const override { return false; }
    bool BankNetByEmployee() const override { return false; }
    bool OrdersByPeriod() const override { return false; }
    void ShowPaper(const QString&, const QString&) override {}
    QString MessageText() const override { return "Felices fiestas"; }
};

class CatalogueFixture : public PayrollFixture {
protected:
    // Has payroll rows, but is in no other table.
    static constexpr double kStranger = 3030;

    CatalogueFixture() {
        catalogue.Connect(static_cast<CatalogueScreen&>(reportForms));
        catalogue.Connect(static_cast<CatalogueOptions&>(reportForms));
        catalogue.Connect(static_cast<SlipMessage&>(reportForms));
        catalogue.gDtFecInic = data.gFecDesd;
        catalogue.gDtFecFina = data.gfecHast;
        catalogue.gStTabla = "nm_preno";
    }

    // As the dispatcher does it: the statement is kept before it is ordered.
    void OpenRows(const QString& columns = "nm_preno.*, fec_acum AS fec_hast", const QString& grouping = {}) {
        const QString statement = "SELECT " + columns +
                                  " FROM nm_preno WHERE nm_preno.cod_empr = :P_COD_EMPR" +
                                  " AND fec_acum BETWEEN :PFECDESD AND :PFECHAST " + grouping;
        data.QryReporteSustituto.SetCommandText(statement);
        OpenStatement(data.QryReportes, statement + " ORDER BY cod_empl, cod_conc",
                      {{"P_COD_EMPR", kCompany}, {"PFECDESD", data.gFecDesd}, {"PFECHAST", data.gfecHast}});
    }

    // The text of a result without the padding that one engine gives to fixed-width columns.
    QString Call(const QString& function, const VariantArray& arguments = {}) {
        return catalogue.ObtenerFuncion(function, arguments).AsString().trimmed();
    }

    Variant Variable(const QString& name) {
        Variant value = "untouched";
        catalogue.ObtenerVariable(name, value);
        return value;
    }

    // Those of the names, parted by blanks, joined by "|".
    QString Variables(const QString& names) {
        QStringList texts;
        for (const QString& name : names.split(u' ')) texts << Variable(name).AsString().trimmed();
        return texts.join(u'|');
    }

    FakeReportForms reportForms;
    TDtmRfpre catalogue{data};
    SClientDataSet& rows = data.QryReportes;
};

}  // namespace zolmar::vexora
