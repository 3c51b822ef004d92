/*
 * Builds the summary workbook by concept or by employee and shows it. ExportarExcel writes the
 * heading and picks a body, whose figures come either from QryReportes, already split by the
 * server, or from the payroll rows in QryNmPreno_Qvt, added up here. Both ways yield Summary
 * lines, which Body writes below the heading while it accumulates the totals that close the sheet.
 */
#include "report_dispatch/workbook/summary_workbook.h"

#include <map>
#include <set>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"
#include "platform/runtime/wait_cursor.h"
#include "report_dispatch/look_ups.h"
#include "report_dispatch/workbook/spreadsheet_application.h"

namespace zolmar::vexora {
namespace {

enum Column { A = 1, B, C, D, E, F };

constexpr int kHeadingLine = 6;

// One concept or employee.
struct Line {
    double code = 0, quantity = 0, earned = 0, deducted = 0;
    int employees = 0;
};
using Lines = std::vector<Line>;

// One line for each code in the field `key`, in the order in which the codes first appear.
class Summary {
public:
    // Keeps the field, not its value: each LineOfRow reads the row the dataset is on, so the
    // dataset must stay open while rows are added.
    explicit Summary(const Field& key) : key_(key) {}

    Line& LineOfRow() {
        const double code = key_.AsFloat();
        // places_ holds indexes because the vector moves its elements as it grows; for the same
        // reason the returned reference is good only until the next call. Codes 10, 20, 10 give
        // places 0 and 1, and the third row finds 0 again.
        const auto [place, isNew] = places_.try_emplace(code, lines.size());
        if (isNew) lines.push_back({.code = code});
        return lines[place->second];
    }

    Lines lines;
    std::set<double> employees;

private:
    const Field& key_;
    std::map<double, size_t> places_;
};

// From rows that the server has already parted into earnings and deductions.
Summary FromReportQuery(SClientDataSet& rows, const char* key) {
    Summary summary(rows[key]);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        Line& line = summary.LineOfRow();
        line.earned += rows["VAL_INGR"].AsFloat();
        line.deducted += rows["VAL_EGRE"].AsFloat();
        // These two columns are optional: without them the line keeps its zeros.
        if (const Field* quantity = rows.FindField("CAN_TIDA")) line.quantity += quantity->AsFloat();
        if (const Field* employees = rows.FindField("NUM_EMPL")) line.employees += employees->AsInteger();
    }
    return summary;
}

Summary FromPayrollRows(TDtmNmPreno& data, SClientDataSet& rows, const char* key) {
    Summary summary(rows[key]);
    std::set<std::pair<double, double>> counted;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!IsWithinReportDates(data, rows)) continue;
        Line& line = summary.LineOfRow();
        const double employee = rows["COD_EMPL"].AsFloat();
        summary.employees.insert(employee);
        // An employee counts once for each line, whatever the number of rows: employee 7 with two
        // rows of concept 10 and employee 8 with one give 2.
        if (counted.emplace(line.code, employee).second) ++line.employees;
        line.quantity += rows["CAN_ACUM"].AsFloat();
        // The type of the rows' own concept, which a line shown under the union's code keeps.
        const QString type = rows["TIP_CONC"].AsString().trimmed();
        // Rows of another type add to the quantity and the employee counts but to neither amount.
        if (type == "I") line.earned += rows["VAL_ACUM"].AsFloat();
        if (type == "E") line.deducted += rows["VAL_ACUM"].AsFloat();
    }
    return summary;
}

// Writes the lines under the heading and then, after a blank one, their totals.
class Body {
public:
    explicit Body(SpreadsheetApplication& sheet) : sheet_(sheet) {}

    void ByConcept(TDtmNmPreno& data, const Lines& lines, int employees, std::optional<int> detailRows) {
        for (const Line& line : lines) {
            const int code = static_cast<int>(line.code);
            Add(line, {code, FactsOfConcept(data, code).name, line.quantity, line.earned, line.deducted,
                       line.employees});
        }
        ++line_;
        Total("TOTAL LIQUIDADOS", C, {employees});
        Total("CONCEPTOS", C, {lines.size()});
        if (detailRows) Total("TOTAL REGISTROS DETALLE", C, {*detailRows});
        // Earnings and deductions stand in D and E here; ByEmployee, which has no quantity, has
        // them in C and D.
        Total("TOTAL GENERAL", D, {earned_, deducted_});
        Total("VALOR NETO", E, {earned_ - deducted_});
    }

    void ByEmployee(TDtmNmPreno& data, const Lines& lines, int concepts) {
        for (const Line& line : lines)
            Add(line, {line.code, EmployeeName(data, line.code).GivenNameFirst(), line.earned, line.deducted,
                       line.earned - line.deducted});
        ++line_;
        Total("TOTAL EMPLEADOS LIQUIDADOS", C, {lines.size()});
        Total("CONCEPTOS", C, {concepts});
        Total("TOTAL NOMINA", C, {earned_, deducted_, earned_ - deducted_});
    }

private:
    void Add(const Line& line, const VariantArray& values) {
        sheet_.SetValues(++line_, A, values);
        earned_ += line.earned;
        deducted_ += line.deducted;
    }

    void Total(const char* label, Column first, const VariantArray& values) {
        sheet_.SetValues(++line_, B, {label});
        sheet_.SetBold(line_, B, B);
        sheet_.SetValues(line_, first, values);
    }

    SpreadsheetApplication& sheet_;
    int line_ = kHeadingLine;
    double earned_ = 0, deducted_ = 0;
};

}  // namespace

void SummaryWorkbook::ExportarExcel() {
    SpreadsheetApplication sheet(data_.application.prompts);
    // In an optional so that the wait cursor can end before Show, which may put a message before
    // the user; a throw in between ends it too.
    std::optional<WaitCursor> waiting(std::in_place);
    Encabezado(sheet);
    if (request_.byConcept && request_.QryNmPreno_Qvt)
        CuerpoReporteConcepto_QVT(sheet);
    else if (request_.byConcept)
        CuerpoReporteConcepto(sheet);
    else if (request_.byEmployee)
        CuerpoReporteEmpleado(sheet);
    waiting.reset();
    sheet.Show();
}

void SummaryWorkbook::Encabezado(SpreadsheetApplication& sheet) {
    sheet.SetBold(1, A, E);
    sheet.SetValues(1, B, {TrimRight(data_.QryEmpresa["NOM_EMPR"].AsString())});
    sheet.SetValues(1, E, {"Nit: " + TrimRight(data_.QryEmpresa["NIT_EMPR"].AsString())});
    sheet.SetValues(2, B, {"REPORTES DE NOMINA"});
    sheet.SetValues(4, B,
                    {"De  " + DateTimeToStr(data_.gFecDesd) + "  Al   " + DateTimeToStr(data_.gfecHast)});
    sheet.SetBold(kHeadingLine, A, F);
    sheet.SetValues(kHeadingLine, A, {"CODIGO"});
    sheet.SetColumnWidth(A, 15);
    if (!request_.byConcept && !request_.byEmployee) return;

    QString table;
    data_.TablaUsada(table);
    const char* subject = request_.byConcept ? " por Concepto " : " por Empleado ";
    sheet.SetValues(3, B, {"Resumen de " + table + subject + request_.title});
    const VariantArray headings =
        request_.byConcept ? VariantArray{"CONCEPTO", "CANTIDAD", "DEVENGADO", "DESCUENTOS", "NRO EMPLEADOS"}
                           : VariantArray{"NOMBRE", "DEVENGADO", "DESCUENTOS", "NETO"};
    sheet.SetValues(kHeadingLine, B, headings);
    for (int column = B; column < B + std::ssize(headings); ++column)
        sheet.SetColumnWidth(column, column == B ? 40 : 18);
}

void SummaryWorkbook::CuerpoReporteConcepto(SpreadsheetApplication& sheet) {
    std::optional<int> detailRows;
    if (request_.gBoMuestraRegQBE) detailRows = data_.QryNmPreno.RecordCount();
    Body(sheet).ByConcept(data_, FromReportQuery(data_.QryReportes, "cod_conc").lines, request_.gInCountEmpl,
                          detailRows);
}

// gInCountEmpl is printed beside CONCEPTOS here, whereas CuerpoReporteConcepto prints the same
// field beside TOTAL LIQUIDADOS.
void SummaryWorkbook::CuerpoReporteEmpleado(SpreadsheetApplication& sheet) {
    Body(sheet).ByEmployee(data_, FromReportQuery(data_.QryReportes, "cod_empl").lines,
                           request_.gInCountEmpl);
}

// Counts the employees from the rows within the report's dates instead of taking gInCountEmpl, and
// passes no number of detail rows, so that total is left out. QryNmPreno_Qvt must not be null,
// which ExportarExcel has checked.
void SummaryWorkbook::CuerpoReporteConcepto_QVT(SpreadsheetApplication& sheet) {
    const Summary summary = FromPayrollRows(data_, *request_.QryNmPreno_Qvt, "COD_CONC");
    Body(sheet).ByConcept(data_, summary.lines, static_cast<int>(summary.employees.size()), std::nullopt);
}

void SummaryWorkbook::CuerpoReporteEmpleado_QVT(SpreadsheetApplication& sheet) {
    const Summary summary = FromPayrollRows(data_, *request_.QryNmPreno_Qvt, "COD_EMPL");
    Body(sheet).ByEmployee(data_, summary.lines, request_.gInCountEmpl);
}

}  // namespace zolmar::vexora
