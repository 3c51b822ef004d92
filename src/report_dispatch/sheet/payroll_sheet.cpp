#include "report_dispatch/sheet/payroll_sheet.h"

#include <QCoreApplication>
#include <QFile>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/text.h"
#include "report_catalogue/report_catalogue.h"
#include "report_dispatch/dialogs/sheet_progress_dialog.h"
#include "report_dispatch/look_ups.h"
#include "report_dispatch/sheet/sheet_layout.h"

namespace zolmar::vexora {
namespace {

class SheetRun {
public:
    SheetRun(TDtmNmPreno& data, TFrmProgress& progress)
        : data_(data),
          rows_(data.QryReportes),
          progress_(progress),
          gArchPlanilla(data.application.paths.Resolve(kPlainSheetPath)) {}

    void Write() {
        EmptyFile();
        Require(gArchPlanilla.open(QIODevice::WriteOnly));
        const ScopeExit hide([this] { progress_.hide(); });
        progress_.show();
        progress_.ProgressBar1->setRange(0, rows_.RecordCount());
        progress_.ProgressBar1->setValue(0);
        if (ReadRows()) layout_.Finish(block_);
        Require(gArchPlanilla.flush());
    }

private:
    void EmptyFile() const try {
        WriteFile(gArchPlanilla.fileName(), QByteArray());
    } catch (const Error& error) {
        throw SheetNotBegun(error.Message());
    }

    // False when the user cancels.
    bool ReadRows() {
        for (rows_.First(); !rows_.Eof(); rows_.Next()) {
            const int number = rows_.Position() + 1;
            try {
                AnnounceEmployee();
                if (progress_.gBoCancel) return false;
                if (IsWithinReportDates(data_, rows_)) AddRow();
            } catch (const std::exception& error) {
                throw Error(QString::number(number) + ". " + MessageOf(error));
            }
            progress_.ProgressBar1->setValue(number);
        }
        return true;
    }

    void AnnounceEmployee() {
        if (const double code = rows_["cod_empl"].AsFloat(); code != rowEmployee_) {
            rowEmployee_ = code;
            name_ = EmployeeName(data_, code);
            progress_.lblSubmensaje->setText("Empleado: (" + FormatNumber(u"%2.2n", code) + ") " +
                                             name_.GivenNameFirst());
        }
        QCoreApplication::processEvents();
    }

    void AddRow() {
        if (rowEmployee_ != blockEmployee_) StartBlock();
        const ConceptFacts facts = FactsOfConcept(data_, rows_["cod_conc"].AsInteger());
        (facts.type == "I" ? block_.lArrDeve : block_.lArrDedu)
            .push_back({facts.name, rows_["val_acum"].AsFloat()});
    }

    void StartBlock() {
        if (blockEmployee_) layout_.Add(block_);
        blockEmployee_ = rowEmployee_;
        block_ = {};
        block_.heading << FloatToStr(*rowEmployee_) + u' ' + name_.SurnameFirst()
                       << data_.paySlip.BuscarCargo(rows_["cod_empr"].AsInteger(), *rowEmployee_,
                                                    rows_["nro_cont"].AsString());
    }

    void Require(bool done) const {
        if (!done)
            throw Error("No se pudo escribir " + gArchPlanilla.fileName() + ": " +
                        gArchPlanilla.errorString());
    }

    TDtmNmPreno& data_;
    SClientDataSet& rows_;
    TFrmProgress& progress_;
    QFile gArchPlanilla;
    SheetLayout layout_{
        [this](const QString& line) { Require(gArchPlanilla.write(ToAnsi(line) + "\r\n") >= 0); }};
    // They differ while rows outside the report's dates go by.
    std::optional<double> rowEmployee_, blockEmployee_;
    PersonName name_;
    SheetBlock block_;
};

}  // namespace

void ReportePlanilla(TDtmNmPreno& data, TFrmProgress& progress) {
    SheetRun(data, progress).Write();
}

}  // namespace zolmar::vexora
