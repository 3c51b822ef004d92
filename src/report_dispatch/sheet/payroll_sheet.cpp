/*
 * Turns the rows of QryReportes into the sheet's text in one pass. SheetRun gathers consecutive
 * rows of one employee into a block and hands it to SheetLayout when a row of another employee is
 * accepted; the layout calls back into WriteLine with finished lines, which go to the file that
 * WriteFile has open. Rows of one employee parted by another's accepted rows would therefore make
 * separate blocks.
 */
#include "report_dispatch/sheet/payroll_sheet.h"

#include <QCoreApplication>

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
          path_(data.application.paths.Resolve(kPlainSheetPath)) {}

    // A row that fails ends the sheet, which keeps the lines written before it; a file that cannot be
    // written whole keeps the sheet it had.
    void Write() {
        // A row's error is held here so that WriteFile's callback returns normally and the lines
        // so far are kept. It is thrown again outside the try, or it would be turned into
        // SheetNotBegun.
        std::exception_ptr failedRow;
        try {
            WriteFile(path_, [&](QIODevice& file) {
                gArchPlanilla = &file;
                try {
                    WriteRows();
                } catch (const Error&) {
                    failedRow = std::current_exception();
                }
            });
        } catch (const Error& error) {
            throw SheetNotBegun(error.Message());
        }
        if (failedRow) std::rethrow_exception(failedRow);
    }

private:
    void WriteRows() {
        const ScopeExit hide([this] { progress_.hide(); });
        progress_.show();
        progress_.ProgressBar1->setRange(0, rows_.RecordCount());
        progress_.ProgressBar1->setValue(0);
        // After a cancel or a failed row Finish is not reached, so the block being gathered, and a
        // left one still waiting for its neighbour, are not written. With no accepted row at all,
        // Finish writes one block without heading and with zero totals.
        if (ReadRows()) layout_.Finish(block_);
    }

    // False when the user cancels.
    bool ReadRows() {
        for (rows_.First(); !rows_.Eof(); rows_.Next()) {
            const int number = rows_.Position() + 1;
            try {
                AnnounceEmployee();
                // Tested after AnnounceEmployee because the events processed there are what lets a
                // click on cancel arrive.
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
        // An empty optional differs from any code, so the first row counts as a change, even with
        // code 0.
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

    // The writer tells why, once the file is given up.
    void WriteLine(const QString& line) const {
        if (gArchPlanilla->write(ToAnsi(line) + "\r\n") < 0) throw Error("No se pudo escribir " + path_);
    }

    TDtmNmPreno& data_;
    SClientDataSet& rows_;
    TFrmProgress& progress_;
    const QString path_;
    QIODevice* gArchPlanilla = nullptr;
    SheetLayout layout_{[this](const QString& line) { WriteLine(line); }};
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
