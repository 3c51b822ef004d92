/*
 * Turns the open report query, one row per employee, concept and month, into one line per employee
 * and concept with a column for each month. LlenarCdsRep07 checks the range, captions the columns
 * and runs ComparativeFill, which adds up adjacent rows and posts each finished line to CdsRep07.
 * The running totals of earnings and deductions build up in the catalogue meanwhile.
 * ComparativeRows and the fill both name their fields through OfColumn, so the two must keep the
 * same prefixes.
 */
#include "report_catalogue/six_month_comparative.h"

#include <QCoreApplication>

#include "payroll_data/datasets/definitions.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/wait_cursor.h"
#include "report_catalogue/functions/concept_names.h"
#include "report_catalogue/functions/employee_names.h"

namespace zolmar::vexora {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kRowsBetweenRepaints = 500;

// Columns count from 0 here, and from 1 in the names of fields and views.
QString OfColumn(const char* prefix, int column) {
    return prefix + QString::number(column + 1);
}

// Sets all six columns each time, because the layout keeps what the last run left: with 4 months,
// columns 5 and 6 are hidden, and a later run of 6 shows them again.
void CaptionColumns(ReportLayout& layout, DateTime start, int months) {
    for (int column = 0; column < kComparativeMonths; ++column) {
        // addMonths shortens the day where it must, so a start on 31 January gives February next
        // and skips no month.
        const QDate month = start.Date().addMonths(column);
        layout.ViewNamed(OfColumn("MmoLblMes", column)).text = NombreMesConAno(month.month(), month.year());
        for (const char* view : {"MmoLblMes", "MmoValMes", "MmoTotIng", "MmoTotEgr", "MmoTotNet"})
            layout.ViewNamed(OfColumn(view, column)).visible = column < months;
    }
}

class ComparativeFill : FunctionGroup {
public:
    using FunctionGroup::FunctionGroup;

    void Run() {
        lines_.EmptyDataSet();
        // The loop has no step of its own: AddLine moves past the rows it takes in.
        for (data_.QryReportes.First(); !row_.Eof();) AddLine();
    }

private:
    // Takes in the adjacent rows of one employee and concept.
    void AddLine() {
        const VariantArray key = Key();
        std::map<QString, double> sums;
        for (int column = 0; column < kComparativeMonths; ++column) sums[OfColumn("Val_Mes", column)] = 0;
        // Both names are read before the loop below, which ends on the first row of the next line.
        // AddRow relies on gStTipConc, which this class never sets, so it must hold this concept's
        // type by then.
        const QString employeeName = EmployeeNames(catalogue_).CalNomEmpl(true);
        const QString conceptName = ConceptNames(catalogue_).CalNomConc(row_, false);
        for (; !row_.Eof() && Key() == key; data_.QryReportes.Next()) AddRow(sums);

        lines_.Append();
        lines_["Cod_Empl"].SetValue(key[0]);
        lines_["Cod_Conc"].SetValue(key[1]);
        lines_["Nom_Empl"].SetValue(employeeName);
        lines_["Nom_Conc"].SetValue(conceptName);
        for (const auto& [field, sum] : sums) lines_[field].SetValue(sum);
        lines_.Post();
    }

    void AddRow(std::map<QString, double>& sums) {
        // Without the user's input, so that no other report can be started meanwhile.
        if (row_.Position() % kRowsBetweenRepaints == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const int month = row_["fec_acum"].AsDateTime().Month();
        // Counts months from the start of the range and wraps at the year's end: from November, a
        // January row gives (1 - 11 + 12) % 12 = 2, the third column. The year is not looked at,
        // so the query must keep to the range.
        const int column = (month - catalogue_.gDtFecInic.Month() + kMonthsInYear) % kMonthsInYear;
        if (column >= kComparativeMonths) return;

        const double amount = row_["val_acum"].AsFloat();
        sums[OfColumn("Val_Mes", column)] += amount;
        if (catalogue_.gStTipConc == u'I') {
            sums[OfColumn("Val_Ing", column)] += amount;
            catalogue_.gDbTotIngr += amount;
        } else if (catalogue_.gStTipConc == u'E') {
            sums[OfColumn("Val_Egr", column)] += amount;
            catalogue_.gDbTotEgre += amount;
        }
    }

    VariantArray Key() const { return {Employee(), row_["cod_conc"].AsInteger()}; }

    SClientDataSet& lines_ = catalogue_.CdsRep07;
};

}  // namespace

DataSetDef ComparativeRows() {
    DataSetDef rows{.name = "CdsRep07",
                    .fields = {datasets::Real("Cod_Empl"), datasets::Text("Nom_Empl", 120),
                               datasets::Whole("Cod_Conc"), datasets::Text("Nom_Conc", 60)},
                    .indexFieldNames = "Cod_empl;Cod_conc"};
    // Adds 18 fields, Val_Mes1 to Val_Egr6.
    for (const char* prefix : {"Val_Mes", "Val_Ing", "Val_Egr"})
        for (int column = 0; column < kComparativeMonths; ++column)
            rows.fields.push_back({OfColumn(prefix, column), FieldType::Float});
    return rows;
}

QString NombreMesConAno(int month, int year) {
    const QString name = MonthName(month);
    return name.first(1).toUpper() + name.sliced(1) + u' ' + QString::number(year).mid(2, 2);
}

void TDtmRfpre::LlenarCdsRep07() {
    gDbTotIngr = gDbTotEgre = 0;
    // Counts both end months: November 2023 to February 2024 is 12 + 2 - 11 + 1 = 4. A range that
    // ends in a month before its start gives less than 1 and is refused too.
    const int months =
        (gDtFecFina.Year() - gDtFecInic.Year()) * kMonthsInYear + gDtFecFina.Month() - gDtFecInic.Month() + 1;
    if (months < 1 || months > kComparativeMonths)
        throw Error("Rango de Fechas Excede el Tope del Reporte(Periodos de 6 meses");
    CaptionColumns(frxRptRep07.Definition.layout, gDtFecInic, months);

    const WaitCursor cursor;
    ComparativeFill(*this).Run();
}

}  // namespace zolmar::vexora
