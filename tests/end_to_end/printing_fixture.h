// Prints reports from the real options form, reads the PDFs back, and sums the same payroll
// straight from its tables.
#pragma once

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include "report_dispatch/options/options_form.h"
#include "support/module_fixture.h"
#include "support/programs.h"

namespace zolmar::vexora {

// A company's payroll in one month of one table.
struct Payroll {
    int company = sample::kMainCompany;
    QString letter = "P";
    QString table = "nm_preno";
    DateTime first{2026, 3, 1};
    int months = 1;

    DateTime Last() const { return first.Date().addMonths(months).addDays(-1); }
};

inline const Payroll kAccumulated{.letter = "A", .table = "nm_acumu", .first = {2026, 2, 1}};
inline const Payroll kHistory{.letter = "H", .table = "nm_hacum", .first = {2025, 8, 1}};

struct Pay {
    QString key;
    double earnings = 0;
    double deductions = 0;

    double Net() const { return earnings - deductions; }
};

// "1.234,50", by another hand than the reports'.
inline QString Shown(double amount) {
    return QLocale(QLocale::German).toString(amount, 'f', 2);
}

// The three amounts of a line of totals.
inline QString Shown(const Pay& pay) {
    return Shown(pay.earnings) + " " + Shown(pay.deductions) + " " + Shown(pay.Net());
}

// Which rows a report's totals count: those of earnings ("I") and deductions ("E"), or every row, as an
// earning or else as a deduction, its concept on file or not.
enum class Counted { EarningsAndDeductions, EarningsAndTheRest };

struct PrintingTest : ModuleTest {
    using Choices = std::function<void(TFrmRep&)>;

    void Open(const Payroll& chosen) {
        payroll = chosen;
        LogIn(sample::kAdministratorUser, payroll.company);
        Load(payroll.letter);
        Filter({});
    }

    // Ticks the boxes in order, accepts, and clears the report's box again. Gives the text of what
    // `report` printed, without currency symbols, with one blank between words and a form feed after each
    // page.
    QString Print(const QString& report, const QStringList& boxes, const Choices& choose = {}) {
        QDir(environment.printFolder).removeRecursively();
        WhenShown("FrmRep", [&](QDialog& dialog) {
            auto& form = dynamic_cast<TFrmRep&>(dialog);
            form.Edit2->setText(payroll.first.Date().toString("dd/MM/yyyy"));
            form.Edit3->setText(payroll.Last().Date().toString("dd/MM/yyyy"));
            for (const QString& box : boxes) Find<QCheckBox>(form, box).setChecked(true);
            if (choose) choose(form);
            form.SpBReporte->click();
            for (const QString& box : boxes) Find<QCheckBox>(form, box).setChecked(false);
        });
        Trigger("Imprimir1");
        return Printed(report);
    }

    // The text of what `report` printed in the last run, as Print gives it.
    QString Printed(const QString& report) {
        const QString file = QDir(environment.printFolder).filePath(report + ".pdf");
        if (!QFile::exists(file)) return "Nothing printed. " + prompts.errors.join(u'\n');
        const QRegularExpression symbol(R"((?<![\w.]))" + QRegularExpression::escape(Data().gStCurrency) +
                                        ' ');
        return PdfText(file).remove(symbol).replace(QRegularExpression(" +"), " ");
    }

    // By `key`, an expression over the rows p, their concepts c and their contracts k, in its order. A
    // row whose contract is not on file counts all the same.
    std::vector<Pay> PaysBy(const QString& key, const QString& condition = "1 = 1",
                            Counted counted = Counted::EarningsAndDeductions) {
        const bool everyRow = counted == Counted::EarningsAndTheRest;
        const QString statement =
            QString(
                "SELECT %1, SUM(CASE c.tip_conc WHEN 'I' THEN p.val_acum ELSE 0 END), SUM(CASE WHEN c.tip_conc ="
                " 'I' THEN 0 WHEN c.tip_conc = 'E' OR %7 THEN p.val_acum ELSE 0 END) FROM %2 p"
                " %8 JOIN nm_conce c ON c.cod_empr = p.cod_empr AND c.cod_conc = p.cod_conc"
                " LEFT JOIN nm_contr k ON k.cod_empr = p.cod_empr AND k.cod_empl = p.cod_empl AND k.nro_cont = p.nro_cont"
                " WHERE p.cod_empr = %3 AND p.fec_acum BETWEEN '%4' AND '%5' AND %6 GROUP BY 1 ORDER BY 1")
                .arg(key, payroll.table, QString::number(payroll.company), payroll.first.ToIso(),
                     payroll.Last().ToIso(), condition, everyRow ? "1 = 1" : "1 = 0", everyRow ? "LEFT" : "");
        std::vector<Pay> pays;
        for (const VariantArray& row : database.Rows(statement))
            pays.push_back({row[0].AsString().trimmed(), row[1].AsFloat(), row[2].AsFloat()});
        EXPECT_FALSE(pays.empty()) << statement.toStdString();
        return pays;
    }

    Pay Total(const QString& condition = "1 = 1", Counted counted = Counted::EarningsAndDeductions) {
        return PaysBy("p.cod_empr", condition, counted).at(0);
    }

    // One line of text for each row of a workbook, with its numbers as the reports show amounts.
    static QString SheetText(const QString& path) {
        return RunPython(R"(
import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):
    print(*(v.strip() if isinstance(v, str) else f'{v:,.2f}'.translate({44: 46, 46: 44}) for v in row
            if isinstance(v, (str, int, float)) and v != ''))
)",
                         {path});
    }

    // Payments to be looked at, in that payroll: the manager gets a second bank account, entered after
    // his own, at a bank that sorts before his; the clerk's earnings are taken away, so that only
    // deductions are left; and the employee paid by slip is to be paid by deposit, to his savings
    // corporation.
    void MakeOddPayments(const Payroll& odd) {
        const QString company = QString::number(odd.company);
        database.Execute(
            "INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, rmt_cuen, tip_enti, cod_enti, cod_sucu,"
            " nro_cuen, cla_cuen, for_pago) SELECT cod_empr, cod_empl, nro_cont,"
            " (SELECT MAX(rmt_cuen) + 1 FROM nm_cuent), 'BAN', 1, 1, '" +
            kSecondAccount +
            "', 'AHORROS', 'G'"
            " FROM nm_contr WHERE cod_empr = " +
            company + " AND cod_empl = " + QString::number(sample::kManager));
        database.Execute(
            QString("UPDATE %1 SET val_acum = 0 WHERE cod_empr = %2 AND cod_empl = %3 AND cod_conc IN"
                    " (SELECT cod_conc FROM nm_conce WHERE cod_empr = %2 AND tip_conc = 'I')")
                .arg(odd.table, company)
                .arg(sample::kClerk));
        database.Execute(QString("UPDATE nm_contr SET for_pago = 'G' WHERE cod_empr = %1 AND cod_empl = %2")
                             .arg(company)
                             .arg(sample::kPaidBySlip));
    }
    static inline const QString kSecondAccount = "001999888777";

    // The line by which a message names a contract that was left off, and why.
    QString Noted(sample::EmployeeCode employee, const QString& reason, const QString& contract = "1") {
        const QString code = QString::number(employee);
        return code + (contract.isEmpty() ? QString() : " contrato " + contract) + u' ' + NameOf(code) +
               ": " + reason;
    }

    // The number of the employee's first account of those kinds ("'BAN', 'COR'") in the main company.
    QString AccountNumber(sample::EmployeeCode employee, const QString& kinds) {
        return database
            .Value(QString("SELECT TRIM(nro_cuen) FROM nm_cuent WHERE cod_empr = 1 AND cod_empl = %1 AND"
                           " tip_enti IN (%2) ORDER BY rmt_cuen")
                       .arg(employee)
                       .arg(kinds))
            .AsString();
    }

    // Surname first.
    QString NameOf(const QString& employee) {
        const VariantArray row =
            database
                .Rows(QString("SELECT ape_empl, nom_empl FROM bi_emple WHERE cod_empr = %1 AND cod_empl = %2")
                          .arg(payroll.company)
                          .arg(employee))
                .at(0);
        return (row[0].AsString() + u' ' + row[1].AsString()).simplified();
    }

    Payroll payroll;
};

inline const QString kByContract = "CAST(p.cod_empl AS BIGINT) || ' ' || TRIM(p.nro_cont)";

// A column of the account to which the contract of p is paid: the first entered of its bank and
// savings accounts.
inline QString PaidAccount(const QString& column) {
    const QString ofContract =
        " WHERE %1.cod_empr = p.cod_empr AND %1.cod_empl = p.cod_empl AND %1.nro_cont = p.nro_cont";
    return "(SELECT " + column + " FROM nm_cuent a" + ofContract.arg("a") +
           " AND a.rmt_cuen = (SELECT MIN(b.rmt_cuen) FROM nm_cuent b" + ofContract.arg("b") +
           " AND b.tip_enti IN ('BAN', 'COR')))";
}

// Every table of the main company, and the pre-run of each of the others.
inline std::vector<Payroll> EveryPayroll() {
    std::vector<Payroll> all{{}, kAccumulated, kHistory};
    for (int company = sample::kChileanCompany; company <= sample::kUnionCompany; ++company)
        all.push_back({company});
    return all;
}

}  // namespace zolmar::vexora
