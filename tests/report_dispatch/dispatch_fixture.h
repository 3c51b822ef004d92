// The module with every report replaced by a blank one, so that a test sees what the dispatcher
// hands over, at the moment when it does.
#pragma once

#include <numeric>

#include "report_dispatch/dialogs/cheque_dialog.h"
#include "report_dispatch/options/options_form.h"
#include "support/module_fixture.h"

namespace zolmar::vexora {

struct DispatchTest : ModuleTest {
    void Start(int company = sample::kMainCompany, const QString& table = "P") {
        LogIn(sample::kAdministratorUser, company);
        Load(table + " ZNmPreno Nomina");
        Filter({});
        for (const Report& report : Catalogue().Reports()) Watch(Catalogue().ReportNamed(report.Name));
        Options().show();
        QCoreApplication::processEvents();
        Options().RdGrpSalida->SetItemIndex(TFrmRep::kPrintItem);
        SetDates("01/03/2026", "31/03/2026");
    }

    void Watch(Report& report) {
        // The comparative's columns are set up before its output, so it needs its layout.
        if (report.Name != "frxRptRep07") report.Definition = {.script = ScriptOf<ReportScript>()};
        report.Definition.showsProgress = false;
        report.Definition.script = [this, name = report.Name, script = report.Definition.script] {
            outputs << name;
            if (atOutput) atOutput();
            return script();
        };
    }

    TFrmRep& Options() { return Form().Reports().FrmRep(); }
    TDtmRfpre& Catalogue() { return *module->DtmRfpre; }

    void SetDates(const QString& first, const QString& last) {
        Options().Edit2->setText(first);
        Options().Edit3->setText(last);
    }
    // Leaves only these report boxes ticked, and ticks the option boxes among them.
    void Tick(const QStringList& boxes) {
        for (QCheckBox* box : Options().gArrCheckBox) box->setChecked(false);
        for (const QString& box : boxes) Find<QCheckBox>(Options(), box).setChecked(true);
    }
    // The reports that "Aceptar" produces.
    QStringList Accept() {
        outputs.clear();
        Options().SpBReporte->click();
        return outputs;
    }
    void WillPayByCheque() {
        WhenShown("FrmCheques", [this](QDialog& dialog) {
            module->FrmCheques->EdtPago->setText("31/03/2026");
            module->FrmCheques->EdtCheque->setText("501");
            module->FrmCheques->ChckBxCheques->setChecked(true);
            dialog.accept();
        });
    }

    static std::vector<double> Column(SClientDataSet& rows, const QString& name) {
        std::vector<double> values;
        for (int row = 0; row < rows.RecordCount(); ++row)
            values.push_back(rows.ValueAt(row, rows[name]).AsFloat());
        return values;
    }
    static double Total(SClientDataSet& rows, const QString& name) {
        const std::vector<double> values = Column(rows, name);
        return std::accumulate(values.begin(), values.end(), 0.0);
    }

    QStringList outputs;
    std::function<void()> atOutput;
};

}  // namespace zolmar::vexora
