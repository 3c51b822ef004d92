// Every report box of the options form, on each payroll table: its title and its chief total.
#include "end_to_end/printing_fixture.h"
#include "report_dispatch/dialogs/cheque_dialog.h"

namespace zolmar::vexora {
namespace {

// Prints one report per entry of a table of cases and looks for two strings in the text that comes
// back. The expected totals are computed from the payroll that is open, so the same table serves
// the three payrolls and no amount is written down by hand.
struct EveryReport : PrintingTest {
    struct Case {
        QString report;
        QStringList boxes;
        QString title;  // "%" stands for the table's name
        // Held as text because it can be an amount, which goes through Shown(), or a plain number
        // taken from the sample.
        QString total;
        // Empty in the cases that need nothing beyond their ticked boxes.
        Choices choose;
    };

    // To be called after Open(): Total() is not told which payroll to add up, so the figures are
    // those of whichever one the fixture has open.
    std::vector<Case> Cases() {
        const auto netOf = [&](int employee) {
            return Shown(Total(QString("p.cod_empl = %1").arg(employee)).Net());
        };
        // What the deposits into those accounts add up to.
        const auto banked = [&](const QString& kinds) {
            // The account is tested with EXISTS and not joined, so a contract with two accounts
            // that match still adds its net once. The argument is an SQL condition on the account,
            // a.
            return Shown(
                Total("k.for_pago = 'G' AND EXISTS (SELECT 1 FROM nm_cuent a WHERE a.cod_empr = p.cod_empr"
                      " AND a.cod_empl = p.cod_empl AND a.nro_cont = p.nro_cont AND " +
                      kinds + ")")
                    .Net());
        };
        const Pay all = Total();
        // The manager's net serves the reports that are checked by one employee's figure; the
        // other serves the cheques and the listing of employees without a bank account.
        const QString net = Shown(all.Net()), manager = netOf(sample::kManager),
                      cheque = netOf(sample::kWithoutAccount);
        const QString unpaid = QString::number(sample::kWithoutPayroll);
        const QStringList everyForm{"ChckBxCheques", "ChckBxEfectivo", "ChckBxConsigna",
                                    "ChckBxDesprendible"};
        // These three run a selector's query without setting criteria, for reports that go by what
        // that selector holds: names for the alphabetical list, positions for the summaries by
        // position, contracts for the unsettled employees.
        const Choices names = [](TFrmRep& form) { form.ZSDBQbe1->Zquery(); };
        const Choices positions = [](TFrmRep& form) { form.ZSDBQbe3->Zquery(); };
        const Choices contracts = [](TFrmRep& form) { form.ZSDBQbe4->Zquery(); };
        // The cheque dialog comes up only while the report is being made, so what has to be done
        // in it is left with WhenShown() beforehand.
        const Choices cheques = [this](TFrmRep&) {
            WhenShown("FrmCheques", [](QDialog& dialog) {
                auto& form = dynamic_cast<TFrmCheques&>(dialog);
                form.ChckBxCheques->setChecked(true);
                // Day first: the cheques must show this date as 5 4 2026 or 5 4 26, the titles
                // looked for in the two cases of frxRptRep22.
                form.EdtPago->setText("05/04/2026");
                form.EdtCheque->setText("1");
                form.accept();
            });
        };
        // Where the net is not the figure to look for, frxRptRprco is checked by earnings plus
        // deductions, and frxRptRep05 and frxRptRep34 by earnings alone. The two cheque layouts
        // share a report name and differ in the year: "5 4 26" does not occur inside "5 4 2026",
        // so neither can pass for the other.
        return {
            {"frxRptRpren", {"ChckBxListados1"}, "Listado de % x Identificación", net},
            {"frxRptRpreA", {"ChckBxAlfabetico"}, "Listado Alfabetico de Nómina de %", net, names},
            {"frxRptRjerar", {"ChkJerarquico"}, "Listado % Jerarquico", net},
            {"frxRptRep01", {"ChckBxListados2"}, "Informe de % de Empleados", manager},
            {"frxRptRep26", {"ChckBxListados8"}, "Informe de % de empleados", manager},
            {"frxRptRep16", {"ChckBxListados3"}, "Reporte Centro Costo / Ordenamiento x", net},
            {"frxRptRep10", {"ChckBxListados4"}, "VALOR NETO PAGO", manager},
            {"frxRptRep15", {"ChckBxListados5"}, "Planilla De Nomina Formato 2 %", manager},
            {"frxRptRprco",
             {"ChckBxListados6"},
             "Informe de % Concepto/Empleado",
             Shown(all.earnings + all.deductions)},
            {"frxRptRep34",
             {"ChckBxListados10"},
             "Informe de % - Pago por periodos",
             Shown(Total(QString("p.cod_empl = %1").arg(sample::kManager)).earnings)},
            {"frxRptRep03", {"ChckBxListados7"}, "Comprobante de Nómina No", manager},
            {"frxRptRep18", {"ChckBxControl3"}, "Desprendibles de Nomina", manager},
            {"frxRptRep27", {"ChckBxControl6"}, "Desprendibles de Nomina", manager},
            {"frxRptRep36", {"ChbDespHonduras"}, "Comprobante de Pago", manager},
            {"frxRptRep11", {"ChckBxResumen01"}, "Informe de % Centro Costo/Concepto", net},
            {"frxRptRep17", {"ChckBxResumen02"}, "Informe de % Concepto/Centro Costo", net},
            {"frxRptRep02", {"ChckBxResumen03"}, "Resumen de % X Concepto", net},
            {"frxRptRep20", {"ChckBxResumen04"}, "Reporte de % Clase Nómina/Centro Costo", net},
            {"frxRptRep21", {"ChckBxResumen05"}, "Reporte de % Cargo/Concepto", net, positions},
            {"frxRptRep23", {"ChckBxResumen06"}, "Resumen de % X Empleado", net},
            {"frxRptRep25", {"ChckBxResumen07"}, "Reporte de % Cargo/Concepto", net, positions},
            {"FrxRptRep04", {"ChckBxColumnares1"}, "Informe de % Centro Costo X Empleado", net},
            {"frxRptRep05",
             {"ChckBxColumnares2"},
             "Informe de Devengados de % X Empleado",
             Shown(all.earnings)},
            {"frxRptRep07", {"ChckBxColumnares3"}, "ACUMULADOS X MES/EMPLEADO/CONCEPTO %", net},
            {"frxRptRep12",
             {"ChckBxEmplSinLiqu"},
             "Empleados Sin Liquidar en Selección %",
             unpaid,
             contracts},
            {"frxRptRep35",
             {"ChckBxEmplSinLiquCC"},
             "Informe de % - Empleados Sin Liquidar",
             unpaid,
             contracts},
            {"frxRptRep06", QStringList{"ChckBxControl2"} + everyForm, "LISTADO DE EMPLEADO/FORMA DE PAGO %",
             net},
            {"frxRptRep24", QStringList{"ChckBxControl5"} + everyForm,
             "LISTADO DE CENTRO DE COSTO/ EMPLEADO/ FORMA DE PAGO %", net},
            {"frxRptRep19",
             {"ChckBxControl4", "ChBCuenBan"},
             "Listado de Empledo Sin Cuenta Bancaria %",
             cheque},
            {"frxRptRep29",
             {"ChckBxControl4", "ChBDcuen"},
             "LISTADO DE EMPLEADO SIN CUENTA %",
             QString::number(sample::kWithoutAccount)},
            {"frxRptRep30",
             {"ChckBxControl7"},
             "CON MAS DE UN CONTRATO",
             QString::number(sample::kTwoContracts)},
            {"frxRptRep31",
             {"ChckBxControl8"},
             "Listado de Terceros sin Registro en GN_TERCE",
             QString::number(sample::kMissingThirdParty)},
            {"frxRptRep32", {"ChckBxControl9"}, "Informe de % - Pagos más altos", manager},
            {"frxRptRep33",
             {"ChckBxControl10"},
             "Informe de % - Neto a pagar",
             banked("a.tip_enti = 'BAN' AND a.cod_enti = 1")},
            {"frxRptRep09",
             {"ChckBxEntidades"},
             "LISTADO NOMINA PARA BANCOS %",
             banked("a.tip_enti IN ('BAN', 'COR')")},
            {"frxRptRep22", {"ChckBxChequesA"}, "5 4 2026", cheque, cheques},
            {"frxRptRep22", {"ChckBxChequesB"}, "5 4 26", cheque, cheques},
        };
    }

    // Line breaks and runs of blanks become single blanks through simplified(), so a title that
    // wraps is still found. A missing string is a non-fatal failure, and the remaining reports are
    // still printed.
    void ExpectAll(const Payroll& chosen, const QString& tableName) {
        Open(chosen);
        // Not const, because the title is filled in below, in place. The loop keeps the vector
        // returned by Cases() alive until it ends.
        for (Case& each : Cases()) {
            const QString text = Print(each.report, each.boxes, each.choose).simplified();
            // With "Prenomina", "Listado de % x Identificación" becomes "Listado de Prenomina x
            // Identificación"; a title without "%" is looked for as it stands.
            for (const QString& expected : {each.title.replace(u'%', tableName), each.total})
                EXPECT_TRUE(text.contains(expected))
                    << (each.report + " lacks " + expected + ": " + text.left(400)).toStdString();
        }
    }
};
ON_BOTH_ENGINES(EveryReport);

TEST_P(EveryReport, OfThePreRun) {
    ExpectAll({}, "Prenomina");
}

TEST_P(EveryReport, OfTheAccumulatedPayroll) {
    ExpectAll(kAccumulated, "Acumulados");
}

// This name ends in the accumulated payroll's, so it is the words before it that tell the two
// apart: "Informe de Acumulados" does not occur in "Informe de Historico Acumulados".
TEST_P(EveryReport, OfTheHistory) {
    ExpectAll(kHistory, "Historico Acumulados");
}

}  // namespace
}  // namespace zolmar::vexora
